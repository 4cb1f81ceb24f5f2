#include <algorithm>
#include <cmath>

#include "core/couch.h"
#include "pymdll/viewer_services.h"

using namespace PYM;
using KELOLUMAREX::Vec3;

namespace {

/// The couch's upper surface in millimetres: x across it, y above its lowest point. It is as measured, so it
/// is neither quite symmetric nor quite ordered by x.
constexpr PymPoint2F kCouchOutline[] = {
    {-209.337f, 46.8223f}, {-209.35f, 47.1522f},  {-209.308f, 47.4797f},  {-209.213f, 47.796f},
    {-209.068f, 48.0923f}, {-208.876f, 48.3607f}, {-208.642f, 48.5937f},  {-208.373f, 48.7852f},
    {-208.076f, 48.9298f}, {-207.759f, 49.0236f}, {-208.432f, 49.064f},   {-207.102f, 49.05f},
    {-206.779f, 48.982f},  {-206.471f, 48.8617f}, {-206.4885f, 48.8265f}, {-204.392f, 47.8257f},
    {-180.345f, 36.7677f}, {-155.702f, 27.1093f}, {-130.545f, 18.8823f},  {-104.957f, 12.1139f},
    {-77.022f, 6.8266f},   {-52.827f, 3.0376f},   {-26.457f, 0.7596f},    {0, 0},
    {26.457f, 0.7614f},    {52.827f, 3.0413f},    {79.022f, 6.832f},      {104.956f, 12.1212f},
    {130.544f, 18.8914f},  {155.701f, 27.1201f},  {180.343f, 36.7802f},   {204.389f, 47.8398f},
    {206.399f, 48.8409f},  {206.468f, 48.8752f},  {206.775f, 48.99f},     {207.097f, 49.0532f},
    {207.425f, 49.0629f},  {207.75f, 49.019f},    {208.063f, 48.9226f},   {208.356f, 48.7763f},
    {208.622f, 48.5841f},  {208.852f, 48.3511f},  {209.042f, 48.0836f},   {209.185f, 47.7887f},
    {209.278f, 47.4744f},  {209.318f, 47.1491f}};

/// The element of the matrix that says how far the scanner's height rises from row to row.
constexpr int kRisePerRow = 9;

/// Voxels of one slice that follow each other in memory.
struct Run {
    size_t start;
    size_t length;
};

/// The outline in the millimetres of a slice, or nothing when the matrix has no inverse.
std::vector<PymPoint2F> PlaceOutline(const double matrix[16], float offset) {
    const ScannerToVolume toVolume(matrix);
    std::vector<PymPoint2F> outline;
    for (const PymPoint2F& point : kCouchOutline) {
        const Vec3 placed = toVolume.Point({point.x, 0, point.y - offset});
        if (!IsFinite(placed)) return {};
        outline.push_back({static_cast<float>(placed.x), static_cast<float>(placed.y)});
    }
    return outline;
}

/// How far down the outline's highest segment is at `x`; infinite beside the couch. `down` is 1 when the
/// floor lies toward higher rows, and -1 otherwise.
double SurfaceDepth(const std::vector<PymPoint2F>& outline, float x, double down) {
    double depth = INFINITY;
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        const PymPoint2F a = outline[i], b = outline[i + 1];
        if ((a.x <= x && x < b.x) || (b.x < x && x <= a.x))
            depth = std::min(depth, down * std::lerp(a.y, b.y, (x - a.x) / (b.x - a.x)));
    }
    return depth;
}

/// The voxels under the outline, which are the same in every slice.
std::vector<Run> CouchRuns(const PymImage& volume, const std::vector<PymPoint2F>& outline, double down) {
    std::vector<double> limits(volume.width);
    for (int x = 0; x < volume.width; ++x)
        limits[x] =
            SurfaceDepth(outline, static_cast<float>(x) * volume.spacing[0], down) - volume.spacing[0] * 0.5;

    std::vector<Run> runs;
    size_t voxel = 0;
    for (int y = 0; y < volume.height; ++y) {
        const double depth = down * (static_cast<float>(y) * volume.spacing[1]);
        for (int x = 0; x < volume.width; ++x, ++voxel) {
            if (!(depth >= limits[x])) continue;
            if (runs.empty() || runs.back().start + runs.back().length != voxel) runs.push_back({voxel, 0});
            ++runs.back().length;
        }
    }
    return runs;
}

}  // namespace

bool EliminateBedplateB(const PymImage* volume, const double matrix[16], float offset, PymImage* result) {
    if (!CanRemoveCouch(volume, result, matrix)) return false;
    const std::vector<PymPoint2F> outline = PlaceOutline(matrix, offset);
    if (outline.empty()) return false;

    const std::vector<Run> runs = CouchRuns(*volume, outline, matrix[kRisePerRow] > 0 ? -1 : 1);
    auto* slice = static_cast<int16_t*>(result->data);
    for (int z = 0; z < volume->depth; ++z, slice += SampleCount(volume->width, volume->height, 1))
        for (const Run& run : runs) std::fill_n(slice + run.start, run.length, kAir);
    return true;
}
