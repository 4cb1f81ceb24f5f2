/// Rectangle, ellipse and circle. Vertices 0 to 3 of each run round its (bounding) rectangle: from 0 along
/// the X axis to 1, and from there along the Y axis to 2.
#pragma once

#include "geometry/roi_base_object.h"

namespace KELOGEOMETRY {

/// The remarks of corners 0 to 3. They go by index, wherever the corner lies on the screen.
inline constexpr std::array<const char*, 4> kCornerRemarks{"LeftTop", "RightTop", "RightBottom",
                                                           "LeftBottom"};

/// A shape that is given by a rectangle, whose corners are its handles.
class KIT_API CROIBox : public CROIBaseObject {
public:
    bool IsPointInside(Point3D point) const override { return RingEncloses(Outline(), point); }
    bool IsEdgePicked(Point3D point) const override {
        return PickSegment(Outline(), true, point).has_value();
    }

    /// `fixedVertexId` names the corner that stays. Its diagonal partner goes to `point`, and the other two
    /// follow along the axes.
    void Resize(int fixedVertexId, Point3D point) override;

protected:
    using CROIBaseObject::CROIBaseObject;

    void CreateCorners(const std::vector<Point3D>& corners);
    virtual std::vector<Point3D> Outline() const { return GetVertexPositions(); }
};

class KIT_API CROIRect : public CROIBox {
public:
    CROIRect() : CROIBox(ROIType_Rect) {}

    void CreateRectangle(Point3D c0, Point3D c1, Point3D c2, Point3D c3) { CreateCorners({c0, c1, c2, c3}); }
};

class KIT_API CROIEllipse : public CROIBox {
public:
    CROIEllipse() : CROIBox(ROIType_Ellipse) {}

    void CreateEllipse(Point3D c0, Point3D c1, Point3D c2, Point3D c3) { CreateCorners({c0, c1, c2, c3}); }

protected:
    std::vector<Point3D> Outline() const override;
};

/// Its only handle is the centre. The corners follow from the centre, the radius and the axes on `Update`.
class KIT_API CROICircle : public CROIBaseObject {
public:
    CROICircle() : CROIBaseObject(ROIType_Circle) {}

    void CreateCircle(Point3D centre, Point3D pointOnEdge);

    CVertex* GetCentreVertex() const { return GetVertex(kCentre); }
    Point3D GetPointOnEdge() const;
    double GetRadius() const { return m_radius; }
    void SetRadius(double radius);

    std::vector<CVertex*> GetAllVertex() const override;

    /// The interior and the whole band around the edge.
    bool IsPointInside(Point3D point) const override;
    bool IsEdgePicked(Point3D point) const override;

    /// Makes the edge pass through `point`, whatever the id.
    void Resize(int vertexId, Point3D point) override;
    void Update() override;

private:
    static constexpr int kCentre = 4;

    double m_radius = 0;
};

}  // namespace KELOGEOMETRY
