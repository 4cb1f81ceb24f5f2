#pragma once

#include "keelbase/api.h"

namespace KELOLUMAREX {

/// Point and polygon geometry, without state.
///
/// A polygon is `n` points of three doubles each. Bounds are x-min, x-max, y-min, y-max, z-min, z-max.
class KIT_API KMath {
public:
    /// The area in the polygon's own plane; 0 below three points. `normal` is not used.
    double ComputeArea(int32_t n, const double* points, const double* normal) const;

    /// Without points the minima are 1e8 and the maxima -1e8.
    void ComputeBounds(int32_t n, const double* points, double* bounds) const;

    /// The mean point; the origin without points.
    void ComputeCenter(int32_t n, const double* points, double* center) const;

    /// The unit normal; nothing is written below three points.
    void ComputeNormal(int32_t n, const double* points, double* normal) const;

    double DistancePnt2Pnt(const double* a, const double* b) const;

    /// The distance from `point` to the filled polygon, whose nearest point goes to `closest`; -1 without
    /// points.
    double DistanceToPolygon(const double* point, int32_t n, const double* points, const double* bounds,
                             double* closest) const;

    /// 1 inside, 0 outside, by the even-odd rule, for points of two doubles. The edges at the low ends of x
    /// and y belong to the polygon, those at the high ends do not.
    int32_t PointInPolygon2D(const double* point, int32_t n, const double* points) const;

    /// 1 inside, 0 outside, -1 for a degenerate polygon.
    int32_t PointInPolygon(const double* point, int32_t n, const double* points, const double* bounds,
                           const double* normal) const;

    /// 1 inside, 0 outside. `tolerance` is a squared distance.
    int32_t PointInTriangle(const double* point, const double* a, const double* b, const double* c,
                            double tolerance) const;
};

}  // namespace KELOLUMAREX
