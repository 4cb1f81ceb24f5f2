// ROI groups of the dynamic PET browser, and their curves.
#include <span>

#include "annotation/roi_manager.h"
#include "dynamic_pet_fixture.h"
#include "windowing/input.h"

namespace {

using namespace support;
using testing::_;
using testing::DoubleNear;
using testing::Each;
using testing::FieldsAre;
using testing::Pointwise;
using testing::StrEq;

using Identity = KVS_Status_DynamicPETROIIdentify;
using Property = KVS_Status_DynamicPETROIProperty;
using Value = KVS_ROIStatisticsValue;

constexpr int kGreen = 0x00FF00;

class DynamicPETGroups : public DynamicPETTest {
protected:
    /// Over ten voxels by ten, in the selected pane.
    void Propagate(KVE_ROIType tool = KVEROIRect, int pane = 0) {
        // Voxel centres lie at 41.5, 45.5 and so on, four pixels apart. From 42 to 82 the first
        // inside is 45.5 and the last 81.5, which makes ten each way and 100 voxels in all.
        DragOut(tool, In(pane, 42, 42), In(pane, 82, 82));
        KV_ROIPropagate(view, true);
    }
    // Takes one field from each point of a group's curve. The record starts zeroed, so a key
    // without an answer gives an empty curve.
    std::vector<double> Curve(double Value::*field, int key = 0) {
        KVS_StatisticsData data{};
        KV_GetDynamicPETROIStatisticsData(view, {key}, data);
        std::vector<double> curve;
        for (const Value& value : std::span(data.values, data.valueCount)) curve.push_back(value.*field);
        return curve;
    }
    static auto Is(const std::vector<double>& curve) { return Pointwise(DoubleNear(1e-6), curve); }
    // Counts what the shared manager holds, whichever view or image it belongs to.
    static size_t StoredROIs() { return CROIManager::GetInstance()->GetAllROIs().size(); }

    /// Where each pane draws something in that colour.
    std::vector<Rect> Outlines(Rgb color = kRoiColor) const {
        // Hides the selection box for the rest of the test too, so that the search meets the
        // drawings alone. A pane without the colour gives an empty rectangle.
        KV_ShowSelectionBox(view, false);
        std::vector<Rect> outlines;
        for (int pane = 0; pane < 4; ++pane)
            outlines.push_back(view.Screen().Crop(RectOf(pane)).Find(Near(color, 100)).bounds);
        return outlines;
    }
    template <class Record>
    Record Last(KVE_StatusNotify kind) const {
        // With no such status the index wraps round to a huge number, and at() throws instead of
        // reading outside the vector.
        const std::vector<Status> statuses = view.Statuses(kind);
        return statuses.at(statuses.size() - 1).As<Record>();
    }
};

TEST_F(DynamicPETGroups, APropagatedRectangleShowsEverywhereAndGivesTheTimeActivityCurve) {
    std::vector<Phantom> study;
    for (int t = 0; t < 6; ++t) {
        study.push_back(Frame(t));
        study.back().value = [t](const Voxel&) { return 100 * (t + 1); };
    }
    Give(study);
    // Selects the fourth pane, which shows the second frame at the second location. Hence the time
    // 20 and the location 1 in the identity below.
    view.Click(In(3, 200, 150));
    Propagate(KVEROIRect, 3);
    // One member for each image: six frames by five locations.
    EXPECT_EQ(StoredROIs(), 30u);
    for (int pane = 0; pane < 4; ++pane) {
        EXPECT_THAT(CaptionsIn(pane), ElementsAre("ROI0"));
        EXPECT_TRUE(Outlines()[pane].Contains({60, 80})) << pane;
    }
    EXPECT_THAT(Last<Property>(KVE_Status_DynamicPETROIProperty), FieldsAre(0, StrEq("ROI0")));
    EXPECT_THAT(Last<Identity>(KVE_Status_DynamicPETROIIdentify),
                FieldsAre(1, 0, StrEq("ROI0"), 20, 1, kGreen));
    // The matrix plot has no curve; it takes a plot along time or location to get points.
    EXPECT_THAT(Curve(&Value::mean), IsEmpty());

    KV_SetPlotType(view, KVEDynamicPETLocation);
    // The times count from the first frame, go on across midnight and drop the fraction: 235950.75
    // less 235930 gives 20.
    EXPECT_THAT(Curve(&Value::time), ElementsAre(0, 20, 40, 60, 80, 100));
    EXPECT_THAT(Curve(&Value::location), Each(1));
    EXPECT_THAT(Curve(&Value::mean), Is({0.1, 0.2, 0.3, 0.4, 0.5, 0.6}));
    // The sum is the mean times the 100 voxels inside: 100 x 0.1 = 10 for the first frame.
    EXPECT_THAT(Curve(&Value::sum), Is({10, 20, 30, 40, 50, 60}));

    KV_RemoveAll();
    EXPECT_EQ(StoredROIs(), 0u);
}

// The block's value grows with the location and is 0 outside it. The minimum therefore equals 5,
// 10 and 15 kBq/ml only if the whole area lies in the block on every location.
TEST_F(DynamicPETGroups, EveryKindOfAreaMeasuresItsOwnPlaceOnEveryLocation) {
    Phantom pet = PetPhantom();
    pet.slices = 3;
    pet.origin = {100, -60, 300};
    pet.value = [](const Voxel& v) { return InBlock(v.i, v.j) ? 5000 * (v.k + 1) : 0; };
    Give({pet});
    KV_SetPlotType(view, KVEDynamicPETFrame);

    // The block covers x from 192 to 240 and y from 16 to 48.
    int key = 0;
    for (const KVE_ROIType tool : {KVEROIRect, KVEROIEllipse, KVEROICircle, KVEROIPolygonClosed}) {
        if (tool == KVEROIPolygonClosed) {
            ClickOut(tool, {{198, 22}, {230, 22}, {214, 42}});
        } else {
            DragOut(tool, {214, 30}, {222, 38});
        }
        KV_ROIPropagate(view, true);
        KV_SetPixelUnit(view, KVEPixelUnitKBqcc);
        EXPECT_THAT(Curve(&Value::min, key), Is({5, 10, 15})) << tool;
        KV_SetPixelUnit(view, KVEPixelUnitSUVbw);
        // The key goes up with each tool, although the group before it was removed: a key is not
        // used again.
        EXPECT_NEAR(Curve(&Value::max, key++).at(0), 1.38168, 1e-4) << tool;
        KV_RemoveAllROI(view);
        EXPECT_EQ(StoredROIs(), 0u);
    }
}

// The CT study follows a PET study in the same view. Its means must be the plain stored values 0,
// 50 and 100, without the scaling to activity that the first study had.
TEST_F(DynamicPETGroups, AStudyThatIsNoPETIsMeasuredInStoredValuesAlsoAfterOneThatIs) {
    GiveStudy();
    Phantom ct = CtPhantom();
    ct.slices = 3;
    Give({ct});
    KV_SetPlotType(view, KVEDynamicPETFrame);
    Propagate();
    EXPECT_THAT(Curve(&Value::mean), Is({0, 50, 100}));
}

TEST_F(DynamicPETGroups, ARequestWithoutAnAnswerNeverLeavesStalePoints) {
    GiveStudy();
    KV_SetPlotType(view, KVEDynamicPETLocation);
    Propagate(KVEROIEllipse);
    KVS_StatisticsData data{};
    KV_GetDynamicPETROIStatisticsData(view, {0}, data);
    // Key 7 belongs to no group, and the record keeps the whole answer for key 0, its six points
    // included. The same record is passed on purpose, since a fresh one would hide this.
    KV_GetDynamicPETROIStatisticsData(view, {7}, data);
    EXPECT_THAT(data, FieldsAre(6, 0, StrEq("ROI0"), kGreen, _));
    KV_HideROI(view);
    KV_GetDynamicPETROIStatisticsData(view, {0}, data);
    // A hidden group is still known by key, name and colour, but its count is 0 and its pointer
    // null, so the six earlier points can't be read again.
    EXPECT_THAT(data, FieldsAre(0, 0, StrEq("ROI0"), kGreen, nullptr));
}

TEST_F(DynamicPETGroups, AMemberThatHoldsNoPixelCentreGivesNoPointAndOneThatHoldsOneGivesIt) {
    GiveStudy();
    KV_SetPlotType(view, KVEDynamicPETLocation);
    KV_SetPixelUnit(view, KVEPixelUnitKBqcc);
    // Four pixels to a voxel: these three pixels by three hold one voxel's centre, and those one pixel
    // further none.
    DragOut(KVEROIRect, In(0, 41, 41), In(0, 44, 44));
    KV_ROIPropagate(view, true);
    EXPECT_THAT(Curve(&Value::mean, 0), Is({0.1, 1.1, 2.1, 3.1, 4.1, 5.1}));
    // With a single voxel inside, sum and mean agree and the deviation is 0. At the first location
    // frame t holds 1000 t + 100 Bq/ml, which gives 0.1, 1.1 and so on.
    EXPECT_THAT(Curve(&Value::sum, 0), Is({0.1, 1.1, 2.1, 3.1, 4.1, 5.1}));
    EXPECT_THAT(Curve(&Value::stdDev, 0), Each(0));
    KV_RemoveAllROI(view);
    // From 42 to 45 lies between the centres at 41.5 and 45.5. The group still exists, under key
    // 1, but has no points.
    DragOut(KVEROIRect, In(0, 42, 42), In(0, 45, 45));
    KV_ROIPropagate(view, true);
    EXPECT_THAT(Curve(&Value::mean, 1), IsEmpty());
}

TEST_F(DynamicPETGroups, AnROIThatEnclosesNothingEndsThePropagation) {
    GiveStudy();
    DragOut(KVEROIRect, {20, 130}, {60, 170});
    // An open polygon, which encloses no area. It stands second in the order of selection, between
    // two rectangles.
    ClickOut(KVEROIPolygon, {{100, 140}, {100, 170}, {130, 170}});
    DragOut(KVEROIRect, {160, 140}, {200, 180});
    UseSelector();
    view.Hold({.control = true});
    // Control stays held, so each click adds to the selection.
    for (const Point point : {Point{40, 158}, {100, 170}, {180, 162}}) view.Click(point);
    KV_ROIPropagate(view, true);
    KV_ROIPropagate(view, true);
    // The first rectangle becomes 30 members, its original among them. The polygon stops the work
    // there, so it and the second rectangle stay single: 30 + 2 = 32. The second call adds neither
    // an ROI nor a report.
    EXPECT_EQ(StoredROIs(), 32u);
    EXPECT_THAT(view.Statuses(KVE_Status_DynamicPETROIProperty), SizeIs(1));
}

TEST_F(DynamicPETGroups, MembersFollowAnEditAColourAndAName) {
    GiveStudy();
    Propagate();
    UseSelector();
    view.Click(In(2, 200, 150));
    view.ForgetStatuses();
    // Moves the member in the third pane by 100 and 50 pixels, from 42..82 both ways to 142..182
    // across and 92..132 down. Every outline must then hold (160, 130) and no longer (60, 80).
    view.Drag(In(2, 60, 65), In(2, 160, 115));
    EXPECT_THAT(Last<Identity>(KVE_Status_DynamicPETROIIdentify), FieldsAre(1, 0, _, 0, 1, kGreen));
    // The host gets one report for the whole drag, not one for each step of the mouse.
    EXPECT_THAT(view.Statuses(KVE_Status_DynamicPETROIProperty), SizeIs(1));
    KV_SetROICommonViewStyle(view, {0x0000FF});
    EXPECT_EQ(Last<Identity>(KVE_Status_DynamicPETROIIdentify).color, 0x0000FF);
    // The host's 0x0000FF appears on the screen as red: red is the lowest byte of its colours.
    for (const Rect& outline : Outlines({255, 0, 0})) {
        EXPECT_TRUE(outline.Contains({160, 130}) && !outline.Contains({60, 80}));
    }

    Property unterminated{};
    // Leaves the name without a terminator. The library must not read past the array, and reports
    // 127 letters.
    std::ranges::fill(unterminated.name, 'x');
    KV_SetROIDynamicPETName(view, unterminated);
    EXPECT_EQ(Last<Property>(KVE_Status_DynamicPETROIName).name, std::string(127, 'x'));
    KV_SetROIDynamicPETName(view, {0, "Aorta"});
    EXPECT_THAT(CaptionsIn(1), ElementsAre("Aorta"));
    // Pages to images that no pane showed during the edit; their members carry the new name too.
    KV_SetDynamicPETFristSubView(view, {KVEDynamicPETMatrix, 4, 3});
    EXPECT_THAT(CaptionsIn(3), ElementsAre("Aorta"));
}

TEST_F(DynamicPETGroups, APolygonEditedOnAnotherLocationStaysFlat) {
    Phantom pet = Frame(0);
    // Locations 50 mm apart make a corner left on another location show up as a far longer
    // outline.
    pet.spacing.z = 50;
    Give({pet});
    ClickOut(KVEROIPolygonClosed, {{40, 40}, {160, 40}, {40, 120}});
    KV_ROIPropagate(view, true);
    UseSelector();
    view.Click(In(2, 200, 150));
    view.Drag(In(2, 160, 40), In(2, 200, 40));
    // Members show their group's name as caption. Dissolving the group brings back the
    // measurements that the next line reads.
    KV_ROIPropagate(view, false);
    // The corner now gives a triangle of 160 by 80 pixels at 0.25 mm, so 40 by 20 mm: 4.0 cm2. Its
    // sides are 40, 20 and about 44.7 mm, together some 10.47 cm.
    EXPECT_THAT(CaptionsIn(2), ElementsAre(AllOf(HasSubstr("Area: 4.0 cm2"), HasSubstr("Length: 10.4 cm"))));
}

TEST_F(DynamicPETGroups, AGroupGoesAsAWhole) {
    GiveStudy();
    // Three ways to delete: the key, the call and the menu. Each must take all members and report
    // the group once.
    const std::function<void()> deletions[] = {
        [&] { view.Key(windowing::kKeyDelete); },
        [&] { KV_RemoveSelectedROI(view); },
        [&] {
            EXPECT_TRUE(view.ChooseFromMenu({200, 150}, static_cast<int>(UICommand::DeleteROI)));
        },
    };
    int key = 0;
    for (const auto& remove : deletions) {
        Propagate();
        remove();
        EXPECT_THAT(Last<Property>(KVE_Status_DynamicPETROIRemoved),
                    FieldsAre(key, StrEq("ROI" + std::to_string(key))));
        // Reports pile up from round to round, so their number is the key plus one. The increment
        // also sets the key expected next.
        EXPECT_THAT(view.Statuses(KVE_Status_DynamicPETROIRemoved), SizeIs(++key));
        EXPECT_EQ(StoredROIs(), 0u);
        EXPECT_THAT(Outlines(), Each(Rect{}));
    }

    Propagate();
    // Dissolving a group counts as its removal for the host, but the ROI in the selected pane
    // lives on by itself, with its own measurements.
    KV_ROIPropagate(view, false);
    EXPECT_EQ(Last<Property>(KVE_Status_DynamicPETROIRemoved).roiKey, key);
    EXPECT_EQ(StoredROIs(), 1u);
    EXPECT_THAT(CaptionsIn(0), ElementsAre(HasSubstr("Mean: ")));
    EXPECT_THAT(CaptionsIn(1), IsEmpty());
}

TEST_F(DynamicPETGroups, TheHostSelectsAMemberOrLearnsWhereItIs) {
    GiveStudy();
    Propagate();
    KV_SetPlotType(view, KVEDynamicPETLocation);
    const auto select = [&](double time, double location) {
        view.ForgetStatuses();
        KV_SetDynamicPETROISelected(view, {.roiKey = 0, .time = time, .location = location});
    };
    // A time matches a frame within a small tolerance: 40.0005 finds the frame at 40 seconds in
    // the third pane, while 40.002 finds none and the first pane becomes the selected one.
    select(40.0005, 0);
    EXPECT_EQ(Browser().GetSelectedIndex(), 2);
    EXPECT_THAT(Last<KVS_Status_ViewSelectedEvent>(KVE_Status_ViewSelected), FieldsAre(2));
    select(40.002, 0);
    EXPECT_EQ(Browser().GetSelectedIndex(), 0);
    // The frame at 100 seconds is the sixth, and the panes show the first four. The host therefore
    // gets the image's key, with 3.9 cut to location 3, and can page there itself.
    select(100, 3.9);
    EXPECT_THAT(Last<KVS_Status_DynamicPETImageKey>(KVE_Status_DynamicPETImageKey), FieldsAre(5, 3));
    // A location far beyond the range of int gives no report. It has to be turned down before the
    // conversion, which C++ leaves undefined for such a value.
    select(100, 1e300);
    EXPECT_THAT(view.Statuses(KVE_Status_DynamicPETImageKey), IsEmpty());
}

TEST_F(DynamicPETGroups, TheHostIsToldWhenItsCurvesOrItsSelectionAreOutOfDate) {
    GiveStudy();
    Propagate();
    // Counts the two kinds of report since the last call and forgets them, so each check sees its
    // own step alone.
    const auto reports = [&] {
        const std::pair counts{view.Statuses(KVE_Status_DynamicPETROIProperty).size(),
                               view.Statuses(KVE_Status_DynamicPETROIIdentify).size()};
        view.ForgetStatuses();
        return counts;
    };
    reports();
    KV_SetPlotType(view, KVEDynamicPETLocation);
    EXPECT_THAT(reports(), FieldsAre(1, 1));
    KV_SetPixelUnit(view, KVEPixelUnitSUVbw);
    EXPECT_THAT(reports(), FieldsAre(1, 1));
    // The plot runs over time at one location. The two rolls together make one report that the
    // curve changed, and none about the selection.
    KV_RollLocationToPosition(view, KVEDynamicPETRollLine, 2);
    KV_RollTimeToPosition(view, KVEDynamicPETRollLine, 1);
    EXPECT_THAT(reports(), FieldsAre(1, 0));
    view.Click(In(1, 200, 150));
    // A click beside the ROI drops the selection, which the host learns as key -1 with an empty
    // name.
    EXPECT_THAT(Last<Identity>(KVE_Status_DynamicPETROIIdentify), FieldsAre(0, -1, StrEq(""), 0, 0, 0));
    reports();
    KV_SetPlotType(view, KVEDynamicPETMatrix);
    view.Click(In(0, 200, 150));
    // With no member selected, neither the change of plot nor the click has anything to report.
    EXPECT_THAT(reports(), FieldsAre(0, 0));
}

TEST_F(DynamicPETGroups, PanesThatWereCoveredShowTheGroupAfterwards) {
    GiveStudy();
    KV_SetPlotType(view, KVEDynamicPETFrame);
    KVS_RECT rect;
    // The group is made, and the frame changed, while one pane covers the others. The fourth must
    // catch up with both when it returns.
    KV_MaximizeSelectedView(view, true, &rect);
    Propagate();
    KV_MoveToNextSeries(view);
    EXPECT_FALSE(Browser().GetPane(3)->IsVisible());
    KV_MaximizeSelectedView(view, false, &rect);
    EXPECT_THAT(CaptionsIn(3), ElementsAre("ROI0"));
}

TEST_F(DynamicPETGroups, ROIsOutlastAStudyButNotThePatientOrTheView) {
    GiveStudy();
    Propagate();
    ClickOut(KVEROILength, {{40, 150}, {120, 150}});
    // Adds a sphere to the group and the length line, so that flat, grouped and solid ROIs all go
    // through the change of study.
    KV_CreateROI(view, KVEROI3DSphere);
    view.Click({180, 100});
    KV_ClearViewData(view);

    // The same patient, further along the table.
    Phantom again = Frame(3);
    again.origin.z = 300;
    Give({again});
    KV_SetPlotType(view, KVEDynamicPETFrame);
    KV_Show3DROI(view);
    // The group is measured on the new study's own images: frame 3 holds 3100 to 3500 Bq/ml along
    // its five locations.
    EXPECT_THAT(Curve(&Value::mean), Is({3.1, 3.2, 3.3, 3.4, 3.5}));
    UseSelector();
    // Pulls one end of the line from 120 to 160. Its 120 pixels at 0.25 mm make 30.0 mm, so an ROI
    // kept from the earlier study can still be edited.
    view.Drag({120, 150}, {160, 150});
    EXPECT_THAT(CaptionsIn(0), testing::UnorderedElementsAre("ROI0", "Length:30.0 mm"));

    // Another patient ID removes every ROI, and the host is told of the group as if it had deleted
    // it.
    again.tags.Set(tags::PatientID, "PH002");
    Give({again});
    EXPECT_EQ(StoredROIs(), 0u);
    EXPECT_THAT(CaptionsIn(0), IsEmpty());
    EXPECT_THAT(Last<Property>(KVE_Status_DynamicPETROIRemoved), FieldsAre(0, StrEq("ROI0")));

    Propagate();
    KV_RemoveView(view);  // The next browser is made of this one.
    EXPECT_EQ(StoredROIs(), 0u);
}

TEST_F(DynamicPETGroups, AnImageThatTwoPanesShowIsEditedInBoth) {
    GiveStudy();
    KV_SetPlotType(view, KVEDynamicPETFrame);
    // A cine along locations moves the selected pane alone in this plot, so it can come to show
    // the same image as its neighbour.
    KV_SetCineParam(view, KVECineDynamicPETLocation, {});
    KV_CineStart(view);
    KV_CinePause(view);
    KV_CineBackward(view);
    DragOut(KVEROIRect, {42, 42}, {82, 82});
    // Steps away and back, so that the pane takes up the image and its ROI anew before the edit.
    KV_CineForward(view);
    KV_CineBackward(view);
    KV_ShowROI(view);
    view.Drag({60, 65}, {160, 115});
    // The drag took place in the first pane, and the second must draw the result. After the
    // deletion both must be bare.
    EXPECT_TRUE(Outlines()[1].Contains({160, 130}));
    view.Key(windowing::kKeyDelete);
    EXPECT_THAT(Outlines(), Each(Rect{}));
}

// The sphere is tied to the frame it was placed in: it goes with the next frame and returns with
// the first.
TEST_F(DynamicPETGroups, ASolidComesAndGoesWithItsFrame) {
    GiveStudy();
    KV_CreateROI(view, KVEROI3DSphere);
    view.Click({100, 100});
    KV_MoveToNextSeries(view);
    EXPECT_THAT(CaptionsIn(0), IsEmpty());
    KV_MoveToPriorSeries(view);
    EXPECT_THAT(CaptionsIn(0), SizeIs(1));
}

TEST_F(DynamicPETGroups, TheHostMayEndTheViewFromAnyGroupReport) {
    GiveStudy();
    DragOut(KVEROIRect, {42, 42}, {82, 82});
    // The callback ends the ROIs, the layout and at last the view while the propagation is still
    // reporting. Code that sends a status must not use the view, its panes or the group
    // afterwards.
    KV_SetStatusNotifyCallBack(view, [](KVE_StatusNotify, int id, uint64_t, uint64_t) {
        KV_RemoveAllROI(id);
        KV_SetLayout(id, KVEDynamicPET1x1);
        KV_RemoveAll();
    });
    KV_ROIPropagate(view, true);
    EXPECT_EQ(StoredROIs(), 0u);
}

}  // namespace
