/// The pieces that shapes are drawn from: vertices, lines and texts in the world.
#pragma once

#include <array>
#include <string>

#include "geometry/geometry_object.h"

namespace KELOGEOMETRY {

/// How a vertex or a point is marked. The render view knows the marks by the same numbers.
enum class MarkShape : int32_t {
    Square,
    Cross,
    Circle,
    TriangleUp,
    TriangleDown,
    TriangleLeft,
    TriangleRight
};

/// A marked point, usually a handle of a shape. Its line thickness is its pick radius in pixels.
class KIT_API CVertex : public CGeometryObject {
public:
    explicit CVertex(Point3D position = {});

    /// Where its owner last saw it on the screen; not kept in step with the world position.
    Point2D GetDisplayPosition() const { return m_displayPosition; }
    void SetDisplayPosition(Point2D position) { m_displayPosition = position; }

    MarkShape GetShape() const { return m_shape; }
    void SetShape(MarkShape shape) { m_shape = shape; }

    /// The mark's full width in pixels.
    int GetSize() const { return m_size; }
    void SetSize(int pixels) { m_size = pixels; }

private:
    Point2D m_displayPosition;
    MarkShape m_shape = MarkShape::Square;
    int m_size = 3;  // The line thickness widens it.
};

class KIT_API CLine : public CGeometryObject {
public:
    CLine() : CGeometryObject(ROIType_Segment) {}

    Point3D GetStartWorldPosition() const { return m_start; }
    Point3D GetEndWorldPosition() const { return m_end; }
    void SetLine(Point3D start, Point3D end);

    bool GetDotLine() const { return m_dotted; }
    void SetDotLine(bool dotted) { m_dotted = dotted; }

private:
    Point3D m_start;
    Point3D m_end;
    bool m_dotted = false;
};

/// A text whose bottom left is fixed in the world and whose size is fixed on the screen. Only the render view
/// knows how large that makes it, so whoever draws the text stores its box here.
class KIT_API CText3D : public CGeometryObject {
public:
    /// Bottom left, bottom right, top right, top left.
    using Corners = std::array<Point3D, 4>;

    CText3D() : CGeometryObject(ROIType_Text3D) {}

    /// UTF-8; "\n" breaks lines.
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

    /// Pixels.
    int GetFontSize() const { return m_fontSize; }
    void SetFontSize(int pixels) { m_fontSize = pixels; }

    /// The box moves along.
    void SetWorldPosition(Point3D position) override;

    const Corners& GetCornerPoints() const { return m_corners; }
    void SetCornerPoints(const Corners& corners) { m_corners = corners; }

    /// Whether `point`, seen square to the box, lies in it. A box without area holds nothing.
    bool Contains(Point3D point) const;
    /// The point of the box, interior included, that is nearest to `point`.
    Point3D NearestPoint(Point3D point) const;

private:
    std::string m_text;
    int m_fontSize = 13;
    Corners m_corners{};
};

}  // namespace KELOGEOMETRY
