#include <climits>

#include "core/cpr_prepare.h"
#include "core/line_sampling.h"
#include "core/samples.h"

using namespace PYM;

namespace {

/// A control point is marked at the first column that passes within this many steps of it.
constexpr double kMarkerTolerance = 1.2;

/// The strip of the volume that the image shows.
struct Band {
    Polyline path;  ///< One point for each column.
    float step;     ///< Millimetres between columns and between rows.
    float width;    ///< Millimetres along each column.
};

/// Where the image's columns lie in the volume, and the points to draw on the image.
struct Layout {
    std::vector<SampleLine> lines;
    std::vector<PymPoint2F> markers;
};

/// The control points on a stretched image, in order, up to the first that no column passes.
std::vector<PymPoint2F> ControlMarkers(const Polyline& controls, const Band& band, Vec3 direction,
                                       double top) {
    std::vector<PymPoint2F> markers;
    auto column = band.path.begin();
    for (const Vec3& control : controls) {
        const auto gap = [&](Vec3 point) { return Length(Cross(point - control, direction)); };
        column = std::find_if(column, band.path.end(),
                              [&](Vec3 point) { return gap(point) <= band.step * kMarkerTolerance; });
        if (column == band.path.end()) break;
        const double x = static_cast<double>(column - band.path.begin()) * band.step + gap(*column);
        markers.push_back({static_cast<float>(x), static_cast<float>(Dot(control, direction) - top)});
    }
    return markers;
}

/// All columns run along the sampling direction from one plane, centred on the path's extent along it.
Layout CprSampleStretched(const PymReformatContext& context, const Band& band, const Polyline& controls) {
    const Vec3 direction = context.samplingDirection;
    const auto offset = [&](Vec3 point) { return Dot(point, direction); };
    const auto [lowest, highest] = std::ranges::minmax(band.path, {}, offset);
    const double top = (offset(lowest) + offset(highest) - band.width) / 2;

    Layout layout{.markers = ControlMarkers(controls, band, direction, top)};
    for (const Vec3& point : band.path)
        layout.lines.push_back({point + direction * (top - offset(point)), direction * band.step,
                                Cross(direction, context.pathDirection)});
    return layout;
}

/// Each column is centred on the path and crosses it; its direction is carried on from the column before.
Layout CprSampleStraight(PymReformatContext& context, const Band& band, float angle) {
    const float middle = band.width / 2;
    Layout layout{.markers = {{0, middle}, {static_cast<float>(band.path.size()) * band.step, middle}}};
    Vec3 direction = context.samplingDirection;
    for (size_t i = 0; i < band.path.size(); ++i) {
        const Vec3 tangent = context.Unit(PathTangent(band.path, i));
        direction = context.InPlaneDirection(direction, tangent);
        if (i == 0) direction = Rotated(direction, tangent, angle);
        layout.lines.push_back(
            {band.path[i] - direction * middle, direction * band.step, Cross(direction, tangent)});
    }
    return layout;
}

struct Request {
    const double* orientation;
    Polyline controls;
    bool closed;
    bool stretched;
    float angle;
    double aspect;
    int maxCount;
    int slabMode;
    float slabThickness;

    bool IsSound() const {
        const auto finite = [](double value) { return std::isfinite(value); };
        return orientation && std::all_of(orientation, orientation + 9, finite) && finite(angle) &&
               controls.size() >= 3 && !(closed && stretched) && maxCount >= 2;
    }
};

/// The band's path has fewer than 2 points when the control points give none.
Band PrepareBand(PymReformatContext& context, const Request& request, const PymImage& volume) {
    Band band{.step = std::ranges::min(volume.spacing)};
    const Polyline smoothed = CprSmoothPath(PymPathSpline(request.controls, request.closed));
    if (smoothed.empty()) return band;
    band.path = request.stretched
                    ? CprPrepareStretched(context, request.orientation, band.step, request.maxCount, smoothed,
                                          request.angle)
                    : CprPrepareStraight(context, request.orientation, band.step, request.maxCount, smoothed);
    band.width = static_cast<float>(static_cast<double>(band.path.size()) * request.aspect * band.step);
    return band;
}

PymPath ToRecord(const Polyline& points) {
    PymPath path{.count = static_cast<int32_t>(points.size())};
    for (const Vec3& point : points)
        path.points.push_back(
            {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)});
    return path;
}

/// Writes the outputs only when it succeeds.
PymStatus CprReformat(PymReformatContext& context, const Request& request, const PymImage& volume,
                      PymImage& output, std::vector<PymPoint2F>& markers, PymPath& prepared) {
    const Band band = PrepareBand(context, request, volume);
    if (band.path.size() < 2) return PymStatus_BadInput;
    if (context.Failed()) return context.status;

    const int rows = KELOLUMAREX::ClampedCast(band.width / band.step);
    const std::optional<Slab> slab = Slab::Make(request.slabMode, request.slabThickness, band.step);
    if (rows < 1 || rows == INT_MAX || !slab) return PymStatus_BadInput;
    const Layout layout = request.stretched ? CprSampleStretched(context, band, request.controls)
                                            : CprSampleStraight(context, band, request.angle);
    if (context.Failed()) return context.status;

    GiveSamples(output, SampleLines(volume, layout.lines, rows, *slab));
    output.width = static_cast<int32_t>(layout.lines.size());
    output.height = rows;
    output.depth = 1;
    output.spacing[0] = output.spacing[1] = band.step;
    markers.insert(markers.end(), layout.markers.begin(), layout.markers.end());
    prepared = ToRecord(band.path);
    context.origin = layout.lines.front().start;
    return PymStatus_Done;
}

}  // namespace

int pymCpr(const double orientation[9], PymPath path, float angle, const PymImage* volume, double aspect,
           int maxCount, int kind, int slabMode, float slabThickness, PymImage* output,
           std::vector<PymPoint2F>* markers, PymPath* preparedOut, float frameOut[16]) {
    const Request request{orientation,  PointsOf(path), path.closed != 0, kind == PymCprKind_Stretched,
                          angle,        aspect,         maxCount,         slabMode,
                          slabThickness};
    if (!IsVolume(volume) || !output || !markers || !preparedOut || !frameOut || !request.IsSound())
        return PymStatus_BadInput;

    PymReformatContext context;
    const PymStatus status = CprReformat(context, request, *volume, *output, *markers, *preparedOut);
    if (status == PymStatus_Done)
        WriteFrame(context.samplingDirection, context.pathDirection,
                   Cross(context.samplingDirection, context.pathDirection), context.origin, frameOut);
    return status;
}
