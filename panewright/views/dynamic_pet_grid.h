/// Which image of a dynamic PET study each pane shows, and the arithmetic of scrolling through them.
#pragma once

#include <optional>
#include <vector>

#include "views/dynamic_pet_study.h"

namespace KELOLUMAREX {

/// The two directions in which a study is scrolled.
enum class StudyAxis { Time, Location };

/// Knows only counts, and draws nothing. Panes count along the rows, from the top left.
///
/// | plot | time | location |
/// |---|---|---|
/// | matrix | a frame for each column | a location for each row |
/// | frame | one frame in all panes | runs through the panes |
/// | location | runs through the panes | one location in all panes |
class DynamicPETGrid {
public:
    /// Takes the number of images in each frame. Goes to location 0, and to the nearest frame there still is.
    void SetFrames(std::vector<int> imageCounts);
    // These two leave the first image where it is until the next `MoveTo`.
    void SetSize(int rows, int columns);
    void SetPlot(KVE_DYNAMICPET_VIEWTYPE plot) { plot_ = plot; }

    KVE_DYNAMICPET_VIEWTYPE Plot() const { return plot_; }
    int FrameCount() const { return static_cast<int>(imageCounts_.size()); }
    /// Of the shown frame in the frame plot; otherwise the number that every frame has.
    int LocationCount() const { return locationCount_; }
    bool Contains(ImageKey key) const;

    /// The image of the first pane.
    ImageKey First() const { return first_; }
    /// The study need not contain it.
    ImageKey KeyAt(int pane) const;
    std::optional<int> PaneOf(ImageKey key) const;
    /// Whether all panes show one frame, or one location.
    bool IsFixed(StudyAxis axis) const;

    /// Makes that image the first, or the nearest one that leaves no pane blank. Only the location plot can
    /// scroll past the ends of the study, in time.
    void MoveTo(ImageKey first);
    /// The first image that lies a screen of locations, or one frame, onwards or back.
    ImageKey Paged(StudyAxis axis, bool forward) const;

    // Scroll positions. Nothing for an unknown unit.
    std::optional<int> LastPosition(StudyAxis axis, KVE_DynamicPET_RollUnit unit) const;
    /// The first image at a position; nothing for a negative one.
    std::optional<ImageKey> Rolled(StudyAxis axis, KVE_DynamicPET_RollUnit unit, int position) const;
    /// The page that holds the image, or the first line that starts at it or after it. Nothing in the matrix
    /// plot and for an image that the study lacks. A fixed axis answers in any unit.
    std::optional<int> PositionOf(StudyAxis axis, KVE_DynamicPET_RollUnit unit, ImageKey key) const;

private:
    /// How the images along one axis are spread over the screen.
    struct Spread {
        int count;
        int perLine = 1;
        int lines = 1;  ///< on the screen at once

        int PerPage() const { return perLine * lines; }
        int LineCount() const;
        int LastFirst() const;
    };

    Spread SpreadOf(StudyAxis axis) const;
    void CountLocations();

    std::vector<int> imageCounts_;
    int locationCount_ = 0;
    int rows_ = 1;
    int columns_ = 1;
    KVE_DYNAMICPET_VIEWTYPE plot_ = KVEDynamicPETMatrix;
    ImageKey first_{};
};

}  // namespace KELOLUMAREX
