// The window and colours that a series starts with, and how a change of window is reported.
#include <gmock/gmock.h>

#include <cmath>

#include "support/view_fixture.h"
#include "views/view_base.h"

namespace {

using namespace support;
using ImageWindow = ViewTest;

// Slices are visited in order, as each step relies on the window left by the one before: images 0,
// 2 and 3 before the drag, 4 and 5 after it.
TEST_F(ImageWindow, EachMRImageBringsItsOwnWindowUntilTheUserDragsOne) {
    MED_STRUCT_SERIES* series = Load(MrPhantom());
    for (int k = 0; k < series->count; ++k) {
        // The fractions show that the reported window is cut, not rounded: image 0 has width 399.9
        // and reports 399, image 4 has centre 402.8 and reports 402. Width 0 stands for an image
        // without a window.
        series->images[k].header.windowWidth = k == 3 ? 0 : 399.9f + k;
        series->images[k].header.windowCenter = 100.7f * k;
    }
    View view = Open();
    KV_SetSeries(view, series);
    EXPECT_EQ(view.WindowLevel(), std::pair(399, 0));
    EXPECT_THAT(view.Statuses(KVE_Status_WWWL), testing::SizeIs(1));
    KV_SetSliceIndex(view, 2);
    EXPECT_EQ(view.WindowLevel(), std::pair(401, 201));
    KV_MoveToNextSlice(view);
    EXPECT_EQ(view.WindowLevel(), std::pair(401, 201)) << "an image without a window keeps the last";

    KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionWWWL);
    view.Drag({100, 100}, {109, 100});
    KV_MoveToNextSlice(view);
    // Nine pixels to the right widen 401 to 410. Image 4 has its own window, 403 and 402, but the
    // dragged one outlasts the change of slice.
    EXPECT_EQ(view.WindowLevel(), std::pair(410, 201));

    // Drops the dragged window for that of the current image, and the images that follow bring
    // their own again.
    KV_SetDefaultWWWL(view);
    EXPECT_EQ(view.WindowLevel(), std::pair(403, 402));
    KV_MoveToNextSlice(view);
    EXPECT_EQ(view.WindowLevel(), std::pair(404, 503));
}

TEST_F(ImageWindow, APETWindowIsReportedAsARangeInTheViewsUnit) {
    View view = Show(PetPhantom());
    const auto lastReport = [&] {
        const std::vector<Status> reports = view.Statuses(KVE_Status_WWWL);
        // With no report yet, size() - 1 wraps round to a huge index and at() throws, so a missing
        // report fails the test instead of reading past the end.
        return reports.at(reports.size() - 1).As<KVS_Status_WWWL>();
    };
    KV_SetWWWL(view, 4000, 3000);
    EXPECT_EQ(lastReport().doseRangeKind, KVEDoseRangeMain);
    EXPECT_EQ(lastReport().unit, KVEPixelUnitSUVbw);
    // The top of the window is 3000 + 4000 / 2 = 5000 Bq/ml. At about 3619 Bq/ml per SUV that
    // makes 1.3817.
    EXPECT_NEAR(lastReport().doseHigh, 1.38168, 1e-4);

    KV_SetPixelUnit(view, KVEPixelUnitKBqcc);
    // A change of unit is reported too, though the window stays: 1000 to 5000 Bq/ml reads as 1 to
    // 5 kBq/ml.
    EXPECT_EQ(std::pair(lastReport().doseLow, lastReport().doseHigh), std::pair(1.0f, 5.0f));

    KV_SetSeries(view, Load(CtPhantom()));
    EXPECT_EQ(lastReport().doseRangeKind, KVEDoseRangeNone);
}

// Each pixel of the drag is a move of its own, so an error from rounding single steps would add up
// over the twenty steps out and twenty back.
TEST_F(ImageWindow, SlowDragsThereAndBackReturnToTheWindowTheyLeft) {
    // 370 MBq of F-18 (half life 6586.2 s) an hour before the scan, in 70 kg.
    const double kBqmlPerSuv = 370e6 * std::exp2(-3600 / 6586.2) / 70'000;
    Phantom suvs = PetPhantom();
    suvs.value = [](const Voxel& v) { return InBlock(v.i, v.j) ? 5.5 : 1.4; };
    suvs.slope = 1e-4;
    suvs.tags.Set(tags::Units, "GML").Set(tags::WindowWidth, 2).Set(tags::WindowCenter, 1);
    // A step on PET moves the top of the range by 0.1 of the unit; on NM it widens the window by 0.1.
    const struct {
        const char* name;
        Phantom phantom;
        Point step;
        // On PET the bottom of the range stays put, so the width grows by as much as the top
        // moves: 0.1 SUV is about 362 Bq/ml.
        double stepWidth;  ///< In stored values.
    } cases[] = {
        {"PET in Bq/ml", PetPhantom(), {1, 0}, 0.1 * kBqmlPerSuv},
        {"PET stored as SUVs", suvs, {1, 0}, 0.1},
        {"NM", NmPhantom(), {0, -1}, 0.1},
    };
    for (const auto& [name, phantom, step, stepWidth] : cases) {
        View view = Show(phantom);
        KV_SetPETDoseRange(view, 0, 2.5);  // on NM a share of its range
        KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionWWWL);
        // Reads the window as doubles from the view object, since whole numbers would hide steps
        // of 0.1 on a window only 2.5 wide.
        const auto window = [&] {
            std::pair<double, double> exact;
            view.Object().GetWWWL(exact.first, exact.second);
            return exact;
        };
        const std::pair<double, double> start = window();
        const Picture before = view.Capture();
        Point at{100, 100};
        view.MoveTo(at);
        view.Press();
        for (int n = 0; n < 20; ++n) view.MoveTo(at = {at.x + step.x, at.y + step.y});
        // For PET in Bq/ml the width goes from about 9047 by 20 * 362 to about 16285. The
        // tolerance is a millionth of the starting width, as the three cases differ widely in
        // scale.
        EXPECT_NEAR(window().first, start.first + 20 * stepWidth, 1e-6 * start.first) << name;
        for (int n = 0; n < 20; ++n) view.MoveTo(at = {at.x - step.x, at.y - step.y});
        view.Release();
        EXPECT_NEAR(window().first, start.first, 1e-6 * start.first) << name;
        // The centre is also measured against the width, which suits a shift of the window
        // whatever the centre's own value.
        EXPECT_NEAR(window().second, start.second, 1e-6 * start.first) << name;
        EXPECT_EQ(view.Capture(), before) << name;
    }
}

TEST_F(ImageWindow, OfTheFusionWindowTheHostHearsOnlyWhenItIsDragged) {
    View view = Show(CtPhantom());
    KV_SetFusionSeries(view, Load(PetPhantom()));
    KV_SetFusionWWWL(view, 5000, 2500);
    // Setting the fusion window by a call is silent, which also leaves the list empty for the
    // count after the drag.
    EXPECT_THAT(view.Statuses(KVE_Status_WWWL), testing::IsEmpty());

    KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionWWWL);
    view.Drag({100, 100}, {110, 100});
    ASSERT_THAT(view.Statuses(KVE_Status_WWWL), testing::SizeIs(1));
    const auto report = view.Statuses(KVE_Status_WWWL)[0].As<KVS_Status_WWWL>();
    EXPECT_EQ(report.doseRangeKind, KVEDoseRangeFusion);
    // The call set 0 to 5000 Bq/ml, so the top starts at 1.38168 SUV, and ten pixels at 0.1 each
    // bring it to 2.38168.
    EXPECT_NEAR(report.doseHigh, 1.38168 + 10 * 0.1, 1e-3);
    // The drag went to the fusion window alone, and the CT underneath keeps its own.
    EXPECT_EQ(view.WindowLevel(), std::pair(1000, 500));
}

TEST_F(ImageWindow, TheSettingsChooseTheColoursByModalityAndTheFirstSlice) {
    UseSettings("[General]\nLookupTable_PET=1\nDefaultImagePositionFouseOrigin=true\n");
    constexpr Size kWide{300, 192};
    // The same corner pixel is white for PET and black for the CT below, under the same settings,
    // so the PET entry does not reach other modalities.
    EXPECT_EQ(Show(PetPhantom(), KV_CreateView2, kWide).Capture().Grey(2, 2), 255);

    Phantom ct = CtPhantom();
    // With slices 2 mm apart, slice 7 lies at -14 + 7 * 2 = 0, the origin that the view has to
    // open on.
    ct.origin.z = -14;
    const View view = Show(ct, KV_CreateView2, kWide);
    EXPECT_EQ(view.Capture().Grey(2, 2), 0);
    EXPECT_EQ(view.SliceIndex(), 7);
}

TEST_F(ImageWindow, TheSettingsChooseTheRulerAndTheColourBar) {
    for (Creator create : {KV_CreateView2, KV_CreateSingleSliceView}) {
        // Clears what the previous round set, or the view meant to get its ruler and bar by calls
        // would already start with them.
        UseSettings("");
        const View byCall = Show(CtPhantom(), create);
        KV_ShowRuler(byCall, true);
        KV_ShowGreyBar(byCall, true);
        UseSettings("[General]\nRularVisible=true\nGreyBarVisible=true\n");
        EXPECT_EQ(Show(CtPhantom(), create).Capture(), byCall.Capture());
    }
}

}  // namespace
