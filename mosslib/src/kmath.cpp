/*
 * Computes areas, bounds, centres, normals, distances and inside tests for polygons held as flat
 * arrays of doubles, three to a point but two in PointInPolygon2D. Area, normal, distance to a
 * polygon and the 3D tests are left to VTK; bounds, centre and the planar test are worked out
 * here. Nothing is kept between calls.
 */
#include "mosslib/kmath.h"

#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolygon.h>
#include <vtkTriangle.h>

#include "keelbase/vec3.h"

namespace KELOLUMAREX {
namespace {

/// VTK takes the arrays that it only reads as writable.
double* ForVtk(const double* values) {
    return const_cast<double*>(values);
}

}  // namespace

double KMath::ComputeArea(int32_t n, const double* points, const double*) const {
    if (n < 3) return 0;
    const vtkNew<vtkPolygon> polygon;
    for (int32_t k = 0; k < n; ++k) {
        polygon->GetPointIds()->InsertNextId(k);
        polygon->GetPoints()->InsertNextPoint(points + 3 * k);
    }
    // A polygon that encloses nothing has no normal, and VTK divides by it.
    const double area = polygon->ComputeArea();
    return std::isfinite(area) ? area : 0;
}

void KMath::ComputeBounds(int32_t n, const double* points, double* bounds) const {
    constexpr double kFar = 1e8;
    // Without points the box stays inside out, from 1e8 down to -1e8. The result runs minimum,
    // maximum for x, then y, then z.
    Vec3 low{kFar, kFar, kFar};
    Vec3 high = -low;
    for (int32_t k = 0; k < n; ++k) {
        low = Min(low, Vec3::From(points + 3 * k));
        high = Max(high, Vec3::From(points + 3 * k));
    }
    for (int axis = 0; axis < 3; ++axis) {
        bounds[2 * axis] = low[axis];
        bounds[2 * axis + 1] = high[axis];
    }
}

void KMath::ComputeCenter(int32_t n, const double* points, double* center) const {
    Vec3 sum;
    for (int32_t k = 0; k < n; ++k) sum += Vec3::From(points + 3 * k);
    (sum / std::max(n, 1)).CopyTo(center);
}

void KMath::ComputeNormal(int32_t n, const double* points, double* normal) const {
    if (n >= 3) vtkPolygon::ComputeNormal(n, ForVtk(points), normal);
}

double KMath::DistancePnt2Pnt(const double* a, const double* b) const {
    return Distance(Vec3::From(a), Vec3::From(b));
}

double KMath::DistanceToPolygon(const double* point, int32_t n, const double* points, const double* bounds,
                                double* closest) const {
    if (n < 1) return -1;
    return vtkPolygon::DistanceToPolygon(ForVtk(point), n, ForVtk(points), ForVtk(bounds), closest);
}

int32_t KMath::PointInPolygon2D(const double* point, int32_t n, const double* points) const {
    bool inside = false;
    for (int32_t i = 0, j = n - 1; i < n; j = i++) {
        const double* a = points + 2 * i;
        const double* b = points + 2 * j;
        // An edge counts when exactly one end lies at or below the point, so a shared corner is
        // not counted twice and a level edge, which would divide by 0, is skipped.
        if ((a[1] <= point[1]) == (b[1] <= point[1])) continue;
        // Flips for each crossing to the right of the point. In a square from 0 to 2, (1, 1) and
        // (0, 1) have one, at x = 2, and are inside; (2, 1) has none.
        inside ^= (b[0] - a[0]) * (point[1] - a[1]) / (b[1] - a[1]) + a[0] > point[0];
    }
    return inside;
}

int32_t KMath::PointInPolygon(const double* point, int32_t n, const double* points, const double* bounds,
                              const double* normal) const {
    // VTK may also answer -1, for a degenerate polygon, so callers must compare with 1 and not
    // with 0.
    return vtkPolygon::PointInPolygon(ForVtk(point), n, ForVtk(points), ForVtk(bounds), ForVtk(normal));
}

int32_t KMath::PointInTriangle(const double* point, const double* a, const double* b, const double* c,
                               double tolerance) const {
    return vtkTriangle::PointInTriangle(point, a, b, c, tolerance);
}

}  // namespace KELOLUMAREX
