/*
 * Takes in the series of a dynamic study as frames and looks up images and times in them. It is
 * all or nothing: one series without images, or one image without pixels, leaves the study empty.
 * Times are seconds from the first image of the first series, and a lookup outside the study
 * answers null, 0 or nothing.
 */
#include "views/dynamic_pet_study.h"

#include <algorithm>
#include <cmath>

#include "keelbase/number_text.h"
#include "keelbase/series_memory.h"
#include "keelbase/tag_lookup.h"

namespace KELOLUMAREX {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr double kSameTime = 0.001;  // Seconds.

bool IsComplete(const MED_STRUCT_SERIES* series) {
    const auto hasPixels = [](const MED_STRUCT_IMAGE& image) {
        return image.pixel && SampleCount(image.header) > 0;
    };
    return series && !Slices(*series).empty() && std::ranges::all_of(Slices(*series), hasPixels);
}

/// Since midnight, from "HHMMSS". A field that is missing or no number counts as 0.
int AcquisitionSecond(const MED_STRUCT_IMAGE& image) {
    const std::string_view time = TagText(image.header, MED_TAG_AcquisitionTime);
    // The start is tested first because `substr` throws when it lies beyond the end of a short
    // text.
    const auto field = [&](std::size_t start) {
        return start < time.size() ? ToInt(time.substr(start, 2)) : 0;
    };
    // "101530" gives (10 * 60 + 15) * 60 + 30 = 36930. Fractions of a second are not read.
    return (field(0) * 60 + field(2)) * 60 + field(4);
}

}  // namespace

DynamicPETStudy::DynamicPETStudy(const MED_STRUCT_DYNAMICPETDATASETS* sets) {
    if (!sets || !sets->series || sets->count < 1) return;
    const std::span all(sets->series, sets->count);
    if (!std::ranges::all_of(all, IsComplete)) return;

    const int start = AcquisitionSecond(*all.front()->images);
    for (const MED_STRUCT_SERIES* series : all) {
        int seconds = AcquisitionSecond(*series->images) - start;
        // A start at 23:59:50 and a frame at 00:00:10 give 10 - 86390 = -86380, which becomes 20.
        // A difference of less than half a day backwards stays negative.
        if (seconds < -kSecondsPerDay / 2) seconds += kSecondsPerDay;  // the scan ran past midnight
        frames_.push_back({Slices(*series), static_cast<double>(seconds)});
    }
}

// The study must not be empty, since the first image of the first frame is read. The backslash
// separates values in DICOM text, so it keeps ID and name apart.
std::string DynamicPETStudy::PatientKey() const {
    const Med_ImageHeader& header = frames_.front().images.front().header;
    return std::string(TagText(header, MED_TAG_PatientID)) + '\\' +
           std::string(TagText(header, MED_TAG_PatientName));
}

std::vector<int> DynamicPETStudy::ImageCounts() const {
    std::vector<int> counts;
    for (const Frame& frame : frames_) counts.push_back(static_cast<int>(frame.images.size()));
    return counts;
}

const MED_STRUCT_IMAGE* DynamicPETStudy::Image(ImageKey key) const {
    if (!HasFrame(key.timeIndex)) return nullptr;
    const auto images = frames_[key.timeIndex].images;
    return key.locationIndex >= 0 && key.locationIndex < std::ssize(images) ? &images[key.locationIndex]
                                                                            : nullptr;
}

double DynamicPETStudy::GetFrameTime(int frame) const {
    return HasFrame(frame) ? frames_[frame].seconds : 0;
}

std::optional<int> DynamicPETStudy::FindTimeIndex(double seconds) const {
    for (int frame = 0; HasFrame(frame); ++frame) {
        // Compares with a tolerance because times are doubles. If two frames share a time, the
        // earlier one is found.
        if (std::abs(frames_[frame].seconds - seconds) < kSameTime) return frame;
    }
    return std::nullopt;
}

}  // namespace KELOLUMAREX
