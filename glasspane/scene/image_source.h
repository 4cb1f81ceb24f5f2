#pragma once

#include <memory>
#include <optional>

#include "imaging/block_ranges.h"
#include "imaging/colouring.h"
#include "keelbase/series.h"
#include "scene/patient_frame.h"

namespace glasspane {

/// The samples behind one image of a pane: a series, read as it is now, or a copy of one slice in its place.
class ImageSource {
public:
    /// Holds the series; null or a series without images leaves nothing to show.
    void SetSeries(KELOLUMAREX::CKeloSeries* series);

    /// Shows a copy of the pixels, which are of the type of the last series. False, and nothing changes,
    /// when the size, the spacing or the frame makes no image.
    bool SetSlice(const void* pixels, windowing::Size size, double spacingX, double spacingY,
                  const mv_math::Matrix& frame);

    std::optional<Volume> GetVolume() const;

    /// Of the last series.
    const PatientFrame& Patient() const { return m_patient; }
    bool IsEmission() const { return m_isEmission; }

    /// These need a volume. The ranges are measured on first use and again after the samples change.
    std::shared_ptr<const BlockRanges> Ranges() const;
    ValueRange GetValueRange() const;
    /// The window of the first image's header, or else the value range.
    ValueWindow DefaultWindow() const;

private:
    KELOLUMAREX::SeriesRef m_series;
    PatientFrame m_patient;
    bool m_isFloat = false;
    bool m_isEmission = false;
    uint64_t m_generation = 0;

    std::optional<Volume> m_slice;
    std::vector<float> m_slicePixels;

    mutable std::shared_ptr<const BlockRanges> m_ranges;
    mutable std::array<uint64_t, 2> m_rangesEdition{};
};

}  // namespace glasspane
