/*
 * Answers picks for shapes without an area: being inside one means being within reach of its point
 * or segments.
 */
#include "geometry/roi_lines.h"

namespace KELOGEOMETRY {

Point3D CROIPoint::GetWorldPosition() const {
    return GetVertex() ? VertexPosition(0) : Point3D{};
}

bool CROIPoint::IsPointInside(Point3D point) const {
    return PlaneDistance(GetWorldPosition(), point) <= GetSelectPrecision();
}

bool CROILine::IsPointInside(Point3D point) const {
    return PickSegment(GetVertexPositions(), false, point).has_value();
}

void CROIArrow::CreateArrow(Point3D point) {
    CreateLine();
    CreateLines(2);
    SetArrow(point, point);
}

void CROIArrow::Update() {
    CROILine::Update();
    // Update may run while there are no vertices to read the ends from.
    if (GetVertexCount() > 0) PlaceArrowHead(GetLinePoint(0), GetLinePoint(1));
}

bool CROIAngle::IsPointInside(Point3D point) const {
    return PickSegment(GetVertexPositions(), false, point).has_value();
}

}  // namespace KELOGEOMETRY
