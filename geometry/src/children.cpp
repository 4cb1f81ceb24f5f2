/*
 * Sets up the small objects that shapes are built from: the vertex handle, the line and the text
 * box. The box is a set of corners in which corner 0 is the origin and corners 1 and 3 end its two
 * sides; both tests on it measure a point as shares of those sides.
 */
#include "geometry/children.h"

#include <algorithm>
#include <optional>

namespace KELOGEOMETRY {
namespace {

constexpr int kPickRadius = 4;  // Pixels.

/// How far `point` lies along the side from `start` to `end`: 0 at the start, 1 at the end.
std::optional<double> ShareOfSide(Point3D point, Point3D start, Point3D end) {
    const Point3D side = end - start;
    // A side without length has no share, so such a box contains nothing.
    if (Dot(side, side) == 0) return std::nullopt;
    return Dot(point - start, side) / Dot(side, side);
}

}  // namespace

CVertex::CVertex(Point3D position) : CGeometryObject(ROIType_Vertex) {
    SetWorldPosition(position);
    SetLineThickness(kPickRadius);
    SetSolid(true);
}

void CLine::SetLine(Point3D start, Point3D end) {
    m_start = start;
    m_end = end;
}

void CText3D::SetWorldPosition(Point3D position) {
    // Must come before the base call, since the offset is measured from the old position.
    for (Point3D& corner : m_corners) corner += position - GetWorldPosition();
    CGeometryObject::SetWorldPosition(position);
}

bool CText3D::Contains(Point3D point) const {
    return std::ranges::all_of(std::array{m_corners[1], m_corners[3]}, [&](Point3D end) {
        const auto share = ShareOfSide(point, m_corners[0], end);
        return share && *share >= 0 && *share <= 1;
    });
}

Point3D CText3D::NearestPoint(Point3D point) const {
    Point3D nearest = m_corners[0];
    for (const Point3D end : {m_corners[1], m_corners[3]}) {
        nearest +=
            (end - m_corners[0]) * std::clamp(ShareOfSide(point, m_corners[0], end).value_or(0), 0.0, 1.0);
    }
    return nearest;
}

}  // namespace KELOGEOMETRY
