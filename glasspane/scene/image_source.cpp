/*
 * Turns a series, or a copied slice that takes its place, into a volume with voxels, spacing and
 * perpendicular axes, and derives value ranges and a default window from it. A series is read anew
 * at each request, so its changes show without another call. An edition made of a generation and
 * the series' revision tells the cached ranges when the samples have changed. SetSeries has to
 * come before SetSlice, because it settles the sample type by which the slice's pixels are read.
 */
#include "scene/image_source.h"

#include "keelbase/clamp.h"

namespace glasspane {

using namespace KELOLUMAREX;

namespace {

// NaN fails both comparisons and so counts as no spacing.
bool IsSpacing(double millimetres) {
    return millimetres >= 1e-6 && millimetres <= 1e6;
}

/// Places a volume by a header's frame, whose directions are perpendicular only to a float's precision.
/// False when the frame has no plane.
bool Place(Volume& volume, const mv_math::Matrix& frame) {
    const Vec3 row = frame.GetCol(0), column = frame.GetCol(1);
    // Image rows run downwards, so up is the negated column. The column keeps its direction, and
    // the row is straightened against it.
    const std::optional<Pose> faceOn = Pose::From(Cross(row, column), -column);
    if (!faceOn || !IsFinite(frame.GetCol(3))) return false;
    volume.axes = {faceOn->Right(), -faceOn->up, faceOn->direction};
    volume.origin = frame.GetCol(3);
    return true;
}

Volume VolumeOf(const CKeloSeries& series, uint64_t generation) {
    Volume volume = {.edition = {generation, series.GetRevision()}, .size = series.GetResolution()};
    if (const float* floats = series.GetImageMemoryFloatPointer()) {
        volume.voxels = floats;
    } else {
        volume.voxels = series.GetImageMemoryShortPointer();
    }
    // A record filled by a host may lack its size in millimetres or its orientation; it is shown all the
    // same.
    const Vec3 spacing = series.GetSpacing();
    for (int axis = 0; axis < 3; ++axis) volume.spacing[axis] = IsSpacing(spacing[axis]) ? spacing[axis] : 1;
    // Without a usable frame, the axes are the right, down and viewing directions of a default
    // Pose, which therefore sees the image face on.
    if (!Place(volume, series.GetImageInScanner()))
        volume.axes = {Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{0, 1, 0}};
    return volume;
}

}  // namespace

void ImageSource::SetSeries(CKeloSeries* series) {
    m_series = series;
    m_slice.reset();
    m_slicePixels = {};
    m_ranges.reset();
    // Counts up even when the same series is set again, so that ranges measured earlier are not
    // reused.
    ++m_generation;
    if (const CKeloImage* first = series ? series->GetImageAt(0) : nullptr) {
        m_patient = PatientFrame::Of(first->GetImageHeader()->header);
        m_isFloat = series->GetImageMemoryFloatPointer() != nullptr;
        m_isEmission = first->GetImageType() == IMG_SOURCE_PET || first->GetImageType() == IMG_SOURCE_NM;
    }
}

bool ImageSource::SetSlice(const void* pixels, windowing::Size size, double spacingX, double spacingY,
                           const mv_math::Matrix& frame) {
    // Built aside and stored only at the end, so a refused slice leaves the shown image as it was.
    Volume slice = {.size = {size.width, size.height, 1}, .spacing = {spacingX, spacingY, 1}};
    if (!pixels || size.width < 1 || size.height < 1 || !IsSpacing(spacingX) || !IsSpacing(spacingY))
        return false;
    if (!Place(slice, frame)) return false;

    const auto copy = [&](auto first) {
        m_slicePixels.assign(first, first + size_t(size.width) * size.height);
    };
    // Both sample types are stored as floats. The address is taken after the copy, since assign
    // may move the buffer.
    m_isFloat ? copy(static_cast<const float*>(pixels)) : copy(static_cast<const int16_t*>(pixels));
    slice.voxels = m_slicePixels.data();
    slice.edition = {++m_generation, 0};
    if (const CKeloImage* first = m_series ? m_series->GetImageAt(0) : nullptr) {
        // The caller may have put the new slice's record in the series.
        m_patient = PatientFrame::Of(first->GetImageHeader()->header);
        slice.spacing.z = VolumeOf(*m_series, 0).spacing.z;
    }
    m_slice = slice;
    return true;
}

std::optional<Volume> ImageSource::GetVolume() const {
    // A slice hides the series until the next SetSeries. With neither, the empty m_slice is the
    // answer.
    if (m_slice || !m_series || m_series->GetImageCount() == 0) return m_slice;
    return VolumeOf(*m_series, m_generation);
}

std::shared_ptr<const BlockRanges> ImageSource::Ranges() const {
    const Volume volume = GetVolume().value();
    if (!m_ranges || m_rangesEdition != volume.edition) {
        // Makes a new object instead of refilling the old one, so a holder of the earlier pointer
        // keeps consistent ranges.
        m_ranges = std::make_shared<BlockRanges>(volume);
        m_rangesEdition = volume.edition;
    }
    return m_ranges;
}

ValueRange ImageSource::GetValueRange() const {
    const SampleRange range = Ranges()->Whole();
    // A low above the high means that no sample was counted.
    return range.low <= range.high ? ValueRange{range.low, range.high} : ValueRange{};
}

ValueWindow ImageSource::DefaultWindow() const {
    if (const CKeloImage* first = m_series ? m_series->GetImageAt(0) : nullptr) {
        const Med_ImageHeader& header = first->GetImageHeader()->header;
        // PET and NM keep their window exactly: where samples are SUVs it spans a fraction of one.
        const ValueWindow stored = m_isEmission
                                       ? ValueWindow{header.windowWidth, header.windowCenter}
                                       : ValueWindow{static_cast<double>(ClampedCast(header.windowWidth)),
                                                     static_cast<double>(ClampedCast(header.windowCenter))};
        constexpr double kFarthest = 1e9;
        if (stored.width > 0 && stored.width < kFarthest && std::abs(stored.level) < kFarthest) return stored;
    }
    const auto [lower, upper] = GetValueRange();
    // Values from -1000 to 3000 give width 4000 and level 1000. A constant image of 7 gets width 1
    // and level 7, as a width of 0 would be no window.
    return {static_cast<double>(std::max(ClampedCeil(upper - lower), 1)),
            static_cast<double>(ClampedRound((lower + upper) / 2))};
}

}  // namespace glasspane
