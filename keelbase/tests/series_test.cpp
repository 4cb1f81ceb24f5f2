/*
 * Checks how a series takes in a record of images, which records it refuses, and the samples and
 * geometry it then reports. The CT phantom used here has 64 columns, 48 rows and 20 slices that
 * lie 2 apart along y; its slice 5 begins with the sample 250 and slice 19 with 950. Tests that
 * change or free a record depend on whether `Load` was told to copy.
 */
#include "keelbase/series.h"

#include "support/matchers.h"
#include "support/phantom.h"

namespace KELOLUMAREX {
namespace {

using namespace support;

TEST(Series, SharesOrCopiesTheCallersMemory) {
    OwnedSeries record = CtPhantom().Load();
    CKeloSeries shared, copied;
    ASSERT_EQ(shared.Load(&record, false), 0);
    ASSERT_EQ(copied.Load(&record, true), 0);
    EXPECT_EQ(shared.GetImageMemoryShortPointer(), record.pixel);
    EXPECT_EQ(shared.GetImageAt(19)->GetImageHeader(), &record.images[19]);
    EXPECT_EQ(shared.GetImageAt(20), nullptr);
    EXPECT_NE(shared.GetKeloSeriesIndex(), copied.GetKeloSeriesIndex());

    FreeSeries(record);
    // From here on only `copied` may be read, because `shared` still points at the memory just
    // released. The index is the first sample of slice 19.
    EXPECT_EQ(copied.GetImageMemoryShortPointer()[64 * 48 * 19], 950);
    EXPECT_EQ(copied.GetImageMemoryFloatPointer(), nullptr);
    EXPECT_STREQ(copied.GetInformation(0x0010, 0x0010), "Phantom^Paul");
    EXPECT_EQ(copied.GetInformation(0x7FE0, 0x0010), nullptr);
}

TEST(Series, RefusesRecordsThatAreNoUniformStack) {
    const std::function<void(MED_STRUCT_SERIES&)> faults[] = {
        [](auto& record) { record.count = 0; },
        [](auto& record) { record.images = nullptr; },
        [](auto& record) { record.pixel = nullptr; },
        [](auto& record) { record.images[1].pixel = nullptr; },
        [](auto& record) { record.images[1].header.rows = 1; },
        [](auto& record) { record.images[1].isFloat = 1; },
        [](auto& record) { record.images[0].header.columns = record.images[1].header.columns = 0; },
    };
    for (const auto& spoil : faults) {
        const OwnedSeries owner(AllocateSeries({.columns = 2, .rows = 2}, 2, false));
        // Spoiling a plain copy of the record leaves the owner its own count and pointers, so it
        // can still release what it allocated.
        MED_STRUCT_SERIES record = owner;
        spoil(record);
        CKeloSeries series;
        EXPECT_NE(series.Load(&record, true), 0);
        EXPECT_EQ(series.GetImageAt(0), nullptr);
    }
}

TEST(Series, IsBoundedByItsOuterVoxelFaces) {
    const auto corners = CtPhantom().LoadSeries()->GetBoundaryPoints();
    // Faces lie half a voxel outside the centres: x starts at -31.5 - 0.5, and y runs from 0 - 1
    // to 38 + 1. Corner 1 differs from corner 0 in x only, and corner 7 in all three axes.
    EXPECT_THAT(corners[0], IsNear({-32, -1, 24}));
    EXPECT_THAT(corners[1], IsNear({32, -1, 24}));
    EXPECT_THAT(corners[7], IsNear({32, 39, -24}));
}

TEST(Series, SlicesAtOnePositionTakeTheirDistanceFromTheTags) {
    // The spacing between slices comes first, without its sign; when it is empty or zero, the
    // slice thickness is used, also without its sign.
    for (const auto& [between, thickness, distance] :
         {std::tuple{"-3", "5", 3}, {"", "5", 5}, {"0", "-1", 1}}) {
        Phantom nm = NmPhantom();
        nm.tags.Set(tags::SpacingBetweenSlices, between).Set(tags::SliceThickness, thickness);
        EXPECT_EQ(nm.LoadSeries()->GetSpacing().z, distance);
    }
}

TEST(Series, FollowsItsOnlyImageWhenThatIsReplaced) {
    const OwnedSeries stack = CtPhantom().Load();
    const MED_STRUCT_SERIES first{.images = stack.images, .count = 1, .pixel = stack.pixel};
    CKeloSeries series;
    ASSERT_EQ(series.Load(&first, true), 0);
    *series.GetImageAt(0)->GetImageHeader() = stack.images[5];
    // Samples and position are both read through the image's record, so the series now shows slice
    // 5, whose centre is at y = 5 * 2.
    EXPECT_EQ(series.GetImageMemoryShortPointer()[0], 250);
    EXPECT_THAT(series.GetImageInScanner().GetCol(3), IsNear({-31.5, 10, 23.5}));
}

TEST(Series, LivesUntilItsLastHolderLetsGo) {
    SeriesRef first = CtPhantom().LoadSeries();
    SeriesRef second = first;
    first = nullptr;
    // Assigning the pointer already held must not let the count reach zero in between, or the
    // series would be deleted while still in use.
    second = second.get();
    EXPECT_EQ(second->GetImageCount(), 20);
}

}  // namespace
}  // namespace KELOLUMAREX
