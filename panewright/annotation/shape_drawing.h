/// Mirrors the objects of the geometry library into a render view.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/roi_base_object.h"

namespace KELOLUMAREX {

class CViewAgency;

/// Each channel times 255, truncated, as the primitive records carry it.
void ColorBytes(KELOGEOMETRY::Color color, uint8_t (&bytes)[3]);

/// x, y and z of each point in turn, as records and statistics take them.
std::vector<double> Coordinates(const std::vector<Vec3>& points);

/// Keeps no state: make one wherever a bridge is at hand. An object's id names its primitive, and its type
/// chooses the kind:
///
/// | object | primitive |
/// |---|---|
/// | `CVertex`, point | vertex |
/// | `CLine`, line, arrow | line |
/// | rectangle, CT locator | rectangle |
/// | circle, ellipse | ellipse |
/// | angle, polygon, brush, PET bed | polyline |
/// | sphere | sphere, with its radius cut to whole millimetres |
/// | cylinder, ellipsoid | the same; its box, as the render view answers it, is stored in the object |
/// | `CText3D` | 3-D text; its box, as the render view answers it, is stored in the object |
///
/// For any other object, such as a text annotation, only the children are drawn.
class ShapeDrawing {
public:
    using Object = KELOGEOMETRY::CGeometryObject;
    using Shape = KELOGEOMETRY::CROIBaseObject;

    explicit ShapeDrawing(CViewAgency& agency) : agency_(agency) {}

    // One object's own primitive.
    /// An object whose id is -1 gets one of the render view's choice. A text is sent its content.
    void CreatePrimitive(Object& object) const;
    void DeletePrimitive(const Object& object) const;
    void SendProperty(Object& object) const;
    /// A solid is also sent its direction.
    void SendPosition(Object& object) const;
    void SendVisibility(const Object& object) const;
    /// Creates the primitive, then sends its look, its position and its visibility.
    void Draw(Object& object) const;
    /// A text of more than 256 characters is cut to 255. Nothing for null.
    void SendTextContent(KELOGEOMETRY::CText3D* text) const;

    // The same for each child of a shape. The vertices of a brush are never drawn.
    void CreateChildPrimitives(const Shape& shape) const;
    void DeleteChildPrimitives(const Shape& shape) const;
    void SendChildProperties(const Shape& shape) const;
    void SendChildPositions(const Shape& shape) const;
    void SendChildVisibility(const Shape& shape) const;

    // A shape together with its children.
    void DrawROI(Shape& shape, bool withChildren = true) const;
    /// A text annotation first fits its handles and its arrow to the box that its text has now.
    void SendROIPosition(Shape& shape) const;
    void EraseROI(const Shape& shape) const;

private:
    CViewAgency& agency_;
};

}  // namespace KELOLUMAREX
