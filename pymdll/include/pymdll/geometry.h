/// Shape fitting and small 3-D geometry.
///
/// A point list is `count` pointers, each to x, y and z. Too few points or a degenerate argument give results
/// that are not finite. With any other argument null a call writes nothing, and returns NaN if it has a
/// result.
#pragma once

#include "keelbase/api.h"
#include "pymdll/records.h"

struct Line3D {
    double point[3];
    double direction[3];  ///< Of any length.
};
static_assert(sizeof(Line3D) == 48);

KIT_BEGIN_C

/// The least-squares plane a x + b y + c z = d, with a unit normal of either sign, and the root-mean-square
/// and largest distance of the points from it.
KIT_API void pymPlaneFitting(int count, double** points, double* a, double* b, double* c, double* d,
                             double* rms, double* maxDistance);

/// The circle in space nearest to the points, its plane's normal, and the points' mean and largest deviation
/// from the radius. **Overwrites the points** with their coordinates in a frame whose z axis is that normal.
KIT_API void pymCircleFitting(int count, double** points, double* cx, double* cy, double* cz, double* radius,
                              double* nx, double* ny, double* nz, double* meanDeviation,
                              double* maxDeviation);

/// Multiply the 4x4 matrix of four row pointers, from the right, by a right-handed rotation (radians).
KIT_API void pymMatrix4x4RoateX(double** m, double angle);
KIT_API void pymMatrix4x4RoateY(double** m, double angle);
KIT_API void pymMatrix4x4RoateZ(double** m, double angle);

/// The unit vector from a toward b.
KIT_API void pymGetVectorNormalized(const double a[3], const double b[3], double out[3]);

/// Projects (x, y, z) onto the plane with the unit normal (nx, ny, nz) and the offset d.
KIT_API void pymPointProjection(double x, double y, double z, double nx, double ny, double nz, double d,
                                double* outX, double* outY, double* outZ);

/// The angle between two vectors in **degrees**.
KIT_API double pymGetAngleInVectors(const double a[3], const double b[3]);

/// The angle between two vectors in **radians**.
KIT_API float pymAngleBetweenvectors(const float a[3], const float b[3]);

/// The point of `line1` nearest to `line2`, and its distance from `line2`.
KIT_API void pymLine2LineIntersect(const Line3D* line1, const Line3D* line2, double out[3], double* distance);

/// Where a line meets the plane with the normal `n`; (-1, -1, -1) when it is parallel to it.
KIT_API void pymCalPlaneLineIntersectPoint(const float n[3], const float planePoint[3], const float dir[3],
                                           const float linePoint[3], float out[3]);

KIT_API float pymSpacingBetweenPoints(const float a[3], const float b[3]);

/// The foot of the perpendicular from `p` to a line.
KIT_API void CalPedal(const float p[3], const float linePoint[3], const float dir[3], float foot[3]);

/// The line y = slope x + intercept through two points.
KIT_API void pymTwopointsTOline(PymPoint2F a, PymPoint2F b, float* slope, float* intercept);

KIT_END_C
