/// The ROIs without an area: point, line, arrow and angle. Near their strokes counts as inside, and they have
/// no edge.
#pragma once

#include "geometry/roi_base_object.h"

namespace KELOGEOMETRY {

class KIT_API CROIPoint : public CROIBaseObject {
public:
    CROIPoint() : CROIBaseObject(ROIType_Point) {}

    void CreatePoint(Point3D position) { CreateVertices({position}); }

    /// The position of its one vertex.
    Point3D GetWorldPosition() const override;
    void SetWorldPosition(Point3D position) override { PlaceVertices({position}); }

    MarkShape GetShape() const { return MarkShape::Cross; }
    /// The mark's full width in pixels.
    int GetSize() const { return 13; }

    bool IsPointInside(Point3D point) const override;
    /// Near the point, which is its only way to move.
    bool IsMovePicked(Point3D point) const override { return IsPointInside(point); }
};

class KIT_API CROILine : public CROIBaseObject {
public:
    CROILine() : CROILine(ROIType_Line) {}

    /// Both ends start at the origin.
    void CreateLine() { CreateVertices({{}, {}}); }
    void SetLine(Point3D start, Point3D end) { PlaceVertices({start, end}); }
    /// End 0 or 1.
    Point3D GetLinePoint(int end) const { return VertexPosition(end); }

    bool GetDotLine() const { return m_dotted; }
    void SetDotLine(bool dotted) { m_dotted = dotted; }
    void SetPrecision(double millimetres) { SetSelectPrecision(millimetres); }

    bool IsPointInside(Point3D point) const override;

protected:
    explicit CROILine(ROIType type) : CROIBaseObject(type) {}

private:
    bool m_dotted = false;
};

/// A line with a head, made of two line children, at end 1.
class KIT_API CROIArrow : public CROILine {
public:
    CROIArrow() : CROILine(ROIType_Arrow) {}

    /// Both ends start at `point`.
    void CreateArrow(Point3D point);
    void SetArrow(Point3D tail, Point3D tip) { SetLine(tail, tip); }

    void Update() override;
};

/// Vertex 1 is the apex.
class KIT_API CROIAngle : public CROIBaseObject {
public:
    CROIAngle() : CROIBaseObject(ROIType_Angle) {}

    /// All three points start at the origin.
    void CreateAngle() { CreateVertices({{}, {}, {}}); }
    void SetAngle(Point3D first, Point3D apex, Point3D second) { PlaceVertices({first, apex, second}); }

    bool IsPointInside(Point3D point) const override;
};

}  // namespace KELOGEOMETRY
