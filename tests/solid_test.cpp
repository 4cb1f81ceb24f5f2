// Spheres, cylinders and ellipsoids in the orthogonal MPR view and the browser.
#include <gmock/gmock.h>

#include <numbers>

#include "annotation/roi3d_manager.h"
#include "browser_fixture.h"
#include "glasspane/opens_view.h"
#include "mpr_fixture.h"
#include "views/view_mpr.h"

namespace support {
namespace {

using namespace KELOLUMAREX;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Texts = std::vector<std::string>;
using Values = std::function<double(const Voxel&)>;

/// The number after a label.
double Read(const std::string& caption, const std::string& label) {
    // The search includes the colon and the blank, so the number starts two characters after the
    // label; stod stops at the first character that is not part of it. "Vol: 2.1 cm3" gives 2.1. A
    // missing label gives NAN, which also fails every later EXPECT_NEAR.
    const std::size_t place = caption.find(label + ": ");
    EXPECT_NE(place, std::string::npos) << label << " in " << caption;
    return place == std::string::npos ? NAN : std::stod(caption.substr(place + label.size() + 2));
}

/// The composite whose panes share the solids.
CKeloViewMulti& OwnerIn(const View& view) {
    // The MPR view is not the composite itself but holds it. Any other view must be one, or the
    // cast to a reference throws std::bad_cast.
    auto* mpr = dynamic_cast<CKeloViewMPR*>(&view.Object());
    return mpr ? mpr->Planes() : dynamic_cast<CKeloViewMulti&>(view.Object());
}

/// What each of its panes shows.
std::vector<Texts> CaptionsOf(const View& view) {
    std::vector<Texts> captions;
    for (const CKeloViewObject* pane : OwnerIn(view).Panes()) {
        captions.push_back(pane->GetRenderView()->GetShownCaptions());
    }
    return captions;
}

KVE_3DROI_Type SelectedType(int view) {
    // Starts at -1, so a call that wrote nothing does not pass for a real type.
    KVE_3DROI_Type type{-1};
    KV_GetSelected3DROIType(view, type);
    return type;
}

// Reads the sphere's field whatever type comes back, so it means something only while a sphere is
// selected.
double SelectedRadius(int view) {
    KVE_3DROI_Type type{};
    KVS_3DROI_Property size{};
    KV_GetSelected3DROIProperty(view, type, size);
    return size.sphere.radius;
}

/// 120 x 60 x 41 voxels of 1 mm, off the origin and feet first. The crosshair is hidden.
class SolidTest : public MPRTest {
protected:
    // The numbers are also the places of the panes from left to right, which OutlineAround uses to
    // find a pane's offset in the window.
    static constexpr int kAxialPlane = 0, kSagittalPlane = 1, kCoronalPlane = 2;

    // Sets the geometry over whatever phantom is passed, of which the modality and tags remain.
    // Ends with the axial plane selected and all planes through the middle voxel. It may be called
    // again within a test and then replaces `view`.
    void Start(Values value, Phantom phantom = CtPhantom()) {
        phantom.patientPosition = "FFS";
        phantom.columns = 120;
        phantom.rows = 60;
        phantom.slices = 41;
        phantom.spacing = {1, 1, 1};
        phantom.origin = {-20, 35, -300};
        phantom.value = std::move(value);
        // World reads the grid, so it must be stored before CutThrough is called below.
        grid = phantom;
        view = ShowMPR(phantom);
        KV_SetMPRAxisVisibility(view, false);
        CutThrough(60, 30, 20);
        Select(view, kAxialPlane);
    }

    /// Feet first and supine, the patient's left and head point along the table's -x and -y.
    Vec3 World(double i, double j, double k) const {
        const Vec3 patient = grid.PatientPoint(i, j, k);
        // The patient point (-20, 35, -300) becomes (20, 300, -35). Columns thus run along the
        // world's x, slices along its y and rows along its z.
        return {-patient.x, -patient.z, -patient.y};
    }
    void CutThrough(double i, double j, double k) {
        const Vec3 origin = World(i, j, k);
        KV_SetMPROriginPosition(view, &origin.x);
    }
    /// In the axial plane.
    Point Over(double i, double j) const { return At(view, kAxialPlane, World(i, j, 20)); }

    // The click makes a solid of default size centred on the voxel, and leaves it selected with
    // the pointer resting on it.
    void Place(KVE_ROIType tool, double i, double j) {
        KV_CreateROI(view, tool);
        view.Click(Over(i, j));
    }
    void UseSelector() { KV_SetMPRViewMouseAction(view, KVELeftMouseButton, KVEMPRMouseAction_Selector); }

    /// The captions, oldest first, which every plane must agree on.
    Texts Captions() const {
        const std::vector<Texts> planes = CaptionsOf(view);
        EXPECT_THAT(planes, Each(planes.front()));
        return planes.front();
    }

    /// Width and height in millimetres of the outline that a plane shows around a voxel; zero without one.
    std::pair<double, double> OutlineAround(int plane, Vec3 world, Rgb color = kRoiColor) const {
        const Point centre = At(view, plane, world);
        // extra[2] is half the height of what a pane shows, in millimetres.
        const double millimetresPerPixel = 2 * CameraOf(view, plane).extra[2] / kPane;
        const auto hasHue = [=](Rgb pixel) { return Near(color, 170)(pixel) && Colored()(pixel); };
        for (const Blob& blob : PaneOf(view, plane).Blobs(hasHue)) {
            const Rect box = blob.bounds;
            // The blob is measured within its pane but the centre within the window, hence the
            // pane's offset.
            const int offX = (box.left + box.right) / 2 + plane * kPane - centre.x;
            const int offY = (box.top + box.bottom) / 2 - centre.y;
            // Captions have the same colour as outlines, so only a blob centred on the voxel to
            // within a pixel is taken for the outline.
            if (std::abs(offX) > 1 || std::abs(offY) > 1) continue;
            return {(box.Width() - 1) * millimetresPerPixel, (box.Height() - 1) * millimetresPerPixel};
        }
        return {};
    }
    static auto Measures(double width, double height) {
        return testing::Pair(testing::DoubleNear(width, 1), testing::DoubleNear(height, 1));
    }

    // The mean tells the slice of a solid's centre: 200 for slice 20.
    static double BySlice(const Voxel& v) { return 10 * v.k; }
    // The mean tells the column of a solid's centre, and maximum less minimum its length along the
    // columns.
    static double ByColumn(const Voxel& v) { return v.i; }

    Phantom grid;
    View view{-1, clock};
};

TEST_F(SolidTest, ASphereIsMeasuredAndShownInEveryPlane) {
    Start(BySlice);
    CutThrough(30, 20, 20);
    // A new sphere has a radius of 8 mm. The deviation is 10 x 8 / sqrt(5), about 35.8, and the
    // extremes come near 200 - 80 and 200 + 80. The volume of 2145 mm3 is shown as 2.1 cm3, and
    // 2145 voxels of 200 on average add up to about 429000.
    Place(KVEROI3DSphere, 30, 20);

    // Along any axis, the points of a ball have a standard deviation of radius / sqrt(5).
    ASSERT_THAT(Captions(), ElementsAre(testing::MatchesRegex(
                                "StdDev: 3[56]\\.[0-9] Mean: 200\\.0 Sum: 4[0-9]{3}00\\.0\n"
                                "Min: 1[23]0\\.0 Max: 2[78]0\\.0 \\(Hu\\)\nVol: 2\\.1 cm3")));
    for (int plane = 0; plane < 3; ++plane) {
        EXPECT_THAT(OutlineAround(plane, World(30, 20, 20)), Measures(16, 16)) << plane;
    }
    // The first value of this status is the number of selected solids, the second a description
    // with type and size.
    const Status status = view.Statuses(KVE_Status_ROI3DSelected).back();
    EXPECT_EQ(status.As<uint64_t>(), 1u);
    EXPECT_EQ(status.SecondAs<KVS_Status_ROI3DSelected>().type, KVE_3DROI_Sphere);
    EXPECT_EQ(status.SecondAs<KVS_Status_ROI3DSelected>().property.sphere.radius, 8);
}

TEST_F(SolidTest, SizeAndColourChangeTheSelectedSolidAloneInEveryPlane) {
    Start(BySlice);
    Place(KVEROI3DSphere, 90, 30);
    Place(KVEROI3DSphere, 30, 30);
    // The sphere placed last is the selected one. A radius of 12 gives 7238 mm3, shown as 7.2,
    // while the older sphere keeps its 2.1.
    KV_SetSelected3DROIProperty(view, {.sphere = {12}});
    KV_SetSelected3DROIColor(view, {3, 0, 255});

    EXPECT_THAT(Captions(), ElementsAre(HasSubstr("Vol: 2.1 "), HasSubstr("Vol: 7.2 ")));
    CutThrough(30, 30, 20);
    for (int plane = 0; plane < 3; ++plane) {
        EXPECT_THAT(OutlineAround(plane, World(30, 30, 20), {3, 0, 255}), Measures(24, 24)) << plane;
    }
    EXPECT_THAT(OutlineAround(kCoronalPlane, World(90, 30, 20)), Measures(16, 16));
    KVS_RGB color{};
    KV_GetSelected3DROIColor(view, color);
    EXPECT_EQ((Rgb{color.r, color.g, color.b}), (Rgb{3, 0, 255}));

    // The first plane answers the host, so it must know of a click in the third.
    Select(view, kCoronalPlane);
    view.Click(At(view, kCoronalPlane, World(90, 30, 20)));
    EXPECT_EQ(SelectedRadius(view), 8);
    KV_SetSelected3DROIProperty(view, {.sphere = {4}});
    // Each of these sizes must be refused, leaving the radius at 4. That is about 260 mm3, shown
    // as 0.2 because the captions cut their digits instead of rounding. NAN is a float, so it
    // needs the conversion for the list to have one type.
    for (const double impossible : {0.0, -5.0, double{NAN}, 1e300}) {
        KV_SetSelected3DROIProperty(view, {.sphere = {impossible}});
    }
    EXPECT_THAT(Captions(), ElementsAre(HasSubstr("Vol: 0.2 "), HasSubstr("Vol: 7.2 ")));
}

TEST_F(SolidTest, ACylinderLiesAcrossTheScreenAndSoDoesItsCopy) {
    Start(ByColumn);
    // A new cylinder is 100 mm long with a radius of 20, so 125.7 cm3. Centred here it covers
    // columns 6 to 106, rows 16 to 56 and slices 0 to 40, and so just fits into the volume;
    // elsewhere it could lose voxels at the border.
    Place(KVEROI3DCylinder, 56, 36);
    EXPECT_THAT(OutlineAround(kAxialPlane, World(56, 36, 20)), Measures(100, 40));
    KV_CopySelected3DROI(view);

    const Texts captions = Captions();
    ASSERT_THAT(captions, SizeIs(2));
    for (const std::string& caption : captions) {
        EXPECT_NEAR(Read(caption, "Vol"), 125.7, 2);
        EXPECT_NEAR(Read(caption, "Max") - Read(caption, "Min"), 100, 1);
    }
    const double millimetresPerPixel = 2 * CameraOf(view, kAxialPlane).extra[2] / kPane;
    EXPECT_NEAR(Read(captions[0], "Mean"), 56, 0.7);
    // The copy lies 15 screen pixels to the right, a distance in millimetres that depends on the
    // zoom.
    EXPECT_NEAR(Read(captions[1], "Mean"), 56 + 15 * millimetresPerPixel, 1);

    // The copy is now the selected one, so the original's caption must stay as it was. A radius of
    // 10 and a height of 30 give 3 pi cm3.
    KV_SetSelected3DROIProperty(view, {.cylinder = {.radius = 10, .height = 30}});
    EXPECT_EQ(Captions()[0], captions[0]);
    EXPECT_NEAR(Read(Captions()[1], "Vol"), std::numbers::pi * 3, 0.4);
}

TEST_F(SolidTest, AnEllipsoidIsMeasuredAlongTheAxesThatItIsDrawnWith) {
    // Made in the sagittal plane its axes are a cyclic shift of the world's, which no transposition keeps.
    const struct {
        Values value;
        // The difference between the largest and smallest value, that is, the full extent along
        // the one voxel axis on which `value` rises. The radii 15, 10 and 5 set below must fall on
        // slices, rows and columns, which are the world's y, z and x.
        double range;
    } cases[] = {{[](const Voxel& v) { return v.k; }, 2 * 15},
                 {[](const Voxel& v) { return v.j; }, 2 * 10},
                 {[](const Voxel& v) { return v.i; }, 2 * 5}};
    for (const auto& [value, range] : cases) {
        Start(value);
        Select(view, kSagittalPlane);
        // Place would click in the axial plane, so the tool is started and clicked by hand here.
        KV_CreateROI(view, KVEROI3DEllipsoid);
        view.Click(At(view, kSagittalPlane, World(60, 30, 20)));
        EXPECT_EQ(SelectedType(view), KVE_3DROI_Ellipsoid);
        EXPECT_THAT(OutlineAround(kSagittalPlane, World(60, 30, 20)), Measures(20, 16));

        KV_SetSelected3DROIProperty(view, {.ellipsoid = {{15, 10, 5}}});
        const std::string caption = Captions().at(0);
        EXPECT_NEAR(Read(caption, "Max") - Read(caption, "Min"), range, 2);
        // Two pi thirds of the three diameters' half product: 4/3 x pi x 15 x 10 x 5 is 1000 pi
        // mm3, or pi cm3.
        EXPECT_NEAR(Read(caption, "Vol"), std::numbers::pi, 0.15);
        EXPECT_THAT(OutlineAround(kCoronalPlane, World(60, 30, 20)), Measures(10, 30));
    }
}

TEST_F(SolidTest, PetReadsInTheViewsUnitAndAnEmptyRegionGivesItsVolumeAlone) {
    Start([](const Voxel& v) { return v.i < 60 ? 20000 : 0; }, PetPhantom());
    Place(KVEROI3DSphere, 30, 30);
    Place(KVEROI3DSphere, 90, 30);
    // The unit applies to what is measured from now on. The first caption stays in g/ml, and only
    // the third sphere reads 20000 as 20.0 kBq/ml.
    KV_SetPixelUnit(view, KVEPixelUnitKBqcc);
    Place(KVEROI3DSphere, 10, 45);

    // 4 x 1.38168, cut; a sum of SUVs means nothing.
    EXPECT_THAT(Captions(),
                ElementsAre("StdDev: 0.0 Mean: 5.5\nMin: 5.5 Max: 5.5 (g/ml)\nVol: 2.1 cm3", "Vol: 2.1 cm3",
                            testing::MatchesRegex("StdDev: 0.0 Mean: 20.0 Sum: 4[23][0-9]{2}0.0\n"
                                                  "Min: 20.0 Max: 20.0 \\(kBq/ml\\)\nVol: 2.1 cm3")));
}

TEST_F(SolidTest, ADragMovesTheWholeSelectionButNotFromAnEdge) {
    Start(ByColumn);
    Place(KVEROI3DSphere, 20, 20);
    Place(KVEROI3DSphere, 80, 45);
    UseSelector();
    const Texts before = Captions();
    // The drag starts 8 mm from the first sphere's centre, right on its edge. It selects that
    // sphere but must not move it.
    view.Drag(Over(28, 20), Over(40, 20));
    EXPECT_EQ(SelectedType(view), KVE_3DROI_Sphere);
    EXPECT_EQ(Captions(), before);

    // The key stays held to the end of the test. The click therefore adds the second sphere to the
    // selection, and the last click takes it out again.
    view.Hold({.control = true});
    view.Click(Over(80, 45));
    EXPECT_EQ(view.Statuses(KVE_Status_ROI3DSelected).back().As<uint64_t>(), 2u);
    // With two solids selected, the host's size applies to neither.
    KV_SetSelected3DROIProperty(view, {.sphere = {3}});
    EXPECT_EQ(Captions(), before);

    // The press falls on neither sphere, yet it moves both by ten columns. The steps are made one
    // by one to look at the captions in mid-drag, when there are none.
    view.MoveTo(Over(100, 10));
    view.Press();
    view.MoveTo(Over(110, 10));
    EXPECT_THAT(CaptionsOf(view).front(), IsEmpty());
    view.Release();
    EXPECT_NEAR(Read(Captions().at(0), "Mean"), 30, 0.7);
    EXPECT_NEAR(Read(Captions().at(1), "Mean"), 90, 0.7);
    // The moved sphere is centred on column 30, so the sagittal plane has to pass there to show
    // its full circle.
    CutThrough(30, 20, 20);
    EXPECT_THAT(OutlineAround(kSagittalPlane, World(30, 20, 20)), Measures(16, 16));

    // Taken out of the selection, the second is no longer the one that the host resizes.
    view.Click(Over(90, 45));
    KV_SetSelected3DROIProperty(view, {.sphere = {12}});
    EXPECT_THAT(Captions(), ElementsAre(HasSubstr("Vol: 7.2 "), HasSubstr("Vol: 2.1 ")));
}

TEST_F(SolidTest, TheWheelResizesAHeldSphereInPlaceOfPaging) {
    Start(BySlice);
    KV_SetMPRViewMouseAction(view, KVEMouseWheelButton, KVEMPRMouseAction_Slicing);
    Place(KVEROI3DSphere, 30, 20);
    KV_ShowCursorRalativeValue(view, true, KVE_CursorValue{});
    const Vec3 origin = FrameOf(view).origin;
    // The pointer still rests on the sphere from Place, so the press takes hold of it and the
    // wheel turns while it is held.
    const auto resize = [&](int notches) {
        view.Press();
        for (int i = 0; i < std::abs(notches); ++i) view.Wheel(notches > 0 ? 1 : -1);
        view.Release();
    };

    // Each notch adds 0.1 mm. At 8.9 mm the volume is already 2953 mm3, shown as 2.9, but the
    // outline is still expected to measure 16 mm. The tenth notch makes the radius 9.
    resize(9);
    EXPECT_THAT(Captions(), ElementsAre(AllOf(HasSubstr("Mean: 200.0"), HasSubstr("Vol: 2.9 "))));
    EXPECT_THAT(OutlineAround(kAxialPlane, World(30, 20, 20)), Measures(16, 16));
    resize(1);
    EXPECT_EQ(SelectedRadius(view), 9);
    // Ninety notches down would take 9 mm off and leave nothing, so the radius stops at 1.
    resize(-90);
    EXPECT_EQ(SelectedRadius(view), 1);
    EXPECT_EQ(FrameOf(view).origin, origin);
    // With nothing held, the same wheel pages again, which shows that the binding itself was never
    // lost.
    view.Wheel(1);
    EXPECT_NE(FrameOf(view).origin, origin);
}

TEST_F(SolidTest, ADragThatLosesItsToolIsMeasuredAllTheSame) {
    Start(ByColumn);
    Place(KVEROI3DSphere, 20, 20);
    view.Press();
    view.MoveTo(Over(40, 20));
    // The tool changes while the button is down, so the release arrives under another one. The
    // sphere must still be measured at column 40, and nothing may remain in progress.
    KV_SetMPRViewMouseAction(view, KVELeftMouseButton, KVEMPRMouseAction_Zoom);
    view.Release();
    EXPECT_NEAR(Read(Captions().at(0), "Mean"), 40, 0.7);
    EXPECT_TRUE(OwnerIn(view).IsROIIdle());
}

TEST_F(SolidTest, EveryWayOfRemovingClearsEveryPlane) {
    Start(BySlice);
    const Picture bare = view.Capture();
    const std::function<void()> removals[] = {
        [&] { view.Key(windowing::kKeyDelete); },
        [&] { KV_RemoveSelected3DROI(view); },
        [&] { KV_RemoveAll3DROI(view); },
        [&] { view.Object().OnCommand(UICommand::Delete3DROI); },
        [&] { view.Object().OnCommand(UICommand::DeleteAll3DROI); },
    };
    for (const auto& remove : removals) {
        Place(KVEROI3DCylinder, 50, 20);
        ASSERT_THAT(Captions(), SizeIs(1));
        remove();
        // Shows the solids again, so that one merely hidden would not pass for removed.
        KV_Show3DROI(view);
        EXPECT_EQ(view.Capture().Difference(bare), 0);
        EXPECT_EQ(SelectedType(view), KVE_3DROI_None);
    }
}

TEST_F(SolidTest, SolidsHideAndComeBackButDoNotOutliveTheirSeriesOrView) {
    Start(BySlice);
    const Picture bare = view.Capture();
    Place(KVEROI3DEllipsoid, 50, 20);
    const Picture shown = view.Capture();
    KV_Hide3DROI(view);
    EXPECT_EQ(view.Capture().Difference(bare), 0);
    KV_Show3DROI(view);
    EXPECT_EQ(view.Capture().Difference(shown), 0);

    // The key joins the series' index to the composite, so it is taken before KV_SetSeries puts
    // another series into the pane.
    const ROI3DOwnerKey owner{OwnerIn(view).GetPane(0)->GetSeries()->GetKeloSeriesIndex(), &OwnerIn(view)};
    EXPECT_THAT(CROI3DManager::GetInstance()->Get3DROIsOfOwner(owner), SizeIs(1));
    // The same grid loaded once more counts as another series, so the solids go with the old one.
    KV_SetSeries(view, Load(grid));
    EXPECT_THAT(Captions(), IsEmpty());
    EXPECT_EQ(SelectedType(view), KVE_3DROI_None);
    KV_RemoveAll();
    EXPECT_THAT(CROI3DManager::GetInstance()->Get3DROIsOfOwner(owner), IsEmpty());
}

TEST_F(SolidTest, KeysCopyAndPasteButNotWithTheAlignmentTool) {
    Start(ByColumn);
    for (const KVE_ROIType tool : {KVEROI3DSphere, KVEROI3DAlignment}) {
        KV_RemoveAll3DROI(view);
        Place(tool, 30, 40);
        view.Hold({.control = true});
        // One solid and two pastes make three. Nothing is added for the alignment tool.
        for (const char key : {'C', 'V', 'V'}) view.Key(key);
        view.Hold({});
        EXPECT_THAT(Captions(), SizeIs(tool == KVEROI3DSphere ? 3 : 1));
    }
}

TEST_F(SolidTest, ACaptionGoesToTheOtherSideWhereThePaneWouldCutIt) {
    Start([](const Voxel&) { return 0; });
    // Near the top right of the pane. A caption normally stands above and to the right of the
    // centre, where there is no room for it here, so it has to go below and to the left.
    const Point corner{kPane - 24, 20};
    // The tool stays active, so one call serves both clicks.
    KV_CreateROI(view, KVEROI3DSphere);
    for (const Point centre : {Point{60, 180}, corner}) {
        KV_RemoveAll3DROI(view);
        view.Click(centre);
        // A selected solid's caption is orange.
        const Rect text = PaneOf(view, kAxialPlane).Find([](Rgb c) { return c.r > 100 && c.b < 30; }).bounds;
        if (centre == corner) {
            EXPECT_TRUE(text.right < centre.x - 12 && text.top > centre.y + 12);
        } else {
            EXPECT_TRUE(text.left > centre.x + 12 && text.bottom < centre.y - 12);
        }
        EXPECT_GT(text.Width(), 50);
    }
}

TEST_F(SolidTest, AHostMayRemoveTheSolidsWhileItHearsOfThem) {
    Start(ByColumn);
    Place(KVEROI3DSphere, 30, 40);
    // The callback needs to be a plain function pointer, so the lambda captures nothing and finds
    // the view by its id. Both the drag and the new cylinder report a selection, and each time the
    // solids vanish before the call that reported them has finished.
    KV_SetStatusNotifyCallBack(view, [](KVE_StatusNotify kind, int id, uint64_t, uint64_t) {
        if (kind == KVE_Status_ROI3DSelected) KV_RemoveAll3DROI(id);
    });
    view.Drag(Over(30, 40), Over(40, 40));
    Place(KVEROI3DCylinder, 60, 20);
    EXPECT_THAT(Captions(), IsEmpty());
}

TEST_F(GridTest, PanesThatJoinALayoutShowItsSolids) {
    View view = ShowGrid();
    KV_CreateROI(view, KVEROI3DSphere);
    view.Click(kPane[0]);
    // The size is changed while only one pane is laid out, so the nine panes that follow must pick
    // up the current solid and not the one first placed.
    KV_SetLayout(view, KVEBrowser1x1);
    KV_SetSelected3DROIProperty(view, {.sphere = {12}});
    const Texts captions = CaptionsOf(view).front();
    ASSERT_THAT(captions, SizeIs(1));

    KV_SetLayout(view, KVEBrowser3x3);
    EXPECT_THAT(CaptionsOf(view), AllOf(SizeIs(9), Each(captions)));
}

TEST_F(ViewTest, APlainViewTakesNoSolid) {
    View view = Show(CtPhantom());
    KV_CreateROI(view, KVEROI3DSphere);
    view.Click({100, 100});
    EXPECT_THAT(view.Captions(), IsEmpty());
    // The refused tool still reports to the host, with a selection of no solids and type 0.
    const Status status = view.Statuses(KVE_Status_ROI3DSelected).at(0);
    EXPECT_EQ(status.As<uint64_t>(), 0u);
    EXPECT_EQ(status.SecondAs<KVS_Status_ROI3DSelected>().type, 0);
}

}  // namespace
}  // namespace support
