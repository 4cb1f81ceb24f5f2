/*
 * Works out by arithmetic which image each pane shows, counting from one first image, and limits
 * where that first image may go. `SpreadOf` reduces the plot type to the same three numbers for
 * either axis: images, images to a line, and lines on the screen. Paging, rolling and clamping
 * build on these. After a change of size or plot a `MoveTo` must follow, since it renews the
 * location count and the limits. `Paged` and `Rolled` move nothing; they answer a target for
 * `MoveTo`.
 */
#include "views/dynamic_pet_grid.h"

#include <algorithm>

#include "keelbase/clamp.h"

namespace KELOLUMAREX {
namespace {

using enum StudyAxis;

// Rounds up: 7 images at 3 to a line take (7 + 2) / 3 = 3 lines. The divisor must be positive.
int DivideUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

int32_t& IndexAlong(StudyAxis axis, ImageKey& key) {
    return axis == Time ? key.timeIndex : key.locationIndex;
}

}  // namespace

int DynamicPETGrid::Spread::LineCount() const {
    return DivideUp(count, perLine);
}

// With 20 images and 6 to a page the last first image is 14, so the final page is full. Fewer
// images than a page give 0.
int DynamicPETGrid::Spread::LastFirst() const {
    return std::max(count - PerPage(), 0);
}

bool DynamicPETGrid::IsFixed(StudyAxis axis) const {
    return plot_ == (axis == Time ? KVEDynamicPETFrame : KVEDynamicPETLocation);
}

DynamicPETGrid::Spread DynamicPETGrid::SpreadOf(StudyAxis axis) const {
    const int count = axis == Time ? FrameCount() : locationCount_;
    // Here a line is a single column of frames or a single row of locations, so it holds one image
    // of the axis.
    if (plot_ == KVEDynamicPETMatrix) return {count, 1, axis == Time ? columns_ : rows_};
    return IsFixed(axis) ? Spread{count} : Spread{count, columns_, rows_};
}

void DynamicPETGrid::SetFrames(std::vector<int> imageCounts) {
    imageCounts_ = std::move(imageCounts);
    locationCount_ = 0;
    // The old first frame may lie before or after the new study. It is clamped here because in the
    // location plot `MoveTo` itself would let it stay outside.
    if (FrameCount() > 0) MoveTo({std::clamp(first_.timeIndex, 0, FrameCount() - 1), 0});
    first_.locationIndex = 0;
}

void DynamicPETGrid::SetSize(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
}

bool DynamicPETGrid::Contains(ImageKey key) const {
    // The frame is tested first, as it guards the index into `imageCounts_`.
    return key.timeIndex >= 0 && key.timeIndex < FrameCount() && key.locationIndex >= 0 &&
           key.locationIndex < std::min(locationCount_, imageCounts_[key.timeIndex]);
}

ImageKey DynamicPETGrid::KeyAt(int pane) const {
    const auto [time, location] = first_;
    // With 3 columns, pane 4 lies one frame (4 % 3) and one location (4 / 3) on from the first
    // image.
    if (plot_ == KVEDynamicPETMatrix) return {time + pane % columns_, location + pane / columns_};
    return IsFixed(Time) ? ImageKey{time, location + pane} : ImageKey{time + pane, location};
}

std::optional<int> DynamicPETGrid::PaneOf(ImageKey key) const {
    for (int pane = 0; pane < rows_ * columns_; ++pane) {
        const ImageKey shown = KeyAt(pane);
        if (shown.timeIndex == key.timeIndex && shown.locationIndex == key.locationIndex) return pane;
    }
    return std::nullopt;
}

void DynamicPETGrid::MoveTo(ImageKey first) {
    // In the location plot 6 panes and 20 frames let the first frame run from -6 to 20; at both
    // ends all panes are blank.
    const Spread frames = SpreadOf(Time);
    // Once every pane is blank, going further changes nothing.
    first_.timeIndex = IsFixed(Location) ? std::clamp(first.timeIndex, -frames.PerPage(), frames.count)
                                         : std::clamp(first.timeIndex, 0, frames.LastFirst());
    // The frame plot counts last: stepping to a shorter frame must not shift the anatomy.
    if (!IsFixed(Time)) CountLocations();
    // In the frame plot this still uses the count of the frame being left. Going from 40 images to
    // 35 with 8 panes, location 32 stays first, although the new frame alone would allow only 27.
    first_.locationIndex = std::clamp(first.locationIndex, 0, SpreadOf(Location).LastFirst());
    CountLocations();
}

void DynamicPETGrid::CountLocations() {
    // An empty list has neither a minimum nor a first frame to look up.
    if (imageCounts_.empty()) return;
    locationCount_ = IsFixed(Time) ? imageCounts_[first_.timeIndex] : std::ranges::min(imageCounts_);
}

ImageKey DynamicPETGrid::Paged(StudyAxis axis, bool forward) const {
    const Spread spread = SpreadOf(axis);
    const int step = axis == Time ? 1 : spread.PerPage();
    ImageKey first = first_;
    int32_t& index = IndexAlong(axis, first);
    // Nothing moves when all fits on one page. With 20 locations and 6 to a page, forward from 12
    // stops at 14, and back from 4 stops at 0.
    if (spread.count > spread.PerPage())
        index = forward ? std::min(index + step, spread.LastFirst()) : std::max(index - step, 0);
    return first;
}

std::optional<int> DynamicPETGrid::LastPosition(StudyAxis axis, KVE_DynamicPET_RollUnit unit) const {
    const Spread spread = SpreadOf(axis);
    switch (unit) {
    // 20 images at 3 to a line make 7 lines; with 2 on the screen the last position is 5. By page
    // it is 4 - 1 = 3.
    case KVEDynamicPETRollLine: return std::max(spread.LineCount() - spread.lines, 0);
    case KVEDynamicPETRollPage: return std::max(DivideUp(spread.count, spread.PerPage()) - 1, 0);
    }
    return std::nullopt;
}

std::optional<ImageKey> DynamicPETGrid::Rolled(StudyAxis axis, KVE_DynamicPET_RollUnit unit,
                                               int position) const {
    const std::optional<int> last = LastPosition(axis, unit);
    if (!last || position < 0) return std::nullopt;
    const Spread spread = SpreadOf(axis);
    const bool byLine = unit == KVEDynamicPETRollLine;
    // Frames that leave a line of the location plot blank have no last line to stop at.
    const bool isUnbounded = byLine && axis == Time && IsFixed(Location) && spread.LineCount() < spread.lines;
    // A double, so that a huge position times the page size cannot overflow before `ClampedCast`
    // brings it into range.
    const double steps = isUnbounded ? position : std::min(position, *last);

    ImageKey first = first_;
    // The result may overshoot: page 3 at 6 images a page gives 18, where 14 is the last first
    // image of 20. `MoveTo` pulls it back.
    IndexAlong(axis, first) = ClampedCast(steps * (byLine ? spread.perLine : spread.PerPage()));
    return first;
}

std::optional<int> DynamicPETGrid::PositionOf(StudyAxis axis, KVE_DynamicPET_RollUnit unit,
                                              ImageKey key) const {
    if (plot_ == KVEDynamicPETMatrix || !Contains(key)) return std::nullopt;
    const int index = IndexAlong(axis, key);
    if (IsFixed(axis)) return index;
    const std::optional<int> last = LastPosition(axis, unit);
    if (!last) return std::nullopt;
    const Spread spread = SpreadOf(axis);
    return std::min(
        *last, unit == KVEDynamicPETRollLine ? DivideUp(index, spread.perLine) : index / spread.PerPage());
}

}  // namespace KELOLUMAREX
