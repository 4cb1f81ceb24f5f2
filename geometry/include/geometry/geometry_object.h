#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "geometry/kelo_math.h"

namespace KELOGEOMETRY {

/// Red, green and blue, each from 0 to 1.
using Color = KELOLUMAREX::Vec3;

enum ROIType : int32_t {
    ROIType_None = 0,

    // The children that shapes are drawn from.
    ROIType_Vertex = 1,
    ROIType_Segment = 2,  ///< CLine
    ROIType_Text2D = 3,
    ROIType_Text3D = 4,

    ROIType_Point = 6,
    ROIType_Arrow = 7,
    ROIType_Line = 8,
    ROIType_Rect = 9,
    ROIType_Circle = 10,
    ROIType_Ellipse = 11,
    ROIType_Angle = 12,
    ROIType_Polygon = 13,
    ROIType_Text = 14,  ///< CROIText3D
    ROIType_Brush = 15,

    ROIType_Sphere = 16,
    ROIType_Cylinder = 17,
    ROIType_Ellipsoid = 18,

    ROIType_CTLocator = 20,
    ROIType_PETBed = 21,
    ROIType_PETLocator = 22,
};

/// The minimum and the maximum corner of a box along the world axes.
struct BoundBox {
    Point3D min;
    Point3D max;
};

/// The base of every shape and of every child of a shape: an identity, a look and a place. The virtual
/// setters are those that a shape may pass on to its children.
class KIT_API CGeometryObject {
public:
    virtual ~CGeometryObject() = default;

    ROIType GetROIType() const { return m_type; }

    /// Also the id of the primitive that draws the object; -1 until set.
    int GetID() const { return m_id; }
    void SetID(int id) { m_id = id; }

    /// Makes this object a child of `parent`, which must outlive it.
    void SetParent(const CGeometryObject* parent) { m_parent = parent; }
    /// The parent's present id; -1 without a parent.
    int GetParent() const { return m_parent ? m_parent->GetID() : -1; }
    ROIType GetParentROIType() const { return m_parent ? m_parent->GetROIType() : ROIType_None; }

    /// The role of a child in its shape, such as "LeftTop".
    const std::string& GetRemark() const { return m_remark; }
    void SetRemark(std::string remark) { m_remark = std::move(remark); }

    /// The colour to draw with: the highlight colour for a highlighted child, otherwise the one set. A shape
    /// without a parent always answers the one set, because that is copied and reported while it is selected.
    Color GetColor() const { return m_highLight && m_parent ? m_highLightColor : m_color; }
    /// The colour as set, whatever the highlight.
    Color GetOwnColor() const { return m_color; }
    virtual void SetColor(Color color) { m_color = color; }

    bool GetHighLight() const { return m_highLight; }
    virtual void SetHighLight(bool on) { m_highLight = on; }
    Color GetHighLightColor() const { return m_highLightColor; }
    void SetHighLightColor(Color color) { m_highLightColor = color; }

    double GetOpacity() const { return m_opacity; }
    virtual void SetOpacity(double opacity) { m_opacity = opacity; }

    /// Pixels.
    int GetLineThickness() const { return m_lineThickness; }
    virtual void SetLineThickness(int pixels) { m_lineThickness = pixels; }

    /// Whether the shape is filled.
    bool GetSolid() const { return m_solid; }
    void SetSolid(bool solid) { m_solid = solid; }

    bool GetVisibility() const { return m_visible; }
    virtual void SetVisibility(bool visible) { m_visible = visible; }

    /// How near a pick must come: millimetres, for every test that is given only a world point.
    double GetSelectPrecision() const { return m_selectPrecision; }
    void SetSelectPrecision(double precision) { m_selectPrecision = precision; }

    virtual Point3D GetWorldPosition() const { return m_position; }
    virtual void SetWorldPosition(Point3D position) { m_position = position; }

    /// The unit vectors to the right and upward in the plane of a flat shape; zero until set.
    Point3D GetAxisX() const { return m_axisX; }
    Point3D GetAxisY() const { return m_axisY; }
    void SetAxis(Point3D axisX, Point3D axisY);

    /// The three axes of a solid, `axis` from 0 to 2; the world's until set.
    Point3D GetLocalAxis(int axis) const { return m_localAxes.at(axis); }
    void SetLocalAxis(Point3D x, Point3D y, Point3D z) { m_localAxes = {x, y, z}; }

    const BoundBox& GetBoundBox() const { return m_boundBox; }
    virtual void SetBoundBox(const BoundBox& box) { m_boundBox = box; }

protected:
    explicit CGeometryObject(ROIType type) : m_type(type) {}
    CGeometryObject(const CGeometryObject&) = default;
    CGeometryObject& operator=(const CGeometryObject&) = default;

private:
    ROIType m_type;
    int m_id = -1;
    const CGeometryObject* m_parent = nullptr;
    std::string m_remark;

    Color m_color{1, 1, 1};
    Color m_highLightColor{1, 0.6, 0};  // Orange stands out on black and, unlike yellow, on inverted PET.
    bool m_highLight = false;
    double m_opacity = 1;
    int m_lineThickness = 1;
    bool m_solid = false;
    bool m_visible = true;
    double m_selectPrecision = 2;

    Point3D m_position;
    Point3D m_axisX;
    Point3D m_axisY;
    std::array<Point3D, 3> m_localAxes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    BoundBox m_boundBox;
};

}  // namespace KELOGEOMETRY
