// Curved reformation of a tube whose width and course are known.
#include <gmock/gmock.h>

#include <numbers>

#include "glasspane/opens_view.h"
#include "keelbase/patient_axes.h"
#include "support/view_fixture.h"
#include "views/view_cpr.h"
#include "views/view_object.h"
#include "views/view_ortho_mpr.h"

namespace support {
namespace {

using testing::ElementsAre;

constexpr double kTubeRadius = 5;
/// The slice through which the axial plane starts.
constexpr double kTubeZ = 20;
// Part 0 holds the three planes, part 1 the result and parts 2 to 4 the sections. kSubViews is one
// past the last part, so loops from kResult cover the four pictures.
constexpr int kResult = 1, kFirstSection = 2, kSubViews = 5;

/// A tube whose distance from its centre line is given; its wall is the window's middle grey.
Phantom Tube(std::function<double(Vec3)> distance, Phantom phantom = CtPhantom()) {
    phantom.slices = 40;
    phantom.spacing = {1, 1, 1};
    phantom.value = [=](const Voxel& v) {
        // The wall is a ramp 1 mm wide: 1000 at 4.5 mm from the centre line, 500 at 5 mm and 0 at
        // 5.5 mm. In a window of 1000 around 500, half grey therefore marks the true radius. The
        // distance function is captured by value, as the phantom outlives this call.
        return 1000 * std::clamp(kTubeRadius + 0.5 - distance(v.patient), 0.0, 1.0);
    };
    return phantom;
}

/// From the patient's right to the left.
Phantom StraightTube(Phantom phantom = CtPhantom()) {
    return Tube([](Vec3 p) { return std::hypot(p.y - 3, p.z - kTubeZ); }, std::move(phantom));
}
// The path follows the centre line and is 50 mm long, the length expected of the band.
const std::vector<Vec3> kStraightPath = {{-25, 3, kTubeZ}, {0, 3, kTubeZ}, {25, 3, kTubeZ}};

class CprTest : public ViewTest {
protected:
    View ShowCpr(const Phantom& phantom) { return Show(phantom, KV_CreateViewCPR, {600, 420}); }

    // The cast to a reference throws if the view is of another type, so a wrong view fails the
    // test instead of being used.
    static CKeloViewCPR& Cpr(const View& view) { return dynamic_cast<CKeloViewCPR&>(view.Object()); }
    static Rect PlaceOf(const View& view, int part) { return Cpr(view).GetSubView(part)->GetViewRect(); }
    static Point MiddleOf(Rect rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

    /// Clicks on patient points in the axial plane.
    static void Draw(View& view, const std::vector<Vec3>& path) {
        // Clicks add to the path that is already there, so a test can draw it in several calls.
        KV_SetCPRViewMouseAction(view, KVELeftMouseButton, KVECPRMouseActionDrawCurve);
        CKeloViewObject& axial = *Cpr(view).GetOrthoView().GetPane(0);
        for (const Vec3& point : path) {
            // The camera is read again for each point, so that the click fits the picture as it
            // stands at that moment.
            KVS_Status_CameraProperty camera{};
            axial.GetCamera(camera);
            // The point goes from patient axes to the world axes of the plane and then through the
            // camera to a pixel of the window. In an axial series, a patient point {x, y, z} lies
            // at {x, z, -y} in the world.
            const Vec3 world =
                MapToPlaneAxes(axial.GetSeries()->GetImageAt(0)->GetImageHeader()->header, point);
            view.Click(PixelOf(world, camera, axial.GetRectInWindow()));
        }
    }

    struct Extent {
        double width, height;
    };
    /// The millimetres that the tube spans in one of the four pictures. Removes the markers first.
    static Extent BrightExtent(const View& view, int part) {
        // The markers drawn on a picture would otherwise count towards the extent of the tube.
        Cpr(view).GetPane(part)->RemoveROIsOfCurrentImage();
        const Rect place = PlaceOf(view, part);
        KVS_Status_CameraProperty camera{};
        Cpr(view).GetSubView(part)->GetCamera(camera);
        // The third extra value is half the height shown in millimetres. With 30 and a picture 210
        // pixels high, a pixel is 60 / 210 = 0.29 mm.
        const double pixel = 2 * camera.extra[2] / place.Height();
        const Rect bounds = view.Capture().Crop(place).Find(Bright(128)).bounds;
        return {bounds.Width() * pixel, bounds.Height() * pixel};
    }

    static std::vector<bool> Pictures(const View& view) {
        const Picture whole = view.Capture();
        // An empty picture is black throughout, so a single lit pixel counts as shown.
        const auto isLit = [](Rgb color) { return color != Rgb{}; };
        std::vector<bool> shown;
        for (int part = kResult; part < kSubViews; ++part)
            shown.push_back(whole.Crop(PlaceOf(view, part)).Find(isLit).area > 0);
        return shown;
    }

    static void ExpectBandAndDiscs(const View& view, double length) {
        // The length of the band is the length of the path, and its height the tube's diameter of
        // 10 mm.
        EXPECT_NEAR(BrightExtent(view, kResult).width, length, 1.5);
        EXPECT_NEAR(BrightExtent(view, kResult).height, 2 * kTubeRadius, 0.8);
        for (int part = kFirstSection; part < kSubViews; ++part) {
            EXPECT_NEAR(BrightExtent(view, part).width, 2 * kTubeRadius, 1);
            EXPECT_NEAR(BrightExtent(view, part).height, 2 * kTubeRadius, 1);
            const Rect place = PlaceOf(view, part);
            const Blob disc = view.Capture().Crop(place).Find(Bright(128));
            // An ellipse fills pi / 4 of its bounding box. A square section would exceed that by
            // 27 percent and fail, although its width and height were right.
            EXPECT_NEAR(disc.area, std::numbers::pi / 4 * disc.bounds.Width() * disc.bounds.Height(),
                        0.1 * disc.area);
            // The path follows the tube's axis, so each section has the tube in its middle.
            EXPECT_NEAR(disc.x, place.Width() / 2.0, 2);
            EXPECT_NEAR(disc.y, place.Height() / 2.0, 2);
        }
    }
};

TEST_F(CprTest, AStraightTubeGivesABandAndThreeDiscs) {
    // The four phantoms vary the patient's position, the type of the stored values, the acquired
    // plane and the spacing, while the tube stays at the same place in the patient. The same path
    // must then give the same sizes.
    Phantom prone = StraightTube();
    prone.patientPosition = "FFP";
    Phantom floats = StraightTube(PetPhantom());
    Phantom sagittal = StraightTube();
    sagittal.rowDirection = {0, 1, 0};
    sagittal.columnDirection = {0, 0, -1};
    sagittal.spacing = {0.5, 0.8, 1.6};
    sagittal.CenterOn({-0.8, 0, kTubeZ});
    for (const Phantom& phantom : {StraightTube(), prone, floats, sagittal}) {
        SCOPED_TRACE(testing::Message() << phantom.modality << phantom.patientPosition << phantom.spacing.x);
        View view = ShowCpr(phantom);
        // The same window for each phantom, so that half grey stands for the tube's wall in the
        // PET series too.
        KV_SetWWWL(view, 1000, 500);
        Draw(view, {kStraightPath[0], kStraightPath[1]});
        // Two points make no reconstruction yet; the third one starts it.
        EXPECT_THAT(Pictures(view), testing::Each(false));
        Draw(view, {kStraightPath[2]});
        ExpectBandAndDiscs(view, 50);
    }
}

TEST_F(CprTest, APetResultAndItsSectionsReadTheSeriesOwnValues) {
    // SUV 7.3 in a bar around the path, and 0.2 beside it, which 16 bits of whole numbers would not hold.
    Phantom pet = StraightTube(PetPhantom());
    pet.slope = 0.001;
    pet.value = [](const Voxel& v) {
        return std::abs(v.patient.y - 3) < 6 && std::abs(v.patient.z - kTubeZ) < 6 ? 7.3 : 0.2;
    };
    // A thousandth of the difference between the two values, 0.0071. Storage in whole numbers
    // would miss 0.2 by far more.
    constexpr double kTolerance = (7.3 - 0.2) / 1000;
    View view = ShowCpr(pet);
    Draw(view, kStraightPath);
    for (int part = kResult; part < kSubViews; ++part) {
        SCOPED_TRACE(part);
        const CKeloSeries& shown = *Cpr(view).GetPane(part)->GetSeries();
        const auto [width, height, depth] = shown.GetResolution();
        const auto valueAt = [&](int column, int row) -> double {
            const int index = row * width + column;
            // A series keeps either floating point or 16-bit values, and the pointer to the floats
            // is null in the second case.
            const float* floats = shown.GetImageMemoryFloatPointer();
            return floats ? floats[index] : shown.GetImageMemoryShortPointer()[index];
        };
        // The middle of each picture lies on the path, inside the bar, which reaches 6 mm to each
        // side. Row 1 of the result is far enough away to hold the value beside it.
        EXPECT_NEAR(valueAt(width / 2, height / 2), 7.3, kTolerance);
        if (part == kResult) {
            EXPECT_NEAR(valueAt(width / 2, 1), 0.2, kTolerance);
        }
    }
}

TEST_F(CprTest, APetsResultAndSectionsAreShownInTheViewsUnit) {
    View view = ShowCpr(StraightTube(PetPhantom()));
    // The unit is changed before there are any pictures, so they have to take it over when they
    // are made.
    KV_SetPixelUnit(view, KVEPixelUnitKBqcc);
    Draw(view, kStraightPath);
    for (const KVE_PixelWWWLUnit unit : {KVEPixelUnitKBqcc, KVEPixelUnitBase, KVEPixelUnitSUVbw}) {
        KV_SetPixelUnit(view, unit);
        // The start value is no unit, so a call that wrote nothing would be noticed.
        KVE_PixelWWWLUnit reported = KVE_PixelWWWLUnit(-1);
        KV_GetPixelUnit(view, reported);
        EXPECT_EQ(reported, unit);
        for (int part = kResult; part < kSubViews; ++part) {
            EXPECT_EQ(Cpr(view).GetPane(part)->GetPixelUnit(), unit) << "part " << part;
        }
        for (const CKeloViewObject* plane : Cpr(view).GetOrthoView().Panes())
            EXPECT_EQ(plane->GetPixelUnit(), unit);
    }
    // A further point reconstructs the path. The new pictures must take the unit chosen last in
    // the loop above, SUV.
    Draw(view, {{28, 3, kTubeZ}});  // made anew
    for (int part = kResult; part < kSubViews; ++part) {
        EXPECT_EQ(Cpr(view).GetPane(part)->GetPixelUnit(), KVEPixelUnitSUVbw) << "part " << part;
    }
}

TEST_F(CprTest, ABendIsStraightenedOrKeepsItsShape) {
    constexpr double kRadius = 22;
    View view =
        ShowCpr(Tube([](Vec3 p) { return std::hypot(std::hypot(p.x, p.y - 10) - kRadius, p.z - kTubeZ); }));
    std::vector<Vec3> arc;
    // Nine points on a circle of 22 mm around {0, 10}, from 60 degrees on one side to 60 on the
    // other. The arc is 22 * 2.094 = 46 mm long, which is the length of the straightened band.
    for (int degrees = -60; degrees <= 60; degrees += 15)
        arc.push_back(
            {kRadius * std::sin(Radians(degrees)), 10 - kRadius * std::cos(Radians(degrees)), kTubeZ});
    Draw(view, arc);
    ExpectBandAndDiscs(view, kRadius * Radians(120));

    // Stretched across the plane of the bend, the tube is a straight band too.
    KV_SetCPRReconAlgorithm(view, KVECPRStretched);
    KV_SetCPRRotationAngle(view, 90);
    ExpectBandAndDiscs(view, kRadius * Radians(120));

    // Within that plane, the picture spans the chord, and the arc's 11 mm of rise and the tube.
    KV_SetCPRReconAlgorithm(view, KVECPRStretched);
    EXPECT_NEAR(BrightExtent(view, kResult).width, kRadius * std::sqrt(3), 1.5);
    EXPECT_GT(BrightExtent(view, kResult).height, 20);
    KV_SetCPRReconAlgorithm(view, KVECPRStraightened);
    ExpectBandAndDiscs(view, kRadius * Radians(120));
}

TEST_F(CprTest, ASectionLiesInTheWorldWhereItWasCut) {
    // A rod beside the tube, towards the back; the path runs to the patient's left.
    Phantom phantom = StraightTube();
    phantom.value = [](const Voxel& v) {
        return std::hypot(v.patient.y - 15, v.patient.z - kTubeZ) < 3 ? 1000 : 0;
    };
    View view = ShowCpr(phantom);
    Draw(view, kStraightPath);
    const Rect place = PlaceOf(view, kFirstSection);
    KVS_Status_CameraProperty camera{};
    Cpr(view).GetSubView(kFirstSection)->GetCamera(camera);
    // The first section cuts the path after a fifth of its 50 mm, at x = -25 + 10 = -15. The rod
    // at y = 15 and z = 20 becomes 20 and -15 in the world, so a section that was mirrored or
    // turned would be dark here.
    const Point expected = PixelOf({-15, kTubeZ, -15}, camera, place);
    EXPECT_GT(view.Capture().Grey(expected.x, expected.y), 250);
    EXPECT_NEAR(camera.focalPoint[0], -15, 1);
}

TEST_F(CprTest, MarksThePathAndTheSectionsOnce) {
    View view = ShowCpr(StraightTube());
    Draw(view, kStraightPath);
    // The additional point causes a second reconstruction, whose section lines must replace the
    // earlier ones.
    Draw(view, {{28, 3, kTubeZ}});
    const Picture result = view.Capture().Crop(PlaceOf(view, kResult));
    std::vector<double> shares;
    // Two rows of the result are enough to meet each upright line once. The sections lie at 0.2,
    // 0.4 and 0.6 of its width.
    for (const Blob& line : result.Crop({0, 40, result.width, 42}).Blobs(Colored()))
        shares.push_back(line.x / result.width);
    EXPECT_THAT(shares,
                testing::UnorderedElementsAre(testing::DoubleNear(0.2, 0.02), testing::DoubleNear(0.4, 0.02),
                                              testing::DoubleNear(0.6, 0.02)));
}

TEST_F(CprTest, NewDataAndClearingEmptyAllFourPictures) {
    const std::function<void(int)> clearings[] = {[&](int view) { KV_SetSeries(view, Load(CtPhantom())); },
                                                  KV_ClearViewData, KV_ClearCPRReconResult};
    for (const auto& clear : clearings) {
        View view = ShowCpr(StraightTube());
        Draw(view, kStraightPath);
        EXPECT_THAT(Pictures(view), testing::Each(true));
        // The axis lines are coloured like the path's marks and would be measured along with them.
        // The path of 50 mm is 175 pixels wide at 3.5 pixels per millimetre.
        KV_SetMPRAxisVisibility(view, false);
        EXPECT_NEAR(view.Capture().Crop({0, 0, 300, 210}).Find(Colored()).bounds.Width(), 175,
                    3);  // the path
        clear(view);
        // Hidden once more, because the check for coloured pixels would also find axis lines that
        // came back with the clearing.
        KV_SetMPRAxisVisibility(view, false);
        EXPECT_EQ(view.Capture().Find(Colored()).area, 0);
        EXPECT_THAT(Pictures(view), testing::Each(false));
        KV_SetLayout(view, KVECPRT3B1);  // would reconstruct a path that was left
        EXPECT_THAT(Pictures(view), testing::Each(false));
    }
}

TEST_F(CprTest, PlacesItsPartsAndSurvivesHavingNoRoom) {
    View view = ShowCpr(StraightTube());
    Draw(view, kStraightPath);
    const auto places = [&] {
        std::vector<std::array<int, 4>> found;
        for (const int part : {kResult, kFirstSection, kFirstSection + 2}) {
            const Rect rect = PlaceOf(view, part);
            found.push_back({rect.left, rect.top, rect.Width(), rect.Height()});
        }
        return found;
    };
    using Place = std::array<int, 4>;
    KV_MoveView(view, 0, 0, 900, 700);
    // The planes take quarters of 450 by 350. The sections share the height of the fourth quarter,
    // 350 / 3 = 116 pixels, and the result keeps the remaining 450 - 116 = 334. The third section
    // starts at 350 + 2 * 350 / 3 = 583.
    EXPECT_THAT(places(),
                ElementsAre(Place{450, 350, 334, 350}, Place{784, 350, 116, 116}, Place{784, 583, 116, 116}));

    // Sizes without room for the parts are combined with layout numbers that include -1 and others
    // that do not belong to this view. The checks that follow show that the view recovers from
    // them.
    for (const Size size : {Size{0, 0}, Size{3, 600}, Size{600, 3}}) {
        KV_MoveView(view, 0, 0, size.width, size.height);
        for (int layout = -1; layout <= 32; ++layout) KV_SetLayout(view, static_cast<KVE_Layout>(layout));
    }
    KV_MoveView(view, 0, 0, 600, 600);
    KV_SetLayout(view, KVECPRT3B1);
    EXPECT_THAT(places(),
                ElementsAre(Place{0, 300, 500, 300}, Place{500, 300, 100, 100}, Place{500, 500, 100, 100}));
    // The pictures themselves must be right again too, not just their places.
    ExpectBandAndDiscs(view, 50);
}

TEST_F(CprTest, ThePicturesFollowThePlanesWindowAndTakeNoFusion) {
    View view = ShowCpr(StraightTube());
    Draw(view, kStraightPath);
    KV_SetCPRViewMouseAction(view, KVERightMouseButton, KVECPRMouseActionWWWL);
    view.Drag({100, 180}, {100, 30}, MouseButton::Right);
    // The drag goes up by 150 pixels and raises the level from 500 to 650, while the width stays.
    // The window then begins at 150, and the tube's 1000 lies at (1000 - 150) / 1000 = 0.85 of the
    // greys.
    EXPECT_EQ(view.WindowLevel(), std::pair(1000, 650));
    EXPECT_EQ(view.Statuses(KVE_Status_WWWL).size(), 1);
    for (int part = kFirstSection; part < kSubViews; ++part) {
        const Point middle = MiddleOf(PlaceOf(view, part));
        EXPECT_NEAR(view.Capture().Grey(middle.x, middle.y), 0.85 * 255, 2);
    }

    const Rect pictures{300, 210, 600, 420};
    const Picture before = view.Capture();
    KV_SetFusionSeries(view, Load(PetPhantom()));
    // The planes do change, which shows that the fusion was taken. The quarter with the result and
    // the sections must stay as it was.
    EXPECT_NE(view.Capture(), before);
    EXPECT_EQ(view.Capture().Crop(pictures), before.Crop(pictures));
}

TEST_F(CprTest, ThePlanesTakeASlabOfTheMeanButNoCameraOfTheirOwn) {
    View view = ShowCpr(StraightTube());
    KV_SetMPRAxisVisibility(view, false);
    KVS_Status_CameraProperty camera = view.Camera();
    // A point on the tube's axis, {20, 3, 20} in the patient, away from the middle of the plane.
    const Point axis = PixelOf({20, kTubeZ, -3}, camera, {0, 0, 300, 210});
    KV_SetSlabThickness(view, 20);
    KV_SetSlabStatisticMode(view, KVESlabMaximum);
    const Picture slab = view.Capture();
    // The tube fills 10 of the slab's 20 mm, so the mean is half of its value, a grey of 127.5.
    // The maximum asked for above would give 255.
    EXPECT_NEAR(slab.Grey(axis.x, axis.y), 255 * 2 * kTubeRadius / 20, 8);

    camera.extra[2] *= 2;
    KV_SetSubViewCamera(view, 0, &camera);
    EXPECT_EQ(view.Capture(), slab);
    // The camera just passed in is overwritten with zeros, so the caller can tell that a plane has
    // none to give.
    KV_GetSubViewCamera(view, 0, &camera);
    EXPECT_EQ(camera.extra[2], 0);
}

TEST_F(CprTest, ALengthOnTheResultIsTrueAndGoesWithItsPath) {
    // A piece of tube 30 mm long.
    View view =
        ShowCpr(Tube([](Vec3 p) { return std::max(std::hypot(p.y - 3, p.z - kTubeZ), std::abs(p.x) - 10); }));
    Draw(view, kStraightPath);
    const Rect place = PlaceOf(view, kResult);
    // The click selects the result, so that the length tool works there.
    view.Click(MiddleOf(place));
    KV_CreateROI(view, KVEROILength);
    // The band is measured before the clicks, which go to its left and right edges.
    const Rect band = view.Capture().Crop(place).Find(Bright(128)).bounds;
    for (const int x : {band.left, band.right}) view.Click({place.left + x, place.top + 30});
    EXPECT_THAT(Cpr(view).GetPane(kResult)->GetRenderView()->GetShownCaptions(),
                ElementsAre(testing::MatchesRegex("Length:(29.[7-9]|30.[0-3]) mm")));

    KV_ClearCPRReconResult(view);
    // The same path makes the picture anew, but the length drawn on the earlier one must not
    // return with it.
    Draw(view, kStraightPath);
    EXPECT_THAT(Pictures(view), testing::Each(true));
    EXPECT_EQ(view.Capture().Crop(place).Find(Near(kRoiColor)).area, 0);
}

TEST_F(CprTest, AClickThatReturnsToThePlanesEndsThere) {
    View view = ShowCpr(StraightTube());
    Draw(view, kStraightPath);
    KV_SetCPRViewMouseAction(view, KVELeftMouseButton, KVECPRMouseActionWWWL);
    view.Click(MiddleOf(PlaceOf(view, kResult)));
    view.Click({100, 180});
    // Moving after the click has ended must not change the window. If the press in the planes were
    // still open, this movement would act as a drag.
    view.MoveTo({140, 150});
    EXPECT_EQ(view.WindowLevel(), std::pair(1000, 500));
}

TEST_F(CprTest, MaximizingTheResultLeavesThePlanesAsTheyWere) {
    View view = ShowCpr(StraightTube());
    Draw(view, kStraightPath);
    ExpectBandAndDiscs(view, 50);
    const Picture before = view.Capture();
    // The click selects the part that is then maximized.
    view.Click(MiddleOf(PlaceOf(view, kResult)));
    KVS_RECT place{};
    KV_MaximizeSelectedView(view, true, &place);
    EXPECT_EQ(PlaceOf(view, kResult).Width(), 600);
    EXPECT_NEAR(BrightExtent(view, kResult).height, 2 * kTubeRadius, 0.8);
    KV_MaximizeSelectedView(view, false, &place);
    // The comparison covers the whole view, so the planes must come back with their old place and
    // zoom.
    EXPECT_EQ(view.Capture(), before);
}

}  // namespace
}  // namespace support
