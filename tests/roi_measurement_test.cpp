// The numbers in the captions of 2-D ROIs, drawn with the mouse through the flat interface.
#include <random>
#include <regex>

#include "annotation/roi_manager.h"
#include "annotation/roi_measurement.h"
#include "glasspane/opens_view.h"
#include "roi_fixture.h"
#include "views/view_multi.h"

namespace {

using namespace support;
using ROIMeasuring = ROITest;

// Draws shapes over phantoms with known values and compares the captions with figures worked out
// by hand, or in one test with a second calculation made from the drawn outline. The values are
// simple functions of column, row and slice, so a mean, minimum or maximum shows which pixels were
// measured. Later tests change the unit, series, slab, camera or couch after drawing and expect
// the captions to follow without a new shape. Captions are compared in the order in which the
// shapes were drawn.
constexpr char kRectangleCaption[] =
    "StdDev: 11.55 (Hu) Mean: 29.50 (Hu) Sum: 23600.00 (Hu)\n"
    "Min: 10.00 (Hu) Max: 49.00 (Hu)\n"
    "Area: 8.0 cm2 Length: 12.0 cm (W:4.0cm,H:2.0cm)";

// The changes add up: none is undone before the next, so the last round runs zoomed, panned,
// flipped both ways and rotated. A new patient position starts again with a fresh view.
TEST_F(ROIMeasuring, ARectangleReadsTheSameHoweverThePatientLiesAndTheViewIsSet) {
    const std::function<void()> changes[] = {
        [] {},
        [&] { SetPixelsPerMillimetre(3); },
        [&] {
            KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionMove);
            view.Drag({100, 100}, {117, 89});
        },
        [&] { KV_FlipX(view); },
        [&] { KV_FlipY(view); },
        [&] { KV_Rotate(view, 90); },
    };
    for (const char* position : {"HFS", "FFS", "HFP"}) {
        Phantom ct = CtPhantom();
        ct.patientPosition = position;
        // Depends on the column alone, so swapped or mirrored axes would change the figures.
        ct.value = [](const Voxel& v) { return v.i; };
        Start(ct);
        for (const auto& change : changes) {
            change();
            DragOut(KVEROIRect, At(10, 20), At(50, 40));
            // The rectangle holds 40 x 20 = 800 pixels with values 10 to 49, so the mean is 29.5
            // and the sum 23600. The deviation divides by n - 1: the variance 133.25 x 800 / 799
            // gives 11.55, where dividing by n would give 11.54.
            EXPECT_THAT(view.Captions(), ElementsAre(kRectangleCaption))
                << position << " " << &change - changes;
            KV_RemoveAllROI(view);
        }
    }
}

/// The standard grid coarsened to 4 mm pixels, in which a value tells its pixel apart.
Phantom CoarsePhantom() {
    Phantom ct = CtPhantom();
    ct.columns = 40;
    ct.rows = 30;
    ct.slices = 3;
    ct.spacing = {4, 4, 4};
    ct.CenterOn({});
    ct.value = [](const Voxel& v) { return (37 * v.i + 101 * v.j) % 1000; };
    return ct;
}

/// A number of the caption after `label`, or NaN where there is none.
double Figure(const std::string& caption, const std::string& label) {
    std::smatch match;
    const std::regex number(label + ": (-?[0-9]+\\.[0-9]+)");
    // NaN equals nothing and is near nothing, so a figure missing from the caption fails the
    // comparison instead of passing unnoticed.
    return std::regex_search(caption, match, number) ? std::stod(match[1]) : NAN;
}

// Draws circles and polygons in turn and measures them a second time with a plain loop over the
// whole grid. The fixed seed repeats the same sequence of random numbers on each run, and the
// ranges start at -1 so that shapes can reach over the edge of the image.
TEST_F(ROIMeasuring, AnAreaMeasuresThePixelsWhoseCentresLieInsideItsOutline) {
    const Phantom ct = CoarsePhantom();
    Start(ct);
    const CKeloSeries& series = *view.Object().GetSeries();
    // Leads from scanner space to millimetres along the image axes; the division by the spacing
    // further down turns these into pixel indices.
    const mv_math::Matrix toIndex = series.GetImageInScanner().Inverse();
    std::mt19937 random(2);
    std::uniform_real_distribution<double> column(-1, ct.columns), row(-1, ct.rows), radius(0.5, 6);
    for (int round = 0; round < 30; ++round) {
        KV_RemoveAllROI(view);
        if (round % 2) {
            // Named because both ends of the drag need the same centre.
            const double i = column(random), j = row(random);
            DragOut(KVEROICircle, At(i, j), At(i + radius(random), j));
        } else {
            // Gives 3 to 7 corners at random places, so sides may cross one another and the
            // even-odd rule matters.
            std::vector<Point> corners(3 + round % 5);
            for (Point& corner : corners) corner = At(column(random), row(random));
            ClickOut(KVEROIPolygonClosed, corners);
        }
        // The outline as the view draws it, in continuous pixel indices.
        const std::vector<double> ring =
            OutlineOf(*CROIManager::GetInstance()->GetAllROIs().at(0), *Pane().GetViewAgency());
        std::vector<Vec3> outline;
        // The ring is a flat list of x, y, z triples, and the condition ignores an incomplete one
        // at the end.
        for (std::size_t n = 0; n + 2 < ring.size(); n += 3) {
            const Vec3 index = toIndex.TransformPoint({ring[n], ring[n + 1], ring[n + 2]});
            outline.push_back({index.x / ct.spacing.x, index.y / ct.spacing.y});
        }
        // Even-odd along growing columns: in on a left or top edge, out on a right or bottom one.
        double sum = 0, count = 0, low = INFINITY, high = -INFINITY;
        for (int j = 0; j < ct.rows; ++j) {
            for (int i = 0; i < ct.columns; ++i) {
                bool inside = false;
                for (std::size_t n = 0, last = outline.size() - 1; n < outline.size(); last = n++) {
                    const Vec3 a = outline[n], b = outline[last];
                    // Counts the sides that cross this row to the right of the pixel. Sides along
                    // the row fail the first test, so the division never meets a zero. For a box
                    // from column 2 to 5, pixel 2 passes one side and is in, while pixel 5 passes
                    // none and is out.
                    if ((a.y > j) != (b.y > j) && a.x + (j - a.y) * (b.x - a.x) / (b.y - a.y) > i)
                        inside = !inside;
                }
                if (!inside) continue;
                const double value = ct.value({i, j, 0, {}});
                sum += value;
                ++count;
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
        const std::vector<std::string> captions = view.Captions();
        ASSERT_THAT(captions, SizeIs(1)) << round;
        // With no centre inside there is nothing to average and low and high are still infinite,
        // so the caption must begin with the area.
        if (count == 0) {
            EXPECT_THAT(captions[0], testing::StartsWith("Area:")) << round;
            continue;
        }
        // Exact, because the values are whole numbers. The mean below may differ by half of its
        // last printed digit, 0.005.
        EXPECT_EQ(Figure(captions[0], "Sum"), sum) << round << " " << captions[0];
        EXPECT_NEAR(Figure(captions[0], "Mean"), sum / count, 0.005 + 1e-9) << round << " " << captions[0];
        EXPECT_EQ(Figure(captions[0], "Min"), low) << round;
        EXPECT_EQ(Figure(captions[0], "Max"), high) << round;
    }
}

TEST_F(ROIMeasuring, AnAreaOfOnePixelShowsItsValueAndOneOfNoneShowsNoValues) {
    Start(CoarsePhantom());
    // Pixel (10, 12) holds 37 x 10 + 101 x 12 - 1000 = 582.
    DragOut(KVEROIRect, At(9.7, 11.8), At(10.3, 12.2));
    // Lies between four centres, so no pixel is inside. Its sides of 0.6 x 4 = 2.4 mm enclose 0.06
    // cm2, which prints as 0.0.
    DragOut(KVEROIRect, At(20.2, 5.2), At(20.8, 5.8));
    EXPECT_THAT(view.Captions(),
                ElementsAre(testing::StartsWith("StdDev: 0.00 (Hu) Mean: 582.00 (Hu) Sum: 582.00 (Hu)\n"
                                                "Min: 582.00 (Hu) Max: 582.00 (Hu)\n"),
                            testing::StartsWith("Area: 0.0 cm2")));
}

TEST_F(ROIMeasuring, AFusedImageThatHasNoPixelInsideShowsNoValuesForIt) {
    Phantom pet = PetPhantom();
    pet.spacing = {4, 4, 4};
    pet.origin = {-30, -30, 0};
    Start();
    KV_SetFusionSeries(view, Load(pet));
    KV_SetSliceIndex(view, 4);
    // Between the PET centres at x -14 and -10 and y -18 and -14, over four CT centres; then over one PET
    // centre.
    DragOut(KVEROIRect, At(18.6, 6.6), At(20.4, 8.4));
    EXPECT_THAT(view.Captions(), ElementsAre(AllOf(HasMean("419.50 (Hu)"), Not(HasSubstr("g/ml")))));
    KV_RemoveAllROI(view);
    // Now x runs from -15 to -12 and y from -19 to -16, around the one PET centre at (-14, -18),
    // so the deviation is 0.00 and minimum, mean and maximum agree.
    DragOut(KVEROIRect, At(16.5, 4.5), At(19.5, 7.5));
    EXPECT_THAT(
        view.Captions(),
        ElementsAre(HasSubstr("StdDev: 0.00 (g/ml) Mean: 1.38 (g/ml)\nMin: 1.38 (g/ml) Max: 1.38 (g/ml)\n")));
}

// The enlarged grid of 128 by 80 leaves room for a circle 60 mm wide, and the constant value keeps
// the mean independent of which pixels are inside.
TEST_F(ROIMeasuring, ACircleAndAnEllipseKeepGrowingFromTheirFirstThreePixels) {
    Phantom ct = CtPhantom();
    ct.columns = 128;
    ct.rows = 80;
    ct.value = [](const Voxel&) { return 100; };
    Start(ct);
    SetPixelsPerMillimetre(3);
    const auto draw = [&](KVE_ROIType tool, Point from, Point to) {
        KV_RemoveAllROI(view);
        KV_CreateROI(view, tool);
        view.MoveTo(from);
        view.Press();
        // A distance of 2.8 pixels, just under the three that start a shape, so nothing may be
        // drawn yet.
        view.MoveTo({from.x + 2, from.y + 2});
        EXPECT_EQ(Drawn().area, 0);
        view.MoveTo({from.x + 3, from.y});
        view.MoveTo(to);
        // During the drag there is no caption; the figures appear on release.
        EXPECT_THAT(view.Captions(), IsEmpty());
        view.Release();
        return view.Captions();
    };
    // The radius is 90 / 3 = 30 mm, so the area is 28.27 cm2 and the outline 18.85 cm. The caption
    // cuts off further digits and does not round, hence 28.2 and 18.8.
    EXPECT_THAT(
        draw(KVEROICircle, {160, 120}, {250, 120}),
        ElementsAre(AllOf(HasMean("100.00"), HasSubstr("Area: 28.2 cm2 Length: 18.8 cm (W:6.0cm,H:6.0cm)"))));
    // Half axes of 30 and 10 mm: 942.5 mm2, and 133.6 mm around.
    EXPECT_THAT(draw(KVEROIEllipse, {250, 150}, {70, 90}),
                ElementsAre(HasSubstr("Area: 9.4 cm2 Length: 13.3 cm (W:6.0cm,H:2.0cm)")));
}

TEST_F(ROIMeasuring, LengthsAreMillimetresAcrossThickSlices) {
    Phantom ct = RampPhantom();
    ct.spacing = {0.5, 0.5, 2.5};
    Start(ct);
    KV_SetViewOrientation(view, KVESagittal);
    SetPixelsPerMillimetre(4);
    // Ten slices of 2.5 mm make 25 mm. Taking the pixel spacing of 0.5 mm for that direction would
    // give 5 mm.
    ClickOut(KVEROILength, {At(32, 24, 3.05), At(32, 24, 13.05)});
    EXPECT_THAT(view.Captions(), ElementsAre("Length:25.0 mm"));
}

// Both shapes are drawn on one image and edited while another, 15 slices away, is shown. If the
// edited vertex took the depth of the new image, the distance between the slices would enter the
// lengths and they would exceed 40 and 50 mm.
TEST_F(ROIMeasuring, AShapeEditedOnAnotherImageOfASingleSliceViewGainsNoDepth) {
    const MED_STRUCT_SERIES& series = *Load(RampPhantom());
    view = Show(RampPhantom(), KV_CreateSingleSliceView, kSize);
    ClickOut(KVEROILength, {At(10, 10), At(30, 10)});
    ClickOut(KVEROIPolygon, {At(10, 25), At(50, 25)});

    // Borrows the image and its pixels from the loaded series, which therefore has to outlive its
    // use in the view.
    MED_STRUCT_SERIES far{.images = &series.images[15], .count = 1, .pixel = series.images[15].pixel};
    KV_SetSeries(view, &far);
    view.Drag(At(30, 10), At(50, 10));
    // Pulls a new vertex out of the middle of the side: two legs of 20 columns by 15 rows, 25 mm
    // each.
    view.Drag(At(30, 25), At(30, 40));
    EXPECT_THAT(view.Captions(), ElementsAre("Length:40.0 mm", "Length:50.0 mm"));
}

TEST_F(ROIMeasuring, AnAngleShowsFromItsSecondClick) {
    Start();
    ClickOut(KVEROIAngle, {At(10, 40)});
    view.MoveTo(At(30, 40));
    EXPECT_THAT(view.Captions(), IsEmpty());
    view.Click(At(50, 40));
    // The third point still coincides with the second, so the two legs enclose no angle.
    EXPECT_THAT(view.Captions(), ElementsAre("Angle :0.0 Degree"));
    view.Click(At(50, 10));
    // The angle is complete after three clicks, so this move must not change it. Its apex is the
    // first click, and atan(30 / 40) = 36.87 degrees is cut to 36.8.
    view.MoveTo(At(5, 5));
    EXPECT_THAT(view.Captions(), ElementsAre("Angle :36.8 Degree"));
}

TEST_F(ROIMeasuring, AnOpenPolygonAndItsCopyHaveOneLengthAndAClosedOneHasAnArea) {
    Start();
    const std::vector triangle{At(10, 40), At(50, 40), At(50, 10)};
    ClickOut(KVEROIPolygon, triangle);
    KV_CopySelectedROI(view);
    // Two legs of 40 and 30 mm. The closed triangle below adds the side of 50 mm, which gives 12.0
    // cm around, and encloses 40 x 30 / 2 = 600 mm2.
    EXPECT_THAT(view.Captions(), ElementsAre("Length:70.0 mm", "Length:70.0 mm"));

    KV_RemoveAllROI(view);
    ClickOut(KVEROIPolygonClosed, {At(10, 40), At(50, 40)});
    EXPECT_EQ(Drawn().area, 0) << "two corners enclose nothing";
    ClickOut(KVEROIPolygonClosed, triangle);
    EXPECT_THAT(view.Captions(), ElementsAre(HasSubstr("Area: 6.0 cm2 Length: 12.0 cm (W:4.0cm,H:3.0cm)")));
}

TEST_F(ROIMeasuring, APointKeepsItsSampleWhenZoomedOutAndReadsNothingOutsideTheImage) {
    Start();
    KV_SetSliceIndex(view, 2);
    ClickOut(KVEROIPoint, {At(21, 20)});
    EXPECT_THAT(view.Captions(), ElementsAre("HU: 221"));

    // One screen pixel now covers 2.5 mm, so a sample taken again from the rounded screen position
    // could come from another column than 21.
    SetPixelsPerMillimetre(0.4);
    // Leaves the slice and returns, so that the caption is read at the new zoom.
    KV_SetSliceIndex(view, 3);
    KV_SetSliceIndex(view, 2);
    // The image is about 26 pixels wide here and lies in the middle of the pane, so this click
    // falls outside it and may add no caption.
    view.Click({10, 10});
    EXPECT_THAT(view.Captions(), ElementsAre("HU: 221"));
}

// Without pixels inside, the captions still give the geometry. A flat rectangle of 40 mm measures
// 8.0 cm around, since both long sides count, and the flat ellipse of 10 mm likewise gives 2.0 cm.
TEST_F(ROIMeasuring, FlatShapesAndShapesOffTheImageHaveNoValues) {
    Start();
    DragOut(KVEROIRect, At(10, 20), At(50, 20));
    DragOut(KVEROIEllipse, At(5, 30), At(5, 40));
    SetPixelsPerMillimetre(1);
    // At one pixel to the millimetre the image fills roughly columns 128 to 192 of the pane, so
    // this rectangle is well to the left of it.
    DragOut(KVEROIRect, {10, 200}, {30, 210});
    EXPECT_THAT(view.Captions(), ElementsAre("Area: 0.0 cm2 Length: 8.0 cm (W:4.0cm,H:0.0cm)",
                                             "Area: 0.0 cm2 Length: 2.0 cm (W:0.0cm,H:1.0cm)",
                                             "Area: 2.0 cm2 Length: 6.0 cm (W:2.0cm,H:1.0cm)"));
}

TEST_F(ROIMeasuring, AVolumeRenderingHasNoValuesToRead) {
    view = Show(RampPhantom(), KV_CreateSingleVRView, kSize);
    DragOut(KVEROIRect, {140, 100}, {180, 140});
    ClickOut(KVEROIPoint, {{120, 120}});
    // The shapes themselves must be drawn, otherwise the lack of captions would prove nothing.
    EXPECT_GT(Drawn().area, 0);
    EXPECT_THAT(view.Captions(), IsEmpty());
}

TEST_F(ROIMeasuring, AFusedViewGivesBothMeansEachFromItsOwnGrid) {
    Phantom pet = PetPhantom();
    pet.columns = pet.rows = 16;
    pet.slices = 10;
    pet.spacing = {4, 4, 4};
    pet.origin = {-30, -30, 0};
    // Patient x 6 to 26 and y -18 to -2, which is CT columns 37.5 to 57.5 and rows 5.5 to 21.5.
    pet.value = [](const Voxel& v) { return v.i >= 9 && v.i <= 14 && v.j >= 3 && v.j <= 7 ? 20000 : 5000; };
    Start();
    KV_SetFusionSeries(view, Load(pet));
    KV_SetSliceIndex(view, 4);
    DragOut(KVEROIRect, At(40, 8), At(56, 20));
    // CT columns 40 to 55 average 47.5, and slice 4 adds 400. On the PET the same 20000 reads as
    // 5.53 g/ml here and as 20.00 kBq/ml after the change of unit.
    EXPECT_THAT(view.Captions(),
                ElementsAre(AllOf(HasMean("447.50 (Hu)"), HasSubstr("Mean: 5.53 (g/ml)\n"))));

    KV_SetFusionPixelUnit(view, KVEPixelUnitKBqcc);
    EXPECT_THAT(view.Captions(), ElementsAre(AllOf(HasMean("447.50 (Hu)"), HasMean("20.00 (kBq/ml)"))));
}

TEST_F(ROIMeasuring, CaptionsFollowTheUnitAlsoWhileHiddenOrOnAnotherSlice) {
    Start(PetPhantom());
    DragOut(KVEROICircle, At(20, 30), At(28, 30));
    EXPECT_THAT(view.Captions(), ElementsAre(HasSubstr("Max: 1.38 (g/ml)")));

    KV_HideROI(view);
    // Changed while the ROI is hidden: the stored 5000 reads 1.38 g/ml before and must read 5.00
    // kBq/ml once shown again.
    KV_SetPixelUnit(view, KVEPixelUnitKBqcc);
    KV_ShowROI(view);
    EXPECT_THAT(view.Captions(), ElementsAre(HasSubstr("Max: 5.00 (kBq/ml)")));

    KV_SetSliceIndex(view, 1);
    // Changed while another slice is shown, so the caption has to be renewed by the time its own
    // slice returns.
    KV_SetPixelUnit(view, KVEPixelUnitBase);
    KV_SetSliceIndex(view, 0);
    EXPECT_THAT(view.Captions(),
                ElementsAre(HasSubstr("Max: 5000.00\n")));  // stored values of PET have no unit
}

TEST_F(ROIMeasuring, StoredValuesAreCalledHuOnlyOnCT) {
    const std::pair<Phantom, bool> cases[] = {
        {CtPhantom(), true}, {MrPhantom(), false}, {NmPhantom(), false}, {PetPhantom(), false}};
    for (const auto& [phantom, isCT] : cases) {
        Start(phantom);
        KV_SetPixelUnit(view, KVEPixelUnitBase);
        KV_SetSliceIndex(view, 5);  // the standard phantom's first slice is 0 outside its block
        DragOut(KVEROIRect, At(2, 2, 5), At(10, 10, 5));
        // Makes sure that there are values at all, since an empty caption would also lack the Hu
        // that the next line looks for.
        EXPECT_THAT(view.Captions(), ElementsAre(HasSubstr("Mean: "))) << phantom.modality;
        EXPECT_EQ(view.Captions().at(0).find("(Hu)") != std::string::npos, isCT) << phantom.modality;
    }
}

TEST_F(ROIMeasuring, APETUnitThatTheViewKeptDoesNotApplyToACT) {
    Start(PetPhantom());
    KV_SetPixelUnit(view, KVEPixelUnitKBqcc);
    // The view still has its PET unit when the CT arrives. The CT must read in Hu as if that unit
    // had never been set.
    KV_SetSeries(view, Load(RampPhantom()));
    ClickOut(KVEROIPoint, {At(55, 45)});
    DragOut(KVEROIRect, At(10, 20), At(50, 40));
    EXPECT_THAT(view.Captions(), ElementsAre("HU: 55", kRectangleCaption));

    // With CT as the fused image too, neither set of values may take over a PET unit such as g/ml
    // or kBq/ml.
    KV_SetFusionSeries(view, Load(RampPhantom()));
    EXPECT_THAT(view.Captions().at(1), Not(HasSubstr("ml")));
}

TEST_F(ROIMeasuring, CaptionsFollowCouchRemovalInAComposite) {
    // In the foam of the couch, rows 39 to 41.
    view = Show(CouchPhantom(Couch::Slab), KV_CreateBrowser, kSize);
    KV_SetLayout(view, KVEBrowser1x1);
    // The captions belong to the pane inside the composite, so they are read from there and not
    // from the outer view.
    const COpensView& pane = *dynamic_cast<CKeloViewMulti&>(view.Object()).Panes().at(0)->GetRenderView();
    DragOut(KVEROIRect, {140, 199}, {180, 206});
    ClickOut(KVEROI3DSphere, {{110, 202}});
    // Fixes the state before the removal: the foam reads -950 and the sphere holds no -1024, so
    // both captions have to change afterwards.
    ASSERT_THAT(pane.GetShownCaptions(), ElementsAre(HasMean("-950.00"), Not(HasSubstr("Min: -1024"))));

    KV_EliminateBedplate(view);
    EXPECT_THAT(pane.GetShownCaptions(), ElementsAre(HasMean("-1024.00"), HasSubstr("Min: -1024")));
}

TEST_F(ROIMeasuring, CaptionsFollowACameraThatTiltsThePlane) {
    Start();
    KV_SetSliceIndex(view, 10);
    ClickOut(KVEROIPoint, {At(55, 24, 10)});
    KVS_Status_CameraProperty camera = view.Camera();
    // Moves the camera sideways by half its distance from the focal point, which tilts the view by
    // atan(0.5), about 27 degrees.
    camera.position[0] -= (camera.focalPoint[1] - camera.position[1]) / 2;
    KV_SetCamera(view, &camera);
    const std::vector<std::string> tilted = view.Captions();
    KV_ShowROI(view);
    // Showing the ROIs again must change nothing, which means that the captions were already up to
    // date after the camera moved.
    EXPECT_EQ(view.Captions(), tilted);
    // The point is far from the middle of the image, so the tilted plane meets another slice there
    // and the value is no longer 55 + 1000.
    EXPECT_THAT(tilted, ElementsAre(testing::Ne("HU: 1055")));
}

TEST_F(ROIMeasuring, CaptionsFollowTheSlab) {
    Start();
    KV_SetSliceIndex(view, 5);
    DragOut(KVEROIRect, At(10, 20), At(50, 40));
    // Slice 5 alone would give 529.50. The slab takes in slices 4 to 6 and starts out showing the
    // largest value, from slice 6; the minimum comes from slice 4.
    Pane().SetSlabThickness(6);
    EXPECT_THAT(view.Captions(), ElementsAre(HasMean("629.50")));
    Pane().SetSlabStatisticMode(SlabMode::Minimum);
    EXPECT_THAT(view.Captions(), ElementsAre(HasMean("429.50")));
}

}  // namespace
