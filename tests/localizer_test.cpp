// What the host sets on a localizer, what it reads back, and what is drawn.
#include <limits>

#include "keelbase/text.h"
#include "localizer_fixture.h"

namespace {

using namespace support;
using testing::AnyOf;
using testing::ElementsAre;
using Flags = KVS_LOCATION_SERIESSTATUS;

/// The first and the last column and row that a blob touches.
std::array<int, 4> Box(const Blob& blob) {
    // `right` and `bottom` lie one past the blob.
    return {blob.bounds.left, blob.bounds.right - 1, blob.bounds.top, blob.bounds.bottom - 1};
}

/// The rows in which a column of the picture has that colour.
std::vector<int> RowsOf(const Picture& picture, int column, Rgb color) {
    std::vector<int> rows;
    for (int row = 0; row < picture.height; ++row) {
        if (Near(color, 120)(picture.At(column, row))) rows.push_back(row);
    }
    return rows;
}

TEST_F(Localizer, AFrontalRangeIsOutlinedWhereItsNumbersSay) {
    ShowScout();
    Add(FrontalCT());
    const Picture picture = view.Capture();
    // A pixel is 1 mm, the table's 0 lies at row 100 and the centre at column 256: a width of 300
    // gives columns 106 to 406, and a length of 200 gives rows 100 to 300. Column 180 misses the
    // central line and the direction icon, so only the two ends cross it.
    EXPECT_THAT(Box(Find(kLocatorColor)), ElementsAre(106, 406, 100, 300));
    EXPECT_THAT(RowsOf(picture, 180, kLocatorColor), ElementsAre(100, 300));
    EXPECT_NEAR(Find(kCaptionColor).bounds.left, 106, 3);
    EXPECT_NEAR(Find(kCaptionColor).bounds.bottom, 95, 4);
    EXPECT_EQ(Range::Of(Param()), (Range{0, 200, 300}));
    EXPECT_EQ(Param().reconInterval, 2.5);

    KVS_LOCATION_PARAM fromTheFeet = FrontalCT();
    // From the feet the position names the lower end, so -200 outlines the same rows. A frontal
    // range takes the 50 of centerX, but its centerY and tilt read back as 0.
    fromTheFeet.position = -200;
    fromTheFeet.scanningDirection = false;
    fromTheFeet.centerX = 50;
    fromTheFeet.centerY = 7;
    fromTheFeet.tiltAngle = 20;
    KV_SetLocationSeriesParam(view, "CT", fromTheFeet);
    EXPECT_THAT(Box(Find(kLocatorColor)), ElementsAre(156, 456, 100, 300));
    EXPECT_EQ(Range::Of(Param()), (Range{-200, 200, 300, 50}));

    // Reversing moves the position to the other end, -200 + 200 = 0, and leaves the outline alone.
    EXPECT_EQ(KV_ReverseLocationSeries(view, "CT"), 1);
    EXPECT_THAT(Box(Find(kLocatorColor)), ElementsAre(156, 456, 100, 300));
    EXPECT_EQ(Range::Of(Param()), (Range{0, 200, 300, 50}));
    EXPECT_TRUE(Param().scanningDirection);
}

TEST_F(Localizer, ALateralRangeAndTheScanningLineShareTheirTilt) {
    ShowScout(ScoutView::Lateral);
    Add(LateralCT());
    // At 100 columns from the centre, 10° shift an end by 100 tan 10° = 17.6 rows, so the box runs
    // from 100 - 17.6 to 200 + 17.6. Columns 159 and 353 lie just inside the sides, 97 from the
    // centre, where the shift is 17.1.
    EXPECT_THAT(Box(Find(kLocatorColor)), ElementsAre(156, 356, AnyOf(82, 83), AnyOf(217, 218)));
    const Picture outline = view.Capture();
    EXPECT_THAT(RowsOf(outline, 159, kLocatorColor), ElementsAre(83, 183));
    EXPECT_THAT(RowsOf(outline, 353, kLocatorColor), ElementsAre(117, 217));
    EXPECT_EQ(Range::Of(Param()), (Range{0, 100, 200, 0, 0, 10}));

    KV_SetScanningSeriesPos(view, 0, 10);
    EXPECT_THAT(RowsOf(view.Capture(), 159, kScanningLineColor), ElementsAre(83));
    EXPECT_THAT(RowsOf(view.Capture(), 353, kScanningLineColor), ElementsAre(117));

    KVS_LOCATION_PARAM raised = LateralCT();
    // The centre is now at column 226, so column 129 again lies 97 from it, and the opposite tilt
    // lowers this side from 100 to 117.
    raised.centerY = 30;  // up from the table is to the left
    raised.tiltAngle = -10;
    KV_SetLocationSeriesParam(view, "CT", raised);
    EXPECT_THAT(RowsOf(view.Capture(), 129, kLocatorColor), ElementsAre(117, 217));
    EXPECT_EQ(Range::Of(Param()), (Range{0, 100, 200, 0, 30, -10}));
}

TEST_F(Localizer, TheScanningLineCrossesAScoutWhoseRowsRunAlongTheTable) {
    Phantom lying = Scout(ScoutView::Lateral);
    // With the axes swapped, the columns follow the table, so -50 is column 150 and the line runs
    // from top to bottom.
    std::swap(lying.rowDirection, lying.columnDirection);
    KV_SetSeries(view, Load(lying));
    KV_SetScanningSeriesPos(view, -50, 0);
    EXPECT_THAT(Box(Find(kScanningLineColor)), ElementsAre(150, 150, 0, 511));
}

TEST_F(Localizer, PositionsAreTheTablesHoweverThePatientLies) {
    Phantom feetFirst = Scout();
    feetFirst.patientPosition = "FFS";  // The head, at the top of the image, is now at the smaller Y.
    KV_SetSeries(view, Load(feetFirst));
    KVS_LOCATION_PARAM param = FrontalCT();
    // Positions grow downwards here: 0 is row 100 and 200 is row 300, the end that the position
    // names. Larger X is to the left, so the centre is at 256 - 50 = 206. Pulling the lower end 10
    // rows down adds 10 to both position and length.
    param.position = 200;
    param.centerX = 50;
    Add(param);
    EXPECT_THAT(Box(Find(kLocatorColor)), ElementsAre(56, 356, 100, 300));
    view.Drag({200, 300}, {200, 310});
    EXPECT_EQ(Range::Of(Param()), (Range{210, 210, 300, 50}));
}

TEST_F(Localizer, EveryWayOfGivingAScoutSetsTheMirrorAndTheGuideLines) {
    UseSettings("[Locator]\nEnable ParamConvert=1\n");
    Scout().Write(folder / "scout");
    Phantom earlier = Scout(ScoutView::Lateral);
    earlier.origin.z = 700;
    const auto update = [&] { KV_UpdateLocatorImageData(view, Load(Scout())); };
    // The last way shows and clears another scout first, and nothing of that one may remain in the
    // mirror or the lines.
    const std::function<void()> ways[] = {
        update,
        [&] { ShowScout(); },
        [&] { KV_SetViewData(view, ToUtf16(folder / "scout").c_str()); },
        [&] { KV_SetSeries(view, Load(earlier)), KV_ClearLocalizer(view), update(); },
    };
    for (const auto& giveScout : ways) {
        SCOPED_TRACE(&giveScout - ways);
        giveScout();
        KVS_LOCATION_PARAM mirrored = FrontalCT();
        mirrored.position = 200;
        Add(mirrored);
        EXPECT_THAT(Box(Find(kLocatorColor)), ElementsAre(106, 406, 100, 300));
        // With the setting on, 200 is drawn where 0 is without it, yet it reads back as 200. The
        // scanning line is not mirrored: -50 is still row 150.
        EXPECT_EQ(Range::Of(Param()), (Range{200, 200, 300}));
        KV_SetScanningSeriesPos(view, -50, 0);
        EXPECT_THAT(Box(Find(kScanningLineColor)), ElementsAre(0, 511, 150, 150));
        KV_SetLocalizerOperateCommand(view, KVE_LOCATION_SHOW_CENTRALLINE, 0);
        EXPECT_THAT(Box(Find(kCentralLineColor)), ElementsAre(256, 256, 0, 511));

        // Puts a lateral scout of another origin in between, so that the next way cannot pass on
        // what this one set up.
        KV_SetSeries(view, Load(earlier));
        KV_ClearLocalizer(view);
        KV_UpdateLocatorImageData(view, nullptr);
    }
}

TEST_F(Localizer, TheGuideLinesComeAndGo) {
    EXPECT_EQ(KV_SetLocalizerOperateCommand(view, KVE_LOCATION_SHOW_CENTRALLINE, 0), 0);
    ShowScout();
    EXPECT_THAT(Box(Find(kScanningLineColor)), ElementsAre(0, 511, 0, 0));
    // Only the first call moves the line, to row 150, and its tilt does not show on a frontal
    // scout. The call with a tilt of 90 and the one without a valid number change nothing, nor
    // does the reconstruction position.
    KV_SetScanningSeriesPos(view, -50, 25);
    KV_SetScanningSeriesPos(view, -80, 90);
    KV_SetScanningSeriesPos(view, std::numeric_limits<float>::quiet_NaN(), 0);
    KV_SetReconstructionPos(view, -10, 10);
    EXPECT_THAT(Box(Find(kScanningLineColor)), ElementsAre(0, 511, 150, 150));
    KV_InitLocalizer(view, {0, false, /*showScanningLine=*/false});
    KV_SetScanningSeriesPos(view, -60, 0);
    EXPECT_EQ(Find(kScanningLineColor).area, 0);

    // 512 is a line one pixel wide over all rows. Showing it twice adds nothing, and command 3 is
    // accepted without changing it.
    for (auto [command, area] : {std::pair{1, 512}, {1, 512}, {3, 512}, {2, 0}, {1, 512}}) {
        EXPECT_EQ(KV_SetLocalizerOperateCommand(view, command, 0), 1);
        EXPECT_EQ(Find(kCentralLineColor).area, area) << command;
    }
    ShowScout(ScoutView::Lateral);
    EXPECT_THAT(Box(Find(kCentralLineColor)), ElementsAre(256, 256, 0, 511));

    // Also when there is no scanning line to clear.
    KV_ClearLocalizer(view);
    ShowScout();
    KV_SetLocalizerOperateCommand(view, KVE_LOCATION_SHOW_CENTRALLINE, 0);
    KV_ClearLocalizer(view);
    ShowScout();
    EXPECT_EQ(view.Screen().Find(Colored()).area, 0);
}

TEST_F(Localizer, BedsFollowTheRangeAndItsDirections) {
    ShowScout();
    Add(FrontalPET());
    const auto edges = [&](Rgb color = kLocatorColor) { return RowsOf(view.Screen(), 180, color); };
    // Beds of 80 that overlap by 20 start every 60 rows: 100 to 180, 160 to 240 and 220 to 300.
    EXPECT_THAT(edges(), ElementsAre(100, 160, 180, 220, 240, 300));
    EXPECT_THAT(view.Captions(), ElementsAre("1", "2", "3"));
    KV_SetPETBedHighLight(view, "PET", 0);
    EXPECT_THAT(edges(kBedHighlightColor), ElementsAre(100, 180));

    KVS_LOCATION_PARAM longer = Param("PET");
    // Three beds cover 200, so 210 needs a fourth, and together they reach 4 * 80 - 3 * 20 = 260,
    // to row 360. Rows 100 and 180 are missing below, because bed 0 has the highlight colour.
    longer.length = 210;
    KV_SetLocationSeriesParam(view, "PET", longer);
    EXPECT_THAT(edges(), ElementsAre(160, 220, 240, 280, 300, 360));
    // The range now starts at its lower end, 210 below 0, and bed 0 fills rows 230 to 310. The end
    // follows from the length of the range, not from the 260 that the beds cover.
    KV_ReverseLocationSeries(view, "PET");
    EXPECT_THAT(edges(kBedHighlightColor), ElementsAre(230, 310));

    EXPECT_EQ(KV_GetReverseLocationDirectionState(view, "PET"), 0);
    EXPECT_EQ(KV_ReverseLocationDirection(view, "PET"), 1);
    EXPECT_EQ(KV_GetReverseLocationDirectionState(view, "PET"), 1);
    EXPECT_THAT(view.Captions(), ElementsAre("4", "3", "2", "1"));
    // Beds count from 0, so 4 names none of the four. All eight edges are then in the plain
    // colour, from row 310 up to 50.
    KV_SetPETBedHighLight(view, "PET", 4);
    KV_ResetPETLocation(view, "PET");
    EXPECT_THAT(edges(), ElementsAre(50, 110, 130, 170, 190, 230, 250, 310));
    EXPECT_EQ(Range::Of(Param("PET")), (Range{-210, 210, 300}));
    EXPECT_EQ(std::tuple(Param("PET").locatorType, Param("PET").bedHeight, Param("PET").bedOverlap),
              std::tuple(2, 80, 20));
}

TEST_F(Localizer, RemovedAndHiddenLocatorsLeaveThePictureAsItWas) {
    UseShippedSettings();
    view = Show(Scout(), KV_CreateLocatorView, {512, 512});
    const Picture before = view.Capture();
    // The texts are coloured too, so a removal that also wiped them would fail the comparisons
    // below.
    ASSERT_GT(before.Crop({0, 5, 150, 60}).Find(Colored()).area, 100) << "the corner texts";

    const std::function<void(std::string)> ways[] = {
        [&](std::string key) { EXPECT_EQ(KV_RemoveLocationSeries(view, key), 1); },
        [&](std::string) { EXPECT_EQ(KV_RemoveAllLocationSeries(view), 1); },
        [&](std::string key) { SetStatus(key, &Flags::visible, false); },
    };
    for (const auto& takeAway : ways) {
        for (const KVS_LOCATION_PARAM& param : {FrontalCT(), FrontalPET()}) {
            Add(param);
            SetStatus(param.seriesID, &Flags::selected, true);
            EXPECT_NE(view.Capture(), before);
            takeAway(param.seriesID);
            EXPECT_EQ(view.Capture(), before);
        }
    }
}

TEST_F(Localizer, AStatusStaysWithItsLocatorAndShowsItsParts) {
    ShowScout();
    Add(FrontalCT());
    // The key says which locator is meant; the ID inside the status does not rename it. The
    // parameters do rename it below, and the state 7 must go along.
    KV_SetLocationSeriesStatus(view, "CT", {.seriesID = "other", .seriesState = 7, .selected = false});
    const int unselected = Find(kLocatorColor).area;
    EXPECT_EQ(KV_SetLocationSeriesParam(view, "CT", FrontalCT("Head")), 1);

    Flags status;
    EXPECT_EQ(KV_GetLocationSeriesStatus(view, "CT", status), 0);
    EXPECT_EQ(KV_GetLocationSeriesStatus(view, "Head", status), 1);
    EXPECT_EQ(std::pair(status.seriesID, status.seriesState), std::pair(std::string("Head"), 7));

    SetStatus("Head", &Flags::selected, true);
    // The marks of a selected range reach 4 pixels beyond the outline on each side.
    EXPECT_THAT(Box(Find(kLocatorColor)), ElementsAre(102, 410, 96, 304));
    SetStatus("Head", &Flags::selected, false);
    SetStatus("Head", &Flags::centralLineVisible, false);
    // The central line runs along the 200 rows of the range, so its going must cost more than 180
    // pixels.
    EXPECT_LT(Find(kLocatorColor).area, unselected - 180);
    SetStatus("Head", &Flags::directionIconVisible, false);
    EXPECT_THAT(RowsOf(view.Screen(), 256, kLocatorColor), ElementsAre(100, 300));
}

TEST_F(Localizer, AStyleIsDrawnAndReadBack) {
    ShowScout();
    for (const KVS_LOCATION_PARAM& param : {FrontalCT(), FrontalPET()}) {
        Add(param);
        const int smallCaption = Find(kCaptionColor).bounds.Height();
        ASSERT_GT(smallCaption, 5);
        const KVS_LOCATION_VIEWSTYLE style{{0, 1, 0}, 3, 0.5, 0, 30, {1, 0, 1}, {0, 0, 1}, true, 9};
        KV_SetLocationSeriesViewStyle(view, param.seriesID, style);
        const Picture picture = view.Screen();
        for (int row : {99, 100, 101}) EXPECT_TRUE(Near({0, 128, 0}, 3)(picture.At(180, row))) << row;
        EXPECT_NEAR(Find(kCaptionColor).bounds.Height(), 2 * smallCaption, 2);

        KVS_LOCATION_VIEWSTYLE read{};
        EXPECT_EQ(KV_GetLocationSeriesViewStyle(view, param.seriesID, read), 1);
        // For a range of type 1 the last colour is not kept and reads back as 0.
        EXPECT_THAT(read, testing::FieldsAre(ElementsAre(0, 1, 0), 3, 0.5, 0, 30, ElementsAre(1, 0, 1),
                                             ElementsAre(0, 0, param.locatorType == 1 ? 0 : 1), true, 9));
        KV_RemoveAllLocationSeries(view);
    }
}

TEST_F(Localizer, TheCaptionFollowsItsCorner) {
    ShowScout();
    Add(FrontalCT());
    const std::function<void()> changes[] = {
        [&] { KV_MoveView(view, 0, 0, 400, 300); },
        [&] {
            KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionMove);
            view.Drag({20, 20}, {60, 70});
        },
        [&] { KV_SetViewOrientation(view, KVECoronal); },
        [&] {
            view.Drag({20, 20}, {60, 70}), ShowScout();
        },
    };
    // The changes add up, and their order matters: the last one can pan only because the second
    // gave the left button the move tool.
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        const Point corner = view.PixelOf({-150, 0, 0});
        EXPECT_NEAR(Find(kCaptionColor).bounds.left, corner.x, 3);
        EXPECT_NEAR(Find(kCaptionColor).bounds.bottom, corner.y - 5, 4);
    }
}

TEST_F(Localizer, RefusesWhatItCannotDo) {
    EXPECT_EQ(KV_AddLocationSeries(view, FrontalCT()), 0);
    EXPECT_EQ(KV_RemoveAllLocationSeries(view), 0);
    EXPECT_EQ(KV_AddLocationSeries(Show(Scout()), FrontalCT()), 0);
    EXPECT_EQ(KV_AddLocationSeries(4711, FrontalCT()), 0);

    ShowScout();
    Add(FrontalCT());
    // Keys must match exactly, in case and in blanks. A refusal is 0, so the sum stays 0 only when
    // all five calls refuse.
    for (const char* key : {"", "ct", "CT "}) {
        KVS_LOCATION_PARAM param;
        EXPECT_EQ(KV_GetLocationSeriesParam(view, key, param) + KV_SetLocationSeriesParam(view, key, param) +
                      KV_RemoveLocationSeries(view, key) + KV_ReverseLocationSeries(view, key) +
                      KV_ReverseLocationDirection(view, key),
                  0);
    }
    using Limits = std::numeric_limits<float>;
    // Beds cannot be laid along such a length; the largest float is finite, but is refused as
    // well.
    for (float length : {Limits::quiet_NaN(), Limits::infinity(), Limits::max()}) {
        KVS_LOCATION_PARAM endless = FrontalPET();
        endless.length = length;
        EXPECT_EQ(KV_AddLocationSeries(view, endless), 0);
        EXPECT_EQ(KV_SetLocationSeriesParam(view, "CT", endless), 0);
    }
    // This range also has the key CT. The call returns 1, but the numbers read at the end are
    // still those of the first range.
    EXPECT_EQ(KV_AddLocationSeries(view, LateralCT()), 1);

    // Without a scout the removal is refused, but the parameters can still be read.
    KV_ClearViewData(view);
    EXPECT_EQ(KV_RemoveLocationSeries(view, "CT"), 0);
    EXPECT_EQ(Range::Of(Param()), (Range{0, 200, 300}));
}

TEST_F(Localizer, ANewViewDoesNotInheritTheRangesOfARemovedOne) {
    ShowScout();
    Add(FrontalCT());
    KV_RemoveView(view);
    view = Show(Scout(), KV_CreateLocatorView, {512, 512});
    KVS_LOCATION_PARAM param;
    EXPECT_EQ(KV_GetLocationSeriesParam(view, "CT", param), 0);
    EXPECT_EQ(Find(kLocatorColor).area, 0);
}

}  // namespace
