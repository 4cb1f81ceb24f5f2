// How the CPR view has the toolkit resample the volume, and shows what comes back.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

#include "interaction/interactor_style_cpr.h"
#include "keelbase/clamp.h"
#include "views/view_cpr.h"
#include "views/view_object.h"
#include "views/view_ortho_mpr.h"

namespace KELOLUMAREX {
namespace {

constexpr std::size_t kFewestPathPoints = 4;
/// Where the cross-sections lie, as shares of the result's length.
constexpr float kSectionShares[] = {0.2f, 0.4f, 0.6f};

/// What the toolkit gives where it samples outside the volume.
constexpr int16_t kOutside = -1024;
/// The 16-bit levels that the range of a float series takes, above the toolkit's value for outside and with
/// room for the overshoot of cubic interpolation on both sides.
constexpr double kLowestLevel = 6000, kHighestLevel = 28000;

/// An image in the series' own values.
struct Values {
    PymImage image;
    std::vector<float> samples;  ///< Those of `image` for a float series.
};

/// Takes over the 16-bit samples that the toolkit gave an image.
std::unique_ptr<int16_t[]> Own(const PymImage& image) {
    return std::unique_ptr<int16_t[]>(static_cast<int16_t*>(image.data));
}

PymPath PathThrough(std::span<const Vec3> points) {
    PymPath path{.count = static_cast<int32_t>(points.size())};
    for (const Vec3& point : points)
        path.points.push_back(
            {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)});
    return path;
}

float WidthMM(const PymImage& image) {
    return static_cast<float>(image.width) * image.spacing[0];
}

float HeightMM(const PymImage& image) {
    return static_cast<float>(image.height) * image.spacing[1];
}

/// The image as a slice of the series' patient and study, so that values measured on it have the same unit.
MED_STRUCT_IMAGE RecordOf(const PymImage& image, const mv_math::Matrix& frame, const CKeloSeries& series) {
    MED_STRUCT_IMAGE record{.header = series.GetImageAt(0)->GetImageHeader()->header,
                            .isFloat = image.kind == PYM::ImageType_Float,
                            .pixel = image.data};
    Med_ImageHeader& header = record.header;
    header.columns = ClampedCast<uint16_t>(image.width);
    header.rows = ClampedCast<uint16_t>(image.height);
    header.widthMM = WidthMM(image);
    header.heightMM = HeightMM(image);
    frame.GetCol(0).CopyTo(header.orientation);
    frame.GetCol(1).CopyTo(header.orientation + 3);
    const Vec3 centre{(header.widthMM - image.spacing[0]) / 2, (header.heightMM - image.spacing[1]) / 2, 0};
    frame.TransformPoint(centre).CopyTo(header.position);
    return record;
}

}  // namespace

/// A series as the 16-bit volume that the toolkit reads: its own samples, or a float series' range spread
/// over most of the 16 bits, so that what the toolkit makes of it can be turned back into the series' values.
class CKeloViewCPR::ToolkitVolume {
public:
    explicit ToolkitVolume(const CKeloSeries& series) {
        const auto [width, height, depth] = series.GetResolution();
        image = {.data = series.GetImageMemoryShortPointer(),
                 .width = width,
                 .height = height,
                 .depth = depth,
                 .kind = PYM::ImageType_Int16};
        series.GetSpacing().CopyTo(image.spacing);
        const float* samples = series.GetImageMemoryFloatPointer();
        if (!samples) return;

        const std::span<const float> values(samples, std::size_t(width) * height * depth);
        float lowest = INFINITY, highest = -INFINITY;
        for (const float value : values)
            if (std::isfinite(value)) lowest = std::min(lowest, value), highest = std::max(highest, value);
        m_lowest = lowest <= highest ? lowest : 0;
        if (lowest < highest) m_step = (double(highest) - lowest) / (kHighestLevel - kLowestLevel);
        m_copy.resize(values.size());
        std::ranges::transform(values, m_copy.begin(), [&](float value) {
            return ClampedRound<int16_t>(kLowestLevel + (value - m_lowest) / m_step);
        });
        image.data = m_copy.data();
    }

    /// What the toolkit made of the volume, in the series' values; the toolkit's outside stays -1024.
    Values ValuesOf(const PymImage& made) const {
        Values values{made};
        if (m_copy.empty()) return values;
        const auto* levels = static_cast<const int16_t*>(made.data);
        values.samples.resize(std::size_t(made.width) * made.height);
        std::transform(levels, levels + values.samples.size(), values.samples.begin(), [&](int16_t level) {
            return level == kOutside ? float(kOutside)
                                     : static_cast<float>(m_lowest + (level - kLowestLevel) * m_step);
        });
        values.image.data = values.samples.data();
        values.image.kind = PYM::ImageType_Float;
        return values;
    }

    PymImage image;

private:
    std::vector<int16_t> m_copy;  ///< The levels of a float series.
    double m_lowest = 0;          ///< The value at the lowest level.
    double m_step = 1;            ///< From one level to the next.
};

/// What the toolkit makes of a path, and needs again for the cross-sections.
struct CKeloViewCPR::Reformation {
    PymImage image;
    PymPath path;
    float frame[16] = {};
};

void CKeloViewCPR::ReconstructCPR(const double (&axes)[3][3], std::span<const Vec3> points) {
    const windowing::Rect room = m_resultView->GetViewRect();
    if (!m_pSeries || !m_toolkit.pymCpr || points.size() < kFewestPathPoints) return;
    if (room.Width() < 1 || room.Height() < 1) return;

    const ToolkitVolume volume(*m_pSeries);
    const auto orientation = std::bit_cast<std::array<double, 9>>(axes);
    const double aspect = static_cast<double>(room.Height()) / room.Width();
    Reformation made;
    std::vector<PymPoint2F> markers;
    const int status =
        m_toolkit.pymCpr(orientation.data(), PathThrough(points), m_rotationAngle, &volume.image, aspect,
                         room.Width(), Style().GetReconstructionMode(), PymSlabMode_Maximum, 0, &made.image,
                         &markers, &made.path, made.frame);
    const auto samples = Own(made.image);
    if (status != PymStatus_Done) return;

    // The result lies in the world's plane z = 0, so that its markers' millimetres are world points.
    m_resultView->RemoveROIsOfCurrentImage();
    ShowCPRImage(*m_resultView, volume.ValuesOf(made.image).image, {});
    MarkResult(markers);
    ShowCrossSections(volume, made);
}

void CKeloViewCPR::ShowCrossSections(const ToolkitVolume& volume, const Reformation& reformation) {
    if (!m_toolkit.pymPartialMPR) return;
    const PymImage& result = reformation.image;
    const windowing::Rect room = m_crossViews[0]->GetViewRect();
    double offsets[kCrossSections];
    PymPlaneImage planes[kCrossSections];
    std::vector<PymPoint2F> markers[kCrossSections];
    for (int k = 0; k < kCrossSections; ++k) {
        offsets[k] = WidthMM(result) * kSectionShares[k];
        planes[k].image = {.width = room.Width(),
                           .height = room.Height(),
                           .spacing = {result.spacing[0], result.spacing[1], 1}};
    }

    const int status =
        m_toolkit.pymPartialMPR(offsets, m_rotationAngle, &volume.image, &reformation.path, reformation.frame,
                                HeightMM(result), Style().GetReconstructionMode(), &planes[0], &planes[1],
                                &planes[2], &markers[0], &markers[1], &markers[2]);
    for (int k = 0; k < kCrossSections; ++k) {
        const auto samples = Own(planes[k].image);
        if (status != PymStatus_Done) continue;
        double inVolume[4][4];
        std::memcpy(inVolume, planes[k].matrix, sizeof inVolume);
        ShowCPRImage(*m_crossViews[k], volume.ValuesOf(planes[k].image).image,
                     m_pSeries->GetImageInScanner() * mv_math::Matrix::FromRows(inVolume));
        MarkResult(markers[k]);
    }
}

void CKeloViewCPR::ShowCPRImage(CKeloViewObject& pane, const PymImage& image, const mv_math::Matrix& frame) {
    double width = 0, level = 0;
    m_orthoView->GetWWWL(width, level);
    MED_STRUCT_IMAGE record = RecordOf(image, frame, *m_pSeries);
    record.header.windowWidth = static_cast<float>(width);
    record.header.windowCenter = static_cast<float>(level);

    // A pane keeps its zoom, its window and its ROIs for an image of as many pixels, though those of a
    // longer path are larger.
    const CKeloSeries* shown = pane.GetSeries();
    if (shown && shown->GetImageAt(0)->GetImageHeader()->header.widthMM != record.header.widthMM)
        pane.SetImageData(nullptr, true);
    pane.SetImageData(&record, true);
    KeepPixelUnitIn(pane);  // its samples are the series' own
    pane.SetWWWL(width, level);
}

void CKeloViewCPR::MarkResult(std::span<const PymPoint2F> markers) {
    std::vector<Vec3> points;
    for (const PymPoint2F& marker : markers) points.push_back({marker.x, marker.y, 0});
    m_resultView->AddCurve(points, /*closed=*/false, /*bspline=*/false);
}

void CKeloViewCPR::ClearResultImage() {
    m_resultView->RemoveROIsOfCurrentImage();
    for (CKeloViewObject* pane : Panes()) pane->SetImageData(nullptr, true);
}

}  // namespace KELOLUMAREX
