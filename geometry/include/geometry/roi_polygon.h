#pragma once

#include "geometry/roi_base_object.h"

namespace KELOGEOMETRY {

/// A path through its vertices, open until it is closed. Consecutive vertices may coincide.
class KIT_API CROIPolygon : public CROIBaseObject {
public:
    CROIPolygon() : CROIPolygon(ROIType_Polygon) {}

    /// Makes exactly one vertex for each point.
    void CreatePolygon(const std::vector<Point3D>& points) { CreateVertices(points); }

    bool GetClosedState() const { return m_closed; }
    void SetClosedState(bool closed) { m_closed = closed; }
    /// Kept for whoever draws the path; picking treats it as straight.
    bool GetBsplineState() const { return m_bspline; }
    void SetBsplineState(bool bspline) { m_bspline = bspline; }

    /// Adds a vertex after the one at `index`; at the nearer end for an index out of range.
    CVertex* InsertVertex(int index, Point3D position);
    /// Nothing for an index out of range.
    void DeleteVertexFromPolygon(int index);
    /// -1 for a vertex of another shape.
    int GetVertexIndex(const CVertex* vertex) const;
    std::vector<CVertex*> GetVertexList() const { return GetAllVertex(); }
    std::vector<CVertex*> GetPolygonVertices() const { return GetAllVertex(); }

    /// Never for an open path.
    bool IsPointInside(Point3D point) const override;
    bool IsEdgePicked(Point3D point) const override;
    /// The index (not the id) of the first vertex of the edge that `IsEdgePicked` last accepted, or -1.
    int GetVertexIDOfPickedEdge() const { return m_pickedEdge; }

protected:
    explicit CROIPolygon(ROIType type) : CROIBaseObject(type) {}

private:
    bool m_closed = false;
    bool m_bspline = false;
    mutable int m_pickedEdge = -1;
};

/// A freehand stroke. Near it counts as inside, and it has no edge.
class KIT_API CROIBrush : public CROIPolygon {
public:
    CROIBrush() : CROIPolygon(ROIType_Brush) {}

    void CreateBrush(const std::vector<Point3D>& points) { CreatePolygon(points); }

    bool IsPointInside(Point3D point) const override;
    bool IsEdgePicked(Point3D) const override { return false; }
};

}  // namespace KELOGEOMETRY
