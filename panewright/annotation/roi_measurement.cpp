/*
 * Measures shapes and words the results as captions. For a 2-D shape, `Caption` chooses between
 * the length of an open path, the one sample under a point, and the statistics of the samples
 * inside an area's outline ring. Solids go another way, from a series' voxels through
 * `MeasureSolid` to `FormatSolidStatistics`. Measuring works on stored values; the `ValueScale`
 * that travels with them converts them when the text is made. `ROIMeasurement` keeps the slices it
 * fetches, so it fits one state of the view.
 */
#include "annotation/roi_measurement.h"

#include <cmath>
#include <tuple>

#include "annotation/roi_manager.h"
#include "annotation/shape_drawing.h"
#include "keelbase/clamp.h"
#include "keelbase/mv_math.h"
#include "keelbase/number_text.h"
#include "keelbase/unit_conversion.h"
#include "views/pet_units.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

using namespace KELOGEOMETRY;

constexpr double kShortestArm = 1e-4;  // Millimetres.
constexpr double kNoSignal = 1e-5;     // Stored values.

// A null series is of no kind, so callers need not test for it.
bool IsOfKind(const CKeloSeries* series, ENUM_IMG_SOURCE kind) {
    return series && series->GetImageType() == kind;
}

/// In the scale's unit, rounded to hundredths with halves away from zero.
std::string FormatValue(double value, ValueScale scale) {
    const double converted = PixelValueToUnit(value, scale.series, scale.unit);
    // Rounds the magnitude and puts the sign back afterwards: -0.375 becomes 37.5, then 38, and
    // reads "-0.38". The sign is dropped when nothing is left, so -0.004 reads "0.00" and not
    // "-0.00".
    const double rounded = std::trunc(std::abs(converted) * 100 + 0.5) / 100;
    return CutNumber(converted < 0 && rounded > 0 ? -rounded : rounded, 2);
}

// Samples are checked first because a mean that is not a number would make the comparison
// meaningless. Magnitudes are compared, so a region of negative values still counts as signal.
bool HasSignal(const ROIInfo& info) {
    return HasSamples(info) &&
           std::max({std::abs(info.sum), std::abs(info.meanValue), std::abs(info.maxValue)}) > kNoSignal;
}

std::string UnitSuffix(ValueScale scale) {
    const std::string name = ShownUnitName(scale.series, scale.unit);
    return name.empty() ? "" : " (" + name + ")";
}

std::string FormatValueLines(const RegionValues& region) {
    const auto& [info, scale] = region;
    const std::string suffix = UnitSuffix(scale);
    const auto item = [&](const char* label, double value) {
        return label + FormatValue(value, region.scale) + suffix;
    };

    std::string sum;
    // A sum appears in these two units alone. The unconverted one is cut, not rounded, so 10.129
    // reads "10.12".
    if (scale.unit == KVEPixelUnitBase) sum = " Sum: " + CutNumber(info.sum, 2) + suffix;
    if (scale.unit == KVEPixelUnitKBqcc) sum = item(" Sum: ", info.sum);
    return item("StdDev: ", info.stdDev) + item(" Mean: ", info.meanValue) + sum + "\n" +
           item("Min: ", info.minValue) + item(" Max: ", info.maxValue) + "\n";
}

/// A series' voxels as the statistics take them.
struct Voxels {
    // Takes the float voxels if the series has them, else the 16-bit ones. `type` must agree with
    // the buffer chosen, since `data` itself does not tell. Only the pointer is kept, so the
    // series must outlive this object.
    explicit Voxels(const CKeloSeries& series) {
        float* floats = series.GetImageMemoryFloatPointer();
        type = floats ? PYM::ImageType_Float : PYM::ImageType_Int16;
        image.data = floats ? static_cast<void*>(floats) : series.GetImageMemoryShortPointer();
        std::tie(image.width, image.height, image.depth) = std::tuple_cat(series.GetResolution());
        series.GetSpacing().CopyTo(image.spacing);
        series.GetImageInScanner().CopyTo(image.matrix);
    }

    Image3D image;
    PYM::ImageType type;
};

}  // namespace

// The vertices of the other kinds already form the ring. A circle or an ellipse is curved, so its
// points come from the render view, found by the shape's id.
std::vector<double> OutlineOf(const CROIBaseObject& area, CViewAgency& agency) {
    if (area.GetROIType() != ROIType_Circle && area.GetROIType() != ROIType_Ellipse)
        return Coordinates(area.GetVertexPositions());
    const PrimitiveOutlineParam outline = agency.GetPrimitiveOutline(area.GetID());
    // `count` is in points of three numbers each, so 4 points copy 12 doubles.
    return {outline.points, outline.points + 3 * outline.count};
}

ROIInfo MeasureRing(const Image2D& image, const std::vector<double>& ring) {
    ROIInfo info;
    CROIStatistic().GetPolygonROIInfo(&image, static_cast<int32_t>(ring.size() / 3), ring.data(), info);
    return info;
}

bool HasSamples(const ROIInfo& ring) {
    return !std::isnan(ring.meanValue);
}

// With one decimal, 2.3789 prints as "2.378900" and is cut to "2.3"; -2.37 gives "-2.3", as
// cutting goes towards zero. Text without a point comes back whole. `decimals` should be at least
// 1, or the point is left dangling.
std::string CutNumber(double value, int decimals) {
    const std::string text = FormatFixed(value);
    const std::size_t point = text.find('.');
    return point == std::string::npos ? text : text.substr(0, point + 1 + decimals);
}

// Adds up the steps between neighbouring vertices, without a closing one back to the first: steps
// of 5 and 12 give "Length:17.0 mm". Fewer than two vertices give a length of 0.
std::string FormatLength(const CROIBaseObject& path) {
    const std::vector<Vec3> points = path.GetVertexPositions();
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return "Length:" + CutNumber(length, 1) + " mm";
}

// Needs three vertices; `at` throws if there are fewer. A newly created angle has all three at one
// point, where no direction exists, so the arms are tested before the angle is computed.
std::string FormatAngle(const CROIBaseObject& angle) {
    const std::vector<Vec3> points = angle.GetVertexPositions();
    const Vec3 first = points.at(0) - points.at(1);
    const Vec3 second = points.at(2) - points.at(1);
    const bool hasArms = Length(first) > kShortestArm && Length(second) > kShortestArm;
    return "Angle :" + CutNumber(hasArms ? KeloMath::AngleBetween(first, second) : 0, 1) + " Degree";
}

ValueScale::ValueScale(const CKeloSeries* series, KVE_PixelWWWLUnit viewUnit)
    : series(series), unit(IsOfKind(series, IMG_SOURCE_PET) ? viewUnit : KVEPixelUnitBase) {}

std::string FormatPointValue(double value, ValueScale scale) {
    if (scale.unit == KVEPixelUnitBase) {
        return (IsOfKind(scale.series, IMG_SOURCE_CT) ? "HU: " : "") +
               std::to_string(ClampedCast<int64_t>(value));
    }
    return "SUV: " + CutNumber(PixelValueToUnit(value, scale.series, scale.unit), 1) + "(" +
           GetPixelUnitName(scale.unit) + ")";
}

std::string FormatStatistics(const RegionValues& image, const std::optional<RegionValues>& fusion) {
    const ROIInfo& info = image.info;
    std::string text;
    // The fusion lines depend on the image having a signal, but the fusion region itself needs
    // just samples: one full of zeros is still printed.
    if (HasSignal(info)) {
        text =
            FormatValueLines(image) + (fusion && HasSamples(fusion->info) ? FormatValueLines(*fusion) : "");
    }
    // The geometry arrives in millimetres: an area of 250 becomes 2.5 cm2 and a perimeter of 60
    // becomes 6.0 cm.
    return text + "Area: " + CutNumber(info.area / 100, 1) +
           " cm2 Length: " + CutNumber(info.perimeter / 10, 1) + " cm (W:" + CutNumber(info.extentX / 10, 1) +
           "cm,H:" + CutNumber(info.extentY / 10, 1) + "cm)";
}

// The concrete type selects the routine. A solid of another type gets the `ROIInfo` as it was
// constructed.
ROIInfo MeasureSolid(const CROISolid& solid, const CKeloSeries& series) {
    const auto [image, type] = Voxels(series);
    double centre[3];
    solid.GetCentre().CopyTo(centre);
    ROIInfo info;
    if (const auto* sphere = dynamic_cast<const CROISphere*>(&solid)) {
        CROIStatistic().GetBallROIInfo(&image, sphere->GetRadius(), centre, type, info);
    } else if (const auto* cylinder = dynamic_cast<const CROICylinder*>(&solid)) {
        // The cylinder's height runs along its local axis 1.
        double axis[3];
        solid.GetLocalAxis(1).CopyTo(axis);
        CROIStatistic().GetCylinderROIInfo(&image, cylinder->GetRadius(), centre, cylinder->GetHeight(), axis,
                                           type, info);
    } else if (const auto* ellipsoid = dynamic_cast<const CROIEllipsoid*>(&solid)) {
        double radii[3], axes[3][3];
        ellipsoid->GetRadii().CopyTo(radii);
        for (int row = 0; row < 3; ++row) {
            // The local axes form the columns of the matrix: `axes[2][0]` is the z of axis 0.
            for (int column = 0; column < 3; ++column) axes[row][column] = solid.GetLocalAxis(column)[row];
        }
        CROIStatistic().GetEllipseROIInfo(&image, centre, radii, axes, type, info);
    }
    return info;
}

Vec3 WeightedCentre(const CROISphere& sphere, const CKeloSeries& series) {
    const auto [image, type] = Voxels(series);
    double centre[3], weighted[3];
    sphere.GetCentre().CopyTo(centre);
    // Starts at the sphere's centre, so that is the answer when the statistic sets no other.
    sphere.GetCentre().CopyTo(weighted);
    CROIStatistic().GetBallROIWeightCenter(&image, sphere.GetRadius(), centre, type, weighted);
    return Vec3::From(weighted);
}

std::string FormatSolidStatistics(const RegionValues& region) {
    const auto& [info, scale] = region;
    // For a solid, `area` carries the volume in cubic millimetres: 2100 gives "Vol: 2.1 cm3".
    const std::string volume = "Vol: " + CutNumber(info.area / 1000, 1) + " cm3";
    if (!HasSignal(info)) return volume;

    const auto item = [&](const char* label, double value) {
        return label + CutNumber(PixelValueToUnit(value, region.scale.series, region.scale.unit), 1);
    };
    std::string sum;
    if (scale.unit == KVEPixelUnitBase) sum = " Sum: " + CutNumber(info.sum, 1);
    if (scale.unit == KVEPixelUnitKBqcc) sum = item(" Sum: ", info.sum);
    // Unlike the 2-D captions, the unit is written once, after the maximum.
    return item("StdDev: ", info.stdDev) + item(" Mean: ", info.meanValue) + sum + "\n" +
           item("Min: ", info.minValue) + item(" Max: ", info.maxValue) + UnitSuffix(scale) + "\n" + volume;
}

// The view must have an agency, as it is dereferenced here. Both are held by reference and must
// outlive this object.
ROIMeasurement::ROIMeasurement(const CKeloViewObject& view) : view_(view), agency_(*view.GetViewAgency()) {}

bool ROIMeasurement::Applies(const CROIBaseObject& shape) {
    const ROIType type = shape.GetROIType();
    return shape.GetStatisticsState() &&
           (type == ROIType_Point || (IsAreaKind(type) && shape.GetVertexCount() > 2));
}

std::string ROIMeasurement::Caption(const CROIBaseObject& shape) {
    const auto* polygon = dynamic_cast<const CROIPolygon*>(&shape);
    // Comes before the test for volume rendering, because a length is taken from the vertices and
    // needs no slice.
    if (polygon && !polygon->GetClosedState()) return FormatLength(shape);
    // Its slice is the plane through the focal point, which is not what the picture shows.
    if (agency_.GetRenderType() == RenderType::Volume) return "";
    if (shape.GetROIType() == ROIType_Point) return PointCaption(shape.GetWorldPosition());
    return RegionCaption(OutlineOf(shape, agency_));
}

std::string ROIMeasurement::PointCaption(Vec3 position) {
    // Not by way of a display point: after a zoom its whole pixels can fall on a neighbouring sample.
    const Image2D& image = Slice();
    // The inverse takes the world position into the image's own axes, still in millimetres.
    const Vec3 inPlane = mv_math::Matrix::FromRows(image.matrix[0]).Inverse().TransformPoint(position);
    // Picks the nearest sample: 7.4 mm at a spacing of 2 is 3.7, plus a half is 4.2, so column 4.
    // Flooring keeps a point more than half a sample before the first one negative, so the range
    // check rejects it; truncation would turn it into 0.
    const int column = ClampedFloor(inPlane.x / image.spacing[0] + 0.5);
    const int row = ClampedFloor(inPlane.y / image.spacing[1] + 0.5);
    if (!image.data || column < 0 || column >= image.width || row < 0 || row >= image.height) return "";
    // Samples lie row by row: row 2, column 4 at a width of 512 is index 1028. The 64-bit row
    // keeps the product from overflowing an int.
    const float value = static_cast<const float*>(image.data)[int64_t{row} * image.width + column];
    return FormatPointValue(value, {view_.GetSeries(), view_.GetPixelUnit()});
}

std::string ROIMeasurement::RegionCaption(const std::vector<double>& ring) {
    // The ring is empty for a circle or an ellipse that is not drawn.
    if (ring.empty() || !Slice().data) return "";
    std::optional<RegionValues> fusion;
    if (view_.GetFusionSeries()) {
        // The same world ring is measured on both slices, whose grids may differ. The fusion slice
        // is not fetched for a view without a fusion series.
        fusion = {MeasureRing(FusionSlice(), ring), {view_.GetFusionSeries(), view_.GetFusionPixelUnit()}};
    }
    return FormatStatistics({MeasureRing(Slice(), ring), {view_.GetSeries(), view_.GetPixelUnit()}}, fusion);
}

const Image2D& ROIMeasurement::Slice() {
    // One fetch serves later calls too, even if it brought an image without data. The reference
    // returned lasts as long as this object.
    if (!slice_) slice_ = agency_.GetSliceImage();
    return slice_->image;
}

const Image2D& ROIMeasurement::FusionSlice() {
    if (!fusionSlice_) fusionSlice_ = agency_.GetFusionSliceImage();
    return fusionSlice_->image;
}

}  // namespace KELOLUMAREX
