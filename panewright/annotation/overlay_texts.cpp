/*
 * Turns the state of a view into the short texts that overlays show, keeping nothing between
 * calls. The functions that take a view start from `FirstHeader`, directly or through
 * `ShownPlane`, and return an empty text if it finds no image. Positions and thickness first
 * settle which plane is shown, then use that plane's patient axes to choose a component or a
 * spacing.
 */
#include "annotation/overlay_texts.h"

#include <algorithm>
#include <cmath>

#include "annotation/roi_measurement.h"
#include "control/view_agency.h"
#include "keelbase/clamp.h"
#include "keelbase/number_text.h"
#include "keelbase/tag_lookup.h"
#include "keelbase/unit_conversion.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

/// A patient axis: its component of a patient point, and the letters of its positive and negative ends.
struct PatientAxis {
    int component;
    std::string_view letters;
};
constexpr PatientAxis kLeft{0, "LR"}, kPosterior{1, "PA"}, kSuperior{2, "SI"};

// `across` is the axis that runs through the plane; `first` and `second` lie in it, in the order
// in which the cursor text names them.
struct Plane {
    const char* name;
    PatientAxis across;
    PatientAxis first;
    PatientAxis second;
};

/// By KVE_ViewOrientation.
constexpr Plane kPlanes[] = {
    {"Axial", kSuperior, kPosterior, kLeft},
    {"Sagittal", kLeft, kPosterior, kSuperior},
    {"Coronal", kPosterior, kSuperior, kLeft},
};

// Null without a series or without a first image.
const Med_ImageHeader* FirstHeader(const CKeloViewObject& view) {
    const CKeloImage* image = view.GetSeries() ? view.GetSeries()->GetImageAt(0) : nullptr;
    return image ? &image->GetImageHeader()->header : nullptr;
}

/// How nearly one of the series' axes (columns, rows, slices) runs along a patient axis: 0 to 1.
double Alignment(const CKeloViewObject& view, int seriesAxis, PatientAxis axis) {
    // Needs a series, so callers check `FirstHeader` or `ShownPlane` first.
    const Vec3 direction = view.GetSeries()->GetImageInScanner().GetCol(seriesAxis);
    return std::abs(view.GetViewAgency()->MapToPlaneAxesOfView(direction)[axis.component]);
}

/// Null without a series.
const Plane* ShownPlane(const CKeloViewObject& view) {
    if (!FirstHeader(view)) return nullptr;
    // The orientation is used as an index, so `kPlanes` must keep the order of the enumeration.
    if (view.GetSeries()->GetImageCount() > 1) return &kPlanes[view.GetViewOrientation()];
    // A lone image is shown face-on, whatever orientation the view was given.
    return std::ranges::max_element(kPlanes, {},
                                    [&](const Plane& plane) { return Alignment(view, 2, plane.across); });
}

std::string PositionText(const CKeloViewObject& view, Vec3 world, PatientAxis axis, int decimals) {
    const double position = view.GetViewAgency()->MapToPlaneAxesOfView(world)[axis.component];
    // On `kPosterior`, -3 reads "A: 3.0mm" with one decimal; exactly 0 takes the negative end's
    // letter. The parentheses matter: a char plus a literal would be pointer arithmetic.
    return axis.letters[position > 0 ? 0 : 1] + (": " + FormatFixed(std::abs(position), decimals) + "mm");
}

}  // namespace

std::string ViewerModeText(const CKeloViewObject& view) {
    if (!FirstHeader(view)) return "";
    const OrientationLabels labels = view.GetViewAgency()->GetOrientationLabels();
    std::string letters;
    for (const auto& label : labels.labels) letters += FieldText(label);
    // One letter per edge makes four, so a fifth means that some edge has two, as in "AS".
    if (letters.size() > std::size(labels.labels)) return "Oblique";
    if (view.GetViewAgency()->GetRenderType() == RenderType::Volume) return "MIP";
    for (const Plane& plane : kPlanes) {
        // The labels name the axes within the plane, so the axis that is missing runs across it:
        // A, L, P and R contain neither S nor I, hence "Axial".
        if (letters.find_first_of(plane.across.letters) == letters.npos) return plane.name;
    }
    return "";
}

std::string SliceNumberText(int index, int count) {
    // The long long keeps the largest int from overflowing when 1 is added.
    return std::to_string(index + 1LL) + "/" + std::to_string(count);
}

std::string WindowWidthText(double width) {
    return "W: " + std::to_string(ClampedRound(width));
}

std::string WindowLevelText(double level) {
    return "L: " + std::to_string(ClampedRound(level));
}

// A width of 400 at level 40 runs from -160 to 240; in stored values with "~" that reads
// "-160.00~240.00".
std::string DoseText(double width, double level, const CKeloSeries* series, KVE_PixelWWWLUnit unit,
                     const char* separator) {
    // Stored values too show the ends of the window, not its width and level.
    const double low = PixelValueToUnit(level - width / 2, series, unit);
    const double high = PixelValueToUnit(level + width / 2, series, unit);
    return FormatFixed(low, 2) + separator + FormatFixed(high, 2);
}

std::string GetSlicePositionText(const CKeloViewObject& view) {
    const Plane* plane = ShownPlane(view);
    return plane ? PositionText(view, view.GetViewAgency()->GetSliceCenterPoint(), plane->across, 2) : "";
}

std::string GetCursorPositionText(const CKeloViewObject& view, Vec3 world) {
    const Plane* plane = ShownPlane(view);
    return plane ? PositionText(view, world, plane->first, 1) + " " +
                       PositionText(view, world, plane->second, 1)
                 : "";
}

std::string ThicknessText(const CKeloViewObject& view, int decimals) {
    const Plane* plane = ShownPlane(view);
    if (!plane) return "";
    // The shown plane need not be the one that was scanned: for an axial series shown coronally
    // this picks an axis within the images, not the slices. On a tie the first listed wins, so
    // slices take precedence.
    const int axis =
        std::ranges::max({2, 1, 0}, {}, [&](int each) { return Alignment(view, each, plane->across); });
    return CutNumber(view.GetSeries()->GetSpacing()[axis], decimals);
}

std::string AcquisitionTimeText(const CKeloViewObject& view) {
    // The first image speaks for the whole series, so the text does not depend on the shown slice.
    const Med_ImageHeader* header = FirstHeader(view);
    return header ? std::string(TagText(*header, MED_TAG_AcquisitionTime)) : "";
}

std::string AgeText(const CKeloViewObject& view) {
    const Med_ImageHeader* header = FirstHeader(view);
    return header ? std::to_string(header->patientAge) : "";
}

}  // namespace KELOLUMAREX
