/// The time frames that a dynamic PET browser shows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "keelbase/records.h"
#include "panewright/dynamic_pet.h"

namespace KELOLUMAREX {

using ImageKey = KVS_Status_DynamicPETImageKey;

/// Points into the host's records, and owns none of them. The frames may differ in their number of images.
class DynamicPETStudy {
public:
    DynamicPETStudy() = default;
    /// Empty unless there are frames, each has images, and each image has pixels.
    explicit DynamicPETStudy(const MED_STRUCT_DYNAMICPETDATASETS* sets);

    bool IsEmpty() const { return frames_.empty(); }
    /// The same for all studies of one patient: the id and the name. Not for an empty study.
    std::string PatientKey() const;
    /// The number of images in each frame.
    std::vector<int> ImageCounts() const;
    /// Null when there is no such image.
    const MED_STRUCT_IMAGE* Image(ImageKey key) const;

    /// Whole seconds from the acquisition of the first frame to this one's; 0 when there is no such frame.
    double GetFrameTime(int frame) const;
    /// The first frame within a millisecond of that time.
    std::optional<int> FindTimeIndex(double seconds) const;

private:
    struct Frame {
        std::span<const MED_STRUCT_IMAGE> images;
        double seconds;
    };

    bool HasFrame(int frame) const { return frame >= 0 && frame < std::ssize(frames_); }

    std::vector<Frame> frames_;
};

}  // namespace KELOLUMAREX
