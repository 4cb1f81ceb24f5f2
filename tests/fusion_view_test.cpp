/*
 * Checks that the CT, PET, fused and volume panes of the fusion view agree on position, window,
 * slice and patient. The synthetic CT and PET hold one bright cube at a known place, on different
 * grids. Tests usually call Start to set the layout and both series, then act through the flat KV_
 * functions or simulated mouse and keys. They read the outcome from captured pictures, from the
 * pane objects and from the statuses sent to the host. Lesion finds the cube in one pane and
 * ExpectOneLesion compares its place across the slice panes, which is how most geometric claims
 * are checked.
 */
#include <gmock/gmock.h>

#include "control/view_agency.h"
#include "glasspane/opens_view.h"
#include "keelbase/clamp.h"
#include "support/matchers.h"
#include "support/view_fixture.h"
#include "views/view_fusion.h"

namespace support {
namespace {

using namespace KELOLUMAREX;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using Window = std::pair<int, int>;
using enum CKeloViewFusion::PaneIndex;

// The view is opened twice as wide and twice as high, so a 2x2 layout gives panes of exactly this
// size.
constexpr Size kPaneSize{256, 192};
constexpr double kPixelsPerMm = 4;
/// Bq/ml at a body-weight SUV of 1, in the phantom's patient.
constexpr double kSuvUnit = 5000 / 1.38168;

/// A cube of 8 mm, in patient coordinates and in the world of a patient who lies head first and supine.
constexpr Vec3 kLesion{12, -8, 27};
// World x, y and z are the patient's x, z and -y here: (12, -8, 27) becomes (12, 27, 8).
constexpr Vec3 kLesionInWorld{12, 27, 8};

// The largest of the three offsets decides, which makes a cube rather than a ball. Points at
// exactly 4 mm are outside.
bool InLesion(const Voxel& v) {
    const Vec3 offset = v.patient - kLesion;
    return std::max({std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)}) < 4;
}

Phantom Ct() {
    Phantom ct = CtPhantom();
    ct.value = [](const Voxel& v) { return InLesion(v) ? 1000 : 0; };
    return ct;
}

/// Voxels of 4 mm, on a wider grid with another centre than the CT's.
Phantom Pet() {
    Phantom pet = PetPhantom();
    pet.seriesNumber = 2;
    pet.columns = pet.rows = 24;
    pet.slices = 12;
    pet.spacing = {4, 4, 4};
    // Voxel centres at x 10 and 14, y -10 and -6, z 25 and 29 lie within 4 mm of the lesion's
    // centre, so it covers 2 x 2 x 2 voxels placed evenly around that centre. Another origin would
    // shift the hot spot against the CT's.
    pet.origin = {-38, -50, -3};
    pet.value = [](const Voxel& v) { return InLesion(v) ? 20000 : 0; };
    return pet;
}

class FusionTest : public ViewTest {
protected:
    void SetUp() override {
        UseSettings("[Fusion]\nFusionGreyBarVisible=false\n");
        view = Open(KV_CreateFusionView, {2 * kPaneSize.width, 2 * kPaneSize.height});
    }

    void Start(const Phantom& ct = Ct(), const Phantom& pet = Pet()) {
        KV_SetLayout(view, KVEFusion2x2);
        KV_SetSeries(view, Load(ct));
        KV_SetFusionSeries(view, Load(pet));
        // Statuses sent during the set-up are dropped, so a test counts only what it causes
        // itself.
        view.ForgetStatuses();
    }

    CKeloViewObject& Pane(int index) const {
        // The pane must exist in the current layout, as the pointer is dereferenced at once. The
        // cast throws if the view is of another kind.
        return *dynamic_cast<CKeloViewFusion&>(view.Object()).GetPane(index);
    }
    KVS_Status_CameraProperty CameraOf(int pane) const {
        KVS_Status_CameraProperty camera{};
        Pane(pane).GetCamera(camera);
        return camera;
    }
    // Projects through the pane's own camera and rectangle. The result is in coordinates of the
    // whole view, ready for Click and Drag.
    Point PixelIn(int pane, Vec3 world) const {
        return PixelOf(world, CameraOf(pane), Pane(pane).GetViewRect());
    }
    /// Far from the cross.
    Point CornerOf(int pane, int right = 0, int down = 0) const {
        // 20 pixels from the left and 140 below the top of a pane whose middle is at 128, 96. The
        // offsets serve as the other end of a drag.
        const Rect rect = Pane(pane).GetViewRect();
        return {rect.left + 20 + right, rect.top + 140 + down};
    }
    Vec3 CrossOf(int pane) const { return Pane(pane).GetViewAgency()->GetVolumeSeedPosition(); }
    // In the order CT, PET, fused; the expected lists below depend on it.
    std::vector<int> Slices() const {
        return {Pane(kCTPane).GetImageIndex(), Pane(kPETPane).GetImageIndex(),
                Pane(kFusedPane).GetImageIndex()};
    }

    /// The CT's window in its two panes, and the PET's in its three.
    void ExpectWindows(Window ct, Window pet) const {
        const auto windowOf = [&](int pane, auto get) {
            std::pair<double, double> window;
            (Pane(pane).*get)(window.first, window.second);
            return Window(ClampedRound(window.first), ClampedRound(window.second));
        };
        // The fused pane holds two windows: GetWWWL gives the CT's and GetFusionWWWL the PET's, so
        // it is checked once with each.
        for (int pane : {kCTPane, kFusedPane})
            EXPECT_EQ(windowOf(pane, &CKeloViewObject::GetWWWL), ct) << pane;
        for (int pane : {kPETPane, kVolumePane})
            EXPECT_EQ(windowOf(pane, &CKeloViewObject::GetWWWL), pet) << pane;
        EXPECT_EQ(windowOf(kFusedPane, &CKeloViewObject::GetFusionWWWL), pet);
    }
    Window PetWindow() const {
        Window window;
        KV_GetFusionWWWL(view, window.first, window.second);
        return window;
    }

    /// Where a pane shows the lesion, from the pane's top left. The fused pane shows the PET by that share.
    Blob Lesion(int pane, float share = 0.5f) {
        // The cross lines could be taken for part of the bright spot. They stay off afterwards and
        // the ratio stays changed, so a test that needs the cross has to turn it on again.
        KV_SetFusionCrosslineVisibility(view, false);
        KV_SetFusionRatio(view, share);
        // After the crop, positions count from the pane's corner and can be compared between
        // panes.
        const Blob blob = view.Capture().Crop(Pane(pane).GetViewRect()).Find(Bright(128));
        // The cube is 8 mm or 32 pixels wide, about 1000 pixels in area, so 50 only rules out an
        // empty picture or stray pixels.
        EXPECT_GT(blob.area, 50) << "in pane " << pane;
        return blob;
    }
    // The temporary array lives until the call has returned.
    void GoTo(Vec3 world) { KV_SetCrossPosition(view, std::array{world.x, world.y, world.z}.data()); }

    /// The CT alone, the PET alone and each of them in the fused pane have the lesion at one pixel.
    void ExpectOneLesion(double pixels = 1) {
        // A ratio of 0 shows only the CT in the fused pane and 1 only the PET, so both layers are
        // measured in the same place.
        const Blob ct = Lesion(kCTPane);
        for (const Blob& other : {Lesion(kPETPane), Lesion(kFusedPane, 0), Lesion(kFusedPane, 1)}) {
            EXPECT_NEAR(other.x, ct.x, pixels);
            EXPECT_NEAR(other.y, ct.y, pixels);
        }
    }

    // Holds no view until SetUp opens one.
    View view{-1, clock};
};

TEST_F(FusionTest, HotSpotLiesOnTheLesionInEveryPlaneAndPosture) {
    // The same patient point (12, -8, 27) in three postures: (x, z, -y) for HFS, (x, -z, y) for
    // FFP and (y, z, x) for HFDR.
    for (const auto& [position, world] :
         {std::pair{"HFS", kLesionInWorld}, {"FFP", Vec3{12, -27, -8}}, {"HFDR", Vec3{-8, 27, 12}}}) {
        Phantom ct = Ct(), pet = Pet();
        ct.patientPosition = pet.patientPosition = position;
        Start(ct, pet);
        for (const KVE_ViewOrientation plane : {KVEAxial, KVESagittal, KVECoronal}) {
            SCOPED_TRACE(testing::Message() << position << " plane " << plane);
            KV_SetViewOrientation(view, plane);
            // Comes after the change of plane, so that the three slices pass through the lesion in
            // the new orientation.
            GoTo(world);
            ExpectOneLesion();
        }
        // The volume is seen from the front, head up: the lesion is left of the PET's middle and above it.
        const Blob inVolume = Lesion(kVolumePane);
        // The PET's middle is at x 8 and z 19 mm, the lesion at 12 and 27: 4 mm towards the
        // patient's left, which is the right of a picture seen from the front, and 8 mm up.
        EXPECT_GT(inVolume.x, kPaneSize.width / 2 + 3) << position;
        EXPECT_LT(inVolume.y, kPaneSize.height / 2 - 6) << position;
    }
}

TEST_F(FusionTest, ASagittalCtIsFusedOnAxialPlanes) {
    Phantom ct = Ct();
    ct.rowDirection = {0, 1, 0};
    ct.columnDirection = {0, 0, -1};
    // Moves the grid so that the turned volume still contains the lesion.
    ct.CenterOn(kLesion);
    Start(ct);
    // Starts with a value other than the expected one, so a call that writes nothing fails the
    // test.
    KVE_ViewOrientation plane = KVECoronal;
    KV_GetViewOrientation(view, plane);
    EXPECT_EQ(plane, KVEAxial);
    for (const int pane : {kCTPane, kPETPane, kFusedPane})
        EXPECT_EQ(Pane(pane).GetViewOrientation(), KVEAxial);
    GoTo(kLesionInWorld);
    ExpectOneLesion();
}

TEST_F(FusionTest, RegistrationMovesThePetOverTheCt) {
    Start();
    MED_STRUCT_SERIES* pet = Load(Pet());
    const double shift[4][4] = {{1, 0, 0, 10}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    // The matrix belongs to the series and is set before the view gets it. Its last column is the
    // translation, here 10 mm along x.
    KV_SetFusionMatrix(pet, shift);
    GoTo(kLesionInWorld);
    KV_SetFusionSeries(view, pet);

    const Blob ct = Lesion(kFusedPane, 0);
    // The CT keeps its place at 128 + 48 = 176 and 96 - 32 = 64, while the PET lies 40 pixels
    // further right in both panes that show it.
    EXPECT_NEAR(ct.x, 128 + 12 * kPixelsPerMm, 0.5);
    EXPECT_NEAR(ct.y, 96 - 8 * kPixelsPerMm, 0.5);
    for (const Blob& moved : {Lesion(kFusedPane, 1), Lesion(kPETPane)}) {
        EXPECT_NEAR(moved.x - ct.x, 10 * kPixelsPerMm, 0.5);
        EXPECT_NEAR(moved.y, ct.y, 0.5);
    }
}

TEST_F(FusionTest, APetThatRegistrationTurnedIsShownInThePlanesOfTheCt) {
    Start();
    // About the lesion, which therefore stays where it is.
    mv_math::Matrix turn = mv_math::Matrix().RotateX(Radians(12)).RotateY(Radians(20));
    // With p the lesion and R the rotation, the translation p - R p gives R p + p - R p = p, so
    // the lesion is the fixed point.
    turn.SetCol(3, kLesionInWorld - turn.TransformDirection(kLesionInWorld));
    double registration[4][4];
    turn.CopyTo(registration);
    MED_STRUCT_SERIES* pet = Load(Pet());
    KV_SetFusionMatrix(pet, registration);
    KV_SetFusionSeries(view, pet);

    for (const KVE_ViewOrientation plane : {KVEAxial, KVESagittal, KVECoronal}) {
        SCOPED_TRACE(plane);
        // The view starts out axial, so the first round checks the state in which the data
        // arrived, without a change of plane.
        if (plane != KVEAxial) KV_SetViewOrientation(view, plane);
        GoTo(kLesionInWorld);
        ExpectOneLesion(kPixelsPerMm);  // a turned cube is cut unevenly
        // Paging is led once by the PET pane and once by the CT pane; the click selects the
        // leader. Column 2 of a plane's frame is its normal and column 3 its position.
        for (const int leader : {kPETPane, kCTPane}) {
            view.Click(CornerOf(leader));
            KV_MoveToNextSlice(view);
            const auto ct = Pane(kCTPane).GetPlaneFrame(), alone = Pane(kPETPane).GetPlaneFrame();
            EXPECT_THAT(alone.GetCol(2), IsNear(ct.GetCol(2)));
            EXPECT_LT(Distance(alone.GetCol(3), ct.GetCol(3)), 2.01);  // half a PET slice
        }
    }
}

TEST_F(FusionTest, DataAndLayoutMayComeInAnyOrder) {
    UseSettings("[General]\nLookupTable_Fusion=3\n");
    Start();
    GoTo(kLesionInWorld);
    const Picture usual = view.Capture();
    MED_STRUCT_SERIES *ct = Load(Ct()), *pet = Load(Pet());

    // Must start in sorted order: next_permutation then passes through all six orders and reports
    // false after the last.
    std::string order = "CLP";
    do {
        // Every order gets a new view, so nothing is left over from the round before. The two
        // series are loaded once and used again.
        KV_RemoveAll();
        view = Open(KV_CreateFusionView, {usual.width, usual.height});
        for (const char step : order) {
            if (step == 'C') KV_SetSeries(view, ct);
            if (step == 'L') KV_SetLayout(view, KVEFusion2x2);
            if (step == 'P') KV_SetFusionSeries(view, pet);
        }
        GoTo(kLesionInWorld);
        EXPECT_EQ(view.Capture().Difference(usual), 0) << order;
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(FusionTest, NewDataAndRevivedPanesJoinTheOthers) {
    Start();
    KV_SetViewOrientation(view, KVECoronal);
    GoTo(kLesionInWorld);
    KV_FlipX(view);
    KV_SetWWWL(view, 800, 450);
    KV_SetLookupTable(view, KVELUTHotIron);
    const Picture ctPane = view.Capture().Crop(Pane(kCTPane).GetViewRect());

    // The smaller layout takes the other panes away. When they come back they have to take over
    // plane, cross, flip, windows and lookup table from the CT pane, which itself must look as
    // before.
    KV_SetLayout(view, KVEBrowser1x1);
    KV_SetLayout(view, KVEFusion2x2);
    EXPECT_EQ(view.Capture().Crop(Pane(kCTPane).GetViewRect()), ctPane);
    // Back to grey, so that brightness finds the lesion again.
    KV_SetLookupTable(view, KVELUTBW);
    ExpectOneLesion();
    ExpectWindows({800, 450}, PetWindow());

    // The unit is chosen before the new series arrives and has to apply to it in both the PET and
    // the fused pane.
    KV_SetFusionPixelUnit(view, KVEPixelUnitKBqcc);
    KV_SetFusionSeries(view, Load(Pet()));
    ExpectOneLesion();
    EXPECT_EQ(Pane(kFusedPane).GetFusionPixelUnit(), Pane(kPETPane).GetPixelUnit());

    KV_SetFusionWWWL(view, 18000, 10000);
    KV_SetSeries(view, Load(Ct()));
    // A new CT puts the cross back to its starting place, so the lesion has to be sought again.
    // The CT's window returns to 1000/500 while the one set for the PET stays.
    GoTo(kLesionInWorld);
    ExpectOneLesion();
    ExpectWindows({1000, 500}, {18000, 10000});

    // ExpectOneLesion turned the lines off. With them on, a cross left behind after clearing would
    // also spoil the count: all 4 * 256 * 192 = 196608 pixels must be black.
    KV_SetFusionCrosslineVisibility(view, true);
    KV_ClearViewData(view);
    EXPECT_EQ(view.Capture().Find(Near({0, 0, 0}, 0)).area, 4 * kPaneSize.width * kPaneSize.height);
}

TEST_F(FusionTest, ASlabIsTheSameInAllSlicePanesAlsoInThoseFilledLater) {
    KV_SetSeries(view, Load(Ct()));
    KV_SetSliceIndex(view, 8);  // 11 mm from the lesion's centre
    // Slices are 2 mm apart, so index 8 is at z = 16 and the slab reaches from 1 to 31, which
    // takes in the lesion at 23 to 31. It is set before the other panes have data, and they must
    // take it over.
    KV_SetSlabThickness(view, 30);
    KV_SetLayout(view, KVEFusion2x2);
    KV_SetFusionSeries(view, Load(Pet()));
    ExpectOneLesion();

    // The cube is 8 mm deep and the slab 30, so every line through it also meets background, and
    // the minimum makes the lesion vanish.
    KV_SetSlabStatisticMode(view, static_cast<int>(SlabMode::Minimum));
    GoTo(kLesionInWorld);
    KV_SetLayout(view, KVEBrowser1x1);
    KV_SetLayout(view, KVEFusion2x2);
    // The box around the selected pane would count as bright pixels.
    KV_ShowSelectionBox(view, false);
    const auto showsLesion = [&](int pane) {
        return view.Capture().Crop(Pane(pane).GetViewRect()).Find(Bright(100)).area > 0;
    };
    for (const int pane : {kCTPane, kPETPane, kFusedPane}) EXPECT_FALSE(showsLesion(pane)) << pane;
    // Without a slab the single slice through the lesion shows it again.
    KV_SetSlabThickness(view, 0);
    ExpectOneLesion();
}

TEST_F(FusionTest, ASolidStaysInItsPaneAndOnlyTheHighlightedOneIsResized) {
    Start();
    // The cross lies on the lesion, where the spheres are placed. While visible it could be caught
    // by the click in place of the tool.
    KV_SetFusionCrosslineVisibility(view, false);
    GoTo(kLesionInWorld);
    // The first click selects the pane, and only then is the sphere armed and set with the second.
    const auto place = [&](int pane, Vec3 world) {
        view.Click(CornerOf(pane));
        KV_CreateROI(view, KVEROI3DSphere);
        view.Click(PixelIn(pane, world));
    };
    const auto captions = [&](int pane) { return Pane(pane).GetRenderView()->GetShownCaptions(); };
    place(kPETPane, kLesionInWorld);
    // The PET's 20000 Bq/ml divided by kSuvUnit, about 3619, gives 5.53.
    EXPECT_THAT(captions(kPETPane), ElementsAre(HasSubstr("Max: 5.5 (g/ml)")));

    place(kCTPane, kLesionInWorld);
    view.Click(CornerOf(kFusedPane));
    view.Click(PixelIn(kFusedPane, {-15, 27, 0}));
    // A radius of 4 mm makes 4/3 * pi * 64 = 268 cubic millimetres, so the captions of the fused
    // pane begin with 0.2. The sphere in the CT pane keeps its 2.1.
    KV_SetSelected3DROIProperty(view, {.sphere = {4}});
    KV_CopySelected3DROI(view);
    EXPECT_THAT(captions(kCTPane), ElementsAre(HasSubstr("Max: 1000.0 (Hu)\nVol: 2.1")));
    EXPECT_THAT(captions(kFusedPane), ElementsAre(HasSubstr("Vol: 0.2"), HasSubstr("Vol: 0.2")));
}

TEST_F(FusionTest, PagingCountsTheSelectedPanesSlices) {
    Start();
    KV_SetFusionViewMouseAction(view, KVEMouseWheelButton, KVEFusionMouseActionSlicing);
    KV_SetFusionViewMouseAction(view, KVELeftMouseButton, KVEFusionMouseActionSlicing);
    KV_MoveToPriorSlice(view);
    // CT slices are at z = 0, 2, ... 38 and PET slices at -3, 1, ... 41. The pane that is paged
    // sets the place and the others show their nearest slice: z = 0 is nearest to the PET's slice
    // 1 at z = 1.
    EXPECT_THAT(Slices(), ElementsAre(0, 1, 0));
    KV_SetSliceIndex(view, 6);  // z = 12; the PET has a slice at 13
    EXPECT_THAT(Slices(), ElementsAre(6, 4, 6));
    EXPECT_THAT(CrossOf(kVolumePane), IsNear(Vec3{0, 12, 0}));

    view.MoveTo(CornerOf(kFusedPane));
    view.Wheel(2);
    // The pane under the pointer leads: CT slice 8 is at z = 16, nearest to the PET's slice 5 at
    // 17.
    EXPECT_THAT(Slices(), ElementsAre(8, 5, 8));
    view.Drag(CornerOf(kCTPane), CornerOf(kCTPane, 0, 10));
    // Ten pixels down go back one slice, to z = 14, nearest to 13.
    EXPECT_THAT(Slices(), ElementsAre(7, 4, 7));
    view.Key(windowing::kKeyEnd);
    // Already at the last slice, so the call must change nothing. z = 38 is nearest to the PET's
    // slice 10 at 37, not to its last.
    KV_MoveToNextSlice(view);
    EXPECT_THAT(Slices(), ElementsAre(19, 10, 19));

    view.Click(CornerOf(kPETPane));
    view.Key(windowing::kKeyHome);
    EXPECT_THAT(Slices(), ElementsAre(0, 0, 0));
    view.Key(windowing::kKeyEnd);
    // Now the PET leads and reaches its own last slice at z = 41, beyond the CT, which stays at
    // its last.
    EXPECT_THAT(Slices(), ElementsAre(19, 11, 19));

    view.Click(CornerOf(kVolumePane));
    // With the volume pane selected there is no slice to set, so everything stays. The cross is at
    // 38, on the CT's last slice.
    KV_SetSliceIndex(view, 3);
    EXPECT_THAT(Slices(), ElementsAre(19, 11, 19));
    double cross[3]{};
    KV_GetCrossPosition(view, cross);
    EXPECT_THAT(Vec3::From(cross), IsNear(Vec3{0, 38, 0}));
}

TEST_F(FusionTest, EachSeriesHasOneWindowWhereverItIsDragged) {
    Start();
    KV_SetFusionPETDoseRange(view, 0, 5);
    KV_SetFusionViewMouseAction(view, KVERightMouseButton, KVEFusionMouseActionWWWL);
    // Statuses are forgotten first, so the returned list holds only those of this drag of ten
    // pixels to the right.
    const auto drag = [&](int pane) {
        view.ForgetStatuses();
        view.Drag(CornerOf(pane), CornerOf(pane, 10), MouseButton::Right);
        return view.Statuses(KVE_Status_WWWL);
    };

    const Window pet = PetWindow();
    std::vector<Status> statuses = drag(kCTPane);
    ExpectWindows({1010, 500}, pet);
    ASSERT_THAT(statuses, SizeIs(1));
    EXPECT_EQ(statuses[0].As<KVS_Status_WWWL>().windowWidth, 1010);

    // Ten pixels raise the top of the range by an SUV of 1.
    for (const auto& [pane, top] : {std::pair{kPETPane, 6}, {kVolumePane, 7}, {kFusedPane, 8}}) {
        statuses = drag(pane);
        EXPECT_NEAR(PetWindow().first, top * kSuvUnit, 5);
        ExpectWindows({1010, 500}, PetWindow());
        // Only a drag in the fused pane reports a window here. It has to be the last of the three,
        // because its status is examined after the loop.
        ASSERT_THAT(statuses, SizeIs(pane == kFusedPane ? 1 : 0));
    }
    const auto [width, level, kind, low, high, unit] = statuses[0].As<KVS_Status_WWWL>();
    EXPECT_EQ(kind, KVEDoseRangeFusion);
    EXPECT_NEAR(high, 8, 0.01);
    EXPECT_EQ(unit, KVEPixelUnitSUVbw);
}

TEST_F(FusionTest, WindowsKeepTogetherForMrUnderNm) {
    Phantom mr = MrPhantom();
    // Gives each MR slice its own width, so the window shown tells which slice it was taken from:
    // three wheel steps from the first slice lead to 1003.
    mr.edit = [](DataSet& file, int k) { file.Set(tags::WindowWidth, std::to_string(1000 + k)); };
    Start(mr, NmPhantom());
    const Window counts = PetWindow();
    KV_SetFusionViewMouseAction(view, KVEMouseWheelButton, KVEFusionMouseActionSlicing);
    KV_SetFusionViewMouseAction(view, KVERightMouseButton, KVEFusionMouseActionWWWL);
    view.MoveTo(CornerOf(kCTPane));
    view.Wheel(3);
    ExpectWindows({1003, 500}, counts);

    view.Drag(CornerOf(kPETPane), CornerOf(kPETPane, 0, 40), MouseButton::Right);
    EXPECT_NE(PetWindow(), counts);
    ExpectWindows({1003, 500}, PetWindow());
    // The defaults are those of the slice now shown, hence 1003 and not 1000, and the counts the
    // NM series started with.
    KV_SetDefaultWWWL(view);
    ExpectWindows({1003, 500}, counts);
}

TEST_F(FusionTest, RangesAndUnitsAreThoseOfTheViewsOwnPet) {
    Start();
    Phantom light = Pet();
    // A second PET with another body weight has another SUV factor. It is loaded and shown in a
    // view of its own, and must not change the factor that this view uses.
    light.tags.Set(tags::PatientWeight, "35");
    KV_RemoveView(Show(light));

    KV_SetFusionPETDoseRange(view, 0, 4);
    EXPECT_NEAR(PetWindow().first, 4 * kSuvUnit, 1.5);
    double low = 0, high = 0;
    EXPECT_EQ(KV_ConvertPETDoseRangeByUnit(view, KVEPixelUnitSUVbw, 1, 4, KVEPixelUnitKBqcc, low, high), 1);
    // An SUV of 4 is about 14475 Bq/ml or 14.475 kBq/ml.
    EXPECT_NEAR(high, 4 * kSuvUnit / 1000, 0.001);

    KV_SetFusionPixelUnit(view, KVEPixelUnitKBqcc);
    KV_SetPETDoseRange(view, 2, 12);
    // The range from 2 to 12 kBq/ml has a width of 10 and a centre of 7, stored in Bq/ml.
    ExpectWindows({1000, 500}, {10000, 7000});

    // An ROI in the fused pane and one in the PET pane read the same.
    KV_SetFusionCrosslineVisibility(view, false);
    GoTo(kLesionInWorld);
    for (const int pane : {kPETPane, kFusedPane}) {
        view.Click(CornerOf(pane));
        KV_CreateROI(view, KVEROIRect);
        // The rectangle spans 14 mm around the cube of 8 mm and so contains all of it. Its maximum
        // of 20000 Bq/ml reads 20.0 in the chosen unit.
        view.Drag(PixelIn(pane, kLesionInWorld - Vec3{7, 0, 7}),
                  PixelIn(pane, kLesionInWorld + Vec3{7, 0, 7}));
        EXPECT_THAT(Pane(pane).GetRenderView()->GetShownCaptions(), ElementsAre(HasSubstr("Max: 20.0")));
    }
}

TEST_F(FusionTest, SlicePanesShareOneCameraAndTheVolumeKeepsItsOwn) {
    Start();
    GoTo(kLesionInWorld);
    const Blob start = Lesion(kCTPane), inVolume = Lesion(kVolumePane);
    KV_SetFusionViewMouseAction(view, KVERightMouseButton, KVEFusionMouseActionMove);
    view.Drag(CornerOf(kPETPane), CornerOf(kPETPane, 15, 10), MouseButton::Right);
    // The three slice panes move together, yet the host hears of it once.
    EXPECT_THAT(view.Statuses(KVE_Status_CameraProperty), SizeIs(1));
    EXPECT_NEAR(Lesion(kCTPane).x, start.x + 15, 0.5);
    ExpectOneLesion();
    EXPECT_EQ(Lesion(kVolumePane).x, inVolume.x);

    view.Drag(CornerOf(kVolumePane), CornerOf(kVolumePane, 180), MouseButton::Right);  // half a turn
    EXPECT_THAT(view.Statuses(KVE_Status_CameraProperty), SizeIs(1));
    // Half a turn about the vertical axis mirrors the hot spot at the middle of the pane.
    EXPECT_NEAR(Lesion(kVolumePane).x, kPaneSize.width - inVolume.x, 1);

    KV_ResetView(view);
    EXPECT_NEAR(Lesion(kVolumePane).x, inVolume.x, 0.5);
    KV_Rotate(view, 90);  // once, not once for each pane
    // The lesion was 48 pixels right of the middle and 32 above it. A quarter turn puts it 32 left
    // and 48 above, at 96 and 48; turning once for each pane would end elsewhere.
    EXPECT_NEAR(Lesion(kCTPane).x, 128 - 8 * kPixelsPerMm, 0.5);
    EXPECT_NEAR(Lesion(kCTPane).y, 96 - 12 * kPixelsPerMm, 0.5);
    ExpectOneLesion();

    // The new panes are higher than wide, so the shared camera has to fit another shape.
    KV_MoveView(view, 0, 0, 300, 500);
    ExpectOneLesion();
}

TEST_F(FusionTest, DraggingTheCrossReportsItAndLeavesThePictureStill) {
    Start();
    KV_SetSliceIndex(view, 13);
    // The left button also has a tool, and the cross under the pointer must take precedence over
    // it.
    KV_SetFusionViewMouseAction(view, KVELeftMouseButton, KVEFusionMouseActionMove);
    const KVS_Status_CameraProperty camera = view.Camera();

    // The cross is in the middle of the CT pane, at 127.5, 95.5, so this is close enough to catch
    // it.
    view.MoveTo({130, 94});
    view.Press();
    view.MoveTo({150, 90});
    view.MoveTo({175, 63});
    view.Release();
    view.MoveTo({100, 100});
    const std::vector<Status> statuses = view.Statuses(KVE_Status_VolumeSeedPosition);
    // One status for each of the two moves with the button down; neither the release nor the move
    // after it adds another.
    ASSERT_THAT(statuses, SizeIs(2));
    // Pixels from the pane's middle divided by 4 give x = 11.875 and z = 8.125. Slice 13 is at 13
    // * 2 = 26.
    const Vec3 under{(175 - 127.5) / kPixelsPerMm, 26, (95.5 - 63) / kPixelsPerMm};
    const auto [x, y, z] = statuses[1].As<KVS_Status_VolumeSeedPosition>();
    EXPECT_THAT((Vec3{x, y, z}), IsNear(under));
    for (int pane = kCTPane; pane <= kVolumePane; ++pane) EXPECT_THAT(CrossOf(pane), IsNear(under)) << pane;
    EXPECT_THAT(Vec3::From(view.Camera().focalPoint), IsNear(Vec3::From(camera.focalPoint)));

    KV_SetFusionCrosslineVisibility(view, false);
    // With the lines hidden the same drag reaches the tool: the count of cross positions stays at
    // two, and the single camera status shows that dragging the cross had sent none.
    view.Drag({175, 63}, {185, 63});
    EXPECT_THAT(view.Statuses(KVE_Status_VolumeSeedPosition), SizeIs(2));
    EXPECT_THAT(view.Statuses(KVE_Status_CameraProperty), SizeIs(1));
    KV_MoveView(view, 0, 0, 400, 300);
    // The volume pane still shows its cross although the slice panes hide theirs.
    EXPECT_TRUE(Pane(kVolumePane).IsVolumeSeedShown());
}

TEST_F(FusionTest, TheCrossStaysWhereItWasPutUntilNewDataOrAReset) {
    Start();
    // Checks the position stored in all four panes and also the red pixels actually drawn in the
    // CT pane, relative to its corner.
    const auto expectCrossesAt = [&](Vec3 world) {
        for (int pane = kCTPane; pane <= kVolumePane; ++pane) {
            EXPECT_TRUE(Pane(pane).IsVolumeSeedShown()) << pane;
            EXPECT_THAT(CrossOf(pane), IsNear(world)) << pane;
        }
        const Rect ct = Pane(kCTPane).GetViewRect();
        const Blob drawn = view.Capture().Crop(ct).Find(Near({255, 0, 0}, 60));
        const Point pixel = PixelIn(kCTPane, world);
        EXPECT_NEAR(drawn.x, pixel.x - ct.left + 0.5, 1);
        EXPECT_NEAR(drawn.y, pixel.y - ct.top + 0.5, 1);
    };
    const auto ctSliceCentre = [&] {
        double centre[3]{};
        KV_GetCrossPosition(view, centre);
        return Vec3::From(centre);
    };
    // Read from the view rather than computed, to compare with the place where the cross returns
    // when a new CT arrives.
    const Vec3 start = ctSliceCentre();
    expectCrossesAt(start);

    GoTo(kLesionInWorld);
    expectCrossesAt(kLesionInWorld);
    KV_MoveView(view, 0, 0, 600, 400);
    expectCrossesAt(kLesionInWorld);
    // Hiding must remove the red pixels, and showing again must bring the cross back to the place
    // it had.
    KV_SetFusionCrosslineVisibility(view, false);
    EXPECT_EQ(view.Capture().Find(Near({255, 0, 0}, 60)).area, 0);
    KV_SetFusionCrosslineVisibility(view, true);
    expectCrossesAt(kLesionInWorld);
    KV_SetFusionViewMouseAction(view, KVERightMouseButton, KVEFusionMouseActionVolumeSeed);
    expectCrossesAt(kLesionInWorld);

    KV_ResetView(view);
    // Reads the cross after the reset and checks that all panes and the drawing agree with it.
    expectCrossesAt(ctSliceCentre());
    GoTo(kLesionInWorld);
    KV_SetSeries(view, Load(Ct()));
    expectCrossesAt(start);
}

TEST_F(FusionTest, APatientsImagesAreNeverLaidOverAnothers) {
    // Returns a changed copy, so one phantom can stand for several patients.
    const auto of = [](Phantom phantom, const char* id, const char* name = "Phantom^Paul") {
        phantom.tags.Set(tags::PatientID, id).Set(tags::PatientName, name);
        return phantom;
    };
    const auto shows = [&](int pane) {
        // New data move the cross, so the lesion is sought again before the picture is searched.
        GoTo(kLesionInWorld);
        KV_SetFusionCrosslineVisibility(view, false);
        return view.Capture().Crop(Pane(pane).GetViewRect()).Find(Bright(128)).area > 50;
    };
    const auto fusedPaneHasPet = [&] { return Pane(kFusedPane).GetFusionSeries() != nullptr; };
    Start();

    KV_SetSeries(view, Load(Ct()));  // the same patient's
    EXPECT_TRUE(shows(kPETPane) && fusedPaneHasPet());
    KV_SetSeries(view, Load(of(Ct(), "PH002")));
    EXPECT_TRUE(shows(kCTPane));
    // The series given last stays, and the one of the other patient is taken away: here the PET,
    // further down the CT.
    EXPECT_FALSE(shows(kPETPane) || fusedPaneHasPet());

    KV_SetFusionSeries(view, Load(of(Pet(), "PH002")));
    EXPECT_TRUE(shows(kCTPane) && shows(kPETPane) && fusedPaneHasPet());
    // The same ID under another name counts as another patient.
    KV_SetFusionSeries(view, Load(of(Pet(), "PH002", "Doe^Jane")));
    EXPECT_TRUE(shows(kPETPane));
    EXPECT_FALSE(shows(kCTPane) || shows(kFusedPane));
    // The second may come first.
    KV_SetSeries(view, Load(of(Ct(), "PH002", "Doe^Jane")));
    EXPECT_TRUE(shows(kCTPane) && shows(kPETPane) && fusedPaneHasPet());
}

TEST_F(FusionTest, CrossDraggedOntoTheVolumesHotSpotBringsTheSlicesThere) {
    Start();
    view.Click(CornerOf(kVolumePane));
    // The end of the drag gives only a direction into the volume; the depth has to come from the
    // hot spot. Half the cube's width is allowed as error.
    view.Drag(PixelIn(kVolumePane, CrossOf(kVolumePane)), PixelIn(kVolumePane, kLesionInWorld));
    EXPECT_LT(Distance(CrossOf(kCTPane), kLesionInWorld), 4);
    ExpectOneLesion();
    // The composite reports each press, and the panes do not report the release as well.
    EXPECT_THAT(view.Statuses(KVE_Status_ViewSelected), SizeIs(2));
}

TEST_F(FusionTest, VolumeTurnsUnderCineUntilNewDataCome) {
    Start();
    const Blob front = Lesion(kVolumePane);
    view.Click(CornerOf(kVolumePane));
    KV_SetCineParam(view, KVECineVRAboutVertical, {});
    KV_CineRange(view, 0, 360, 90);
    KV_CineStart(view);
    // Each tick turns the volume by 90 degrees, so two make half a turn and mirror the hot spot.
    for (int tick = 0; tick < 2; ++tick) clock.Advance(33);
    EXPECT_NEAR(Lesion(kVolumePane).x, kPaneSize.width - front.x, 1);

    KV_SetFusionSeries(view, Load(Pet()));
    // Another tick would turn the volume again if the cine were still running. The hot spot has to
    // be where it was at the start.
    clock.Advance(33);
    EXPECT_NEAR(Lesion(kVolumePane).x, front.x, 0.5);
}

TEST_F(FusionTest, OnlyALayoutWithoutTheVolumeMaximizes) {
    Start();
    KVS_RECT place{};
    KV_MaximizeSelectedView(view, true, &place);
    // In the layout with the volume the request has no effect and the pane keeps its 256 pixels.
    EXPECT_EQ(Pane(kCTPane).GetViewRect().Width(), kPaneSize.width);

    KV_SetLayout(view, KVEBrowser1x2);
    KV_MaximizeSelectedView(view, true, &place);
    // The maximized pane takes the full width of 512 pixels, and going back has to make the PET
    // pane active again.
    EXPECT_EQ(Pane(kCTPane).GetViewRect().Width(), 2 * kPaneSize.width);
    KV_MaximizeSelectedView(view, false, &place);
    EXPECT_TRUE(Pane(kPETPane).IsActive());
}

}  // namespace
}  // namespace support
