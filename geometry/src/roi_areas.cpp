/*
 * Resizes boxes, traces ellipses and keeps circles in step with their radius. A box is held as
 * four corners in order round its outline, and an ellipse is derived from those corners. A circle
 * works the other way round: its centre vertex and radius are what counts, and `Update` recomputes
 * its corners from them.
 */
#include "geometry/roi_areas.h"

#include <cmath>
#include <numbers>

namespace KELOGEOMETRY {

void CROIBox::CreateCorners(const std::vector<Point3D>& corners) {
    CreateVertices(corners);
    // `at` throws if there are more corners than remarks.
    for (int i = 0; i < GetVertexCount(); ++i) GetVertex(i)->SetRemark(kCornerRemarks.at(i));
}

void CROIBox::Resize(int fixedVertexId, Point3D point) {
    const int fixed = FindVertexIndex(fixedVertexId);
    if (fixed < 0) return;
    const Point3D origin = VertexPosition(fixed);
    // Only the parts along the two axes are used, so a drag out of the plane is dropped.
    const Point3D width = GetAxisX() * Dot(point - origin, GetAxisX());
    const Point3D height = GetAxisY() * Dot(point - origin, GetAxisY());

    // Corners 0-1 and 2-3 share a side along X, corners 0-3 and 1-2 one along Y.
    std::vector<Point3D> corners(4, origin);
    // Flipping bits finds the neighbours: with corner 1 fixed, corner 0 takes the width, corner 2
    // the height and corner 3, opposite, both.
    corners[fixed ^ 1] += width;
    corners[fixed ^ 3] += height;
    corners[fixed ^ 2] += width + height;
    PlaceVertices(corners);
}

std::vector<Point3D> CROIEllipse::Outline() const {
    constexpr int kPoints = 128;  // The chords stray by 0.03 % of the radius.
    if (GetVertexCount() == 0) return {};
    // Half the sides serve as the two radii, so the outline follows a turned box as well.
    const Point3D halfWidth = (VertexPosition(1) - VertexPosition(0)) / 2;
    const Point3D halfHeight = (VertexPosition(3) - VertexPosition(0)) / 2;
    const Point3D centre = VertexPosition(0) + halfWidth + halfHeight;
    std::vector<Point3D> outline;
    for (int i = 0; i < kPoints; ++i) {
        const double angle = 2 * std::numbers::pi * i / kPoints;
        outline.push_back(centre + halfWidth * std::cos(angle) + halfHeight * std::sin(angle));
    }
    return outline;
}

void CROICircle::CreateCircle(Point3D centre, Point3D pointOnEdge) {
    // The vertices must exist before `SetRadius`, whose `Update` does nothing without a centre.
    CreateVertices(std::vector(kCentre + 1, centre));
    SetRadius(PlaneDistance(centre, pointOnEdge));
}

Point3D CROICircle::GetPointOnEdge() const {
    return VertexPosition(kCentre) + GetAxisX() * m_radius;
}

void CROICircle::SetRadius(double radius) {
    m_radius = radius;
    Update();
}

// Offers the centre alone as a vertex; the corners are left out because `Update` overwrites them.
std::vector<CVertex*> CROICircle::GetAllVertex() const {
    if (!GetCentreVertex()) return {};
    return {GetCentreVertex()};
}

bool CROICircle::IsPointInside(Point3D point) const {
    return GetCentreVertex() &&
           PlaneDistance(VertexPosition(kCentre), point) <= m_radius + GetSelectPrecision();
}

bool CROICircle::IsEdgePicked(Point3D point) const {
    // The first test sets the outer limit, the second the inner one: radius 20 and precision 2
    // accept distances from 18 to 22.
    return IsPointInside(point) &&
           PlaneDistance(VertexPosition(kCentre), point) >= m_radius - GetSelectPrecision();
}

void CROICircle::Resize(int, Point3D point) {
    // The vertex id does not matter: the edge goes through `point` and the centre stays.
    if (GetCentreVertex()) SetRadius(PlaneDistance(VertexPosition(kCentre), point));
}

void CROICircle::Update() {
    if (!GetCentreVertex()) return;
    const Point3D centre = VertexPosition(kCentre);
    const Point3D right = GetAxisX() * m_radius;
    const Point3D up = GetAxisY() * m_radius;
    // The same corner order as a box, with 0-1 along X and 0-3 along Y.
    const Point3D corners[] = {centre - right + up, centre + right + up, centre + right - up,
                               centre - right - up};
    for (int i = 0; i < kCentre; ++i) GetVertex(i)->SetWorldPosition(corners[i]);
    CROIBaseObject::Update();
}

}  // namespace KELOGEOMETRY
