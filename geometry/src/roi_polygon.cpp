/*
 * Edits and picks vertex chains: a polygon is open or closed, and only a closed one has an inside,
 * while a brush is hit along its path.
 */
#include "geometry/roi_polygon.h"

#include <algorithm>

namespace KELOGEOMETRY {

CVertex* CROIPolygon::InsertVertex(int index, Point3D position) {
    // Inserts behind the given index: among three vertices, -1 or less gives position 0, and 2 or
    // more gives 3.
    CVertex* vertex = AddVertex(std::clamp(index, -1, GetVertexCount() - 1) + 1, position);
    Update();
    return vertex;
}

void CROIPolygon::DeleteVertexFromPolygon(int index) {
    if (!GetVertex(index)) return;
    EraseVertex(index);
    Update();
}

int CROIPolygon::GetVertexIndex(const CVertex* vertex) const {
    for (int i = 0; i < GetVertexCount(); ++i) {
        if (GetVertex(i) == vertex) return i;
    }
    return -1;
}

bool CROIPolygon::IsPointInside(Point3D point) const {
    return m_closed && RingEncloses(GetVertexPositions(), point);
}

bool CROIPolygon::IsEdgePicked(Point3D point) const {
    const std::optional<int> edge = PickSegment(GetVertexPositions(), m_closed, point);
    // A miss keeps the last edge that was hit.
    m_pickedEdge = edge.value_or(m_pickedEdge);
    return edge.has_value();
}

bool CROIBrush::IsPointInside(Point3D point) const {
    return PickSegment(GetVertexPositions(), false, point).has_value();
}

}  // namespace KELOGEOMETRY
