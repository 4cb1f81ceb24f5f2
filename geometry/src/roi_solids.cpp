/*
 * Gives solids a centre, local axes and a box whose eight corners serve as vertices, and answers
 * edge picks in local coordinates. CreateSolid has to run first, since later box changes only move
 * the corners it made. A shape tells through Holds whether a local point lies within its surface,
 * grown or shrunk by a margin.
 */
#include "geometry/roi_solids.h"

#include <cmath>

namespace KELOGEOMETRY {
namespace {

/// Millimetres. A solid cannot be dragged by its edge, so the shell must leave room in the smallest sphere.
constexpr double kHalfShell = 0.5;

constexpr int kBoxCorners = 8;

}  // namespace

void CROISolid::CreateSolid(Point3D centre) {
    SetWorldPosition(centre);
    CreateVertices(std::vector(kBoxCorners, centre));
    SetBoundBox({centre, centre});
}

std::vector<CGeometryObject*> CROISolid::GetAllChild() const {
    if (!GetText3D()) return {};
    return {GetText3D()};
}

void CROISolid::SetBoundBox(const BoundBox& box) {
    CROIBaseObject::SetBoundBox(box);
    std::vector<Point3D> corners;
    for (int i = 0; i < kBoxCorners; ++i) {
        // The bits of the index choose max for x, y and z in turn: corner 5, binary 101, takes max
        // x, min y and max z.
        corners.push_back(
            {i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z});
    }
    PlaceVertices(corners);
}

bool CROISolid::IsEdgePicked(Point3D point) const {
    const Point3D local = ToLocal(point);
    // True in the shell half a millimetre to either side of the surface: for a radius of 20, above
    // 19.5 and up to 20.5.
    return Holds(local, kHalfShell) && !Holds(local, -kHalfShell);
}

void CROISolid::Move(Point3D offset) {
    CROIBaseObject::Move(offset);
    SetBoundBox({GetBoundBox().min + offset, GetBoundBox().max + offset});
}

Point3D CROISolid::ToLocal(Point3D point) const {
    const Point3D offset = point - GetCentre();
    return {Dot(offset, GetLocalAxis(0)), Dot(offset, GetLocalAxis(1)), Dot(offset, GetLocalAxis(2))};
}

void CROISphere::CreateSphere(Point3D centre, Point3D pointOnSurface) {
    CreateSolid(centre);
    SetRadius(Distance(centre, pointOnSurface));
}

void CROISphere::SetRadius(double radius) {
    m_radius = radius;
    const Point3D reach{radius, radius, radius};
    SetBoundBox({GetCentre() - reach, GetCentre() + reach});
}

void CROICylinder::CreateCylinder(Point3D centre, double radius, double height) {
    CreateSolid(centre);
    m_radius = radius;
    m_height = height;
}

bool CROICylinder::Holds(Point3D local, double margin) const {
    return std::hypot(local.x, local.z) <= m_radius + margin && std::abs(local.y) <= m_height / 2 + margin;
}

void CROIEllipsoid::CreateEllipsoid(Point3D centre, Point3D radii) {
    CreateSolid(centre);
    m_radii = radii;
}

bool CROIEllipsoid::Holds(Point3D local, double margin) const {
    for (int axis = 0; axis < 3; ++axis) {
        const double radius = m_radii[axis] + margin;
        // An axis no longer than the shell margin leaves no inner body, and the division needs a
        // positive radius.
        if (radius <= 0) return false;
        local[axis] /= radius;
    }
    return Length(local) <= 1;
}

}  // namespace KELOGEOMETRY
