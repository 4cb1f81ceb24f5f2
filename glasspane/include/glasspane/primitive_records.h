/// The records of the drawing primitives. Positions are world millimetres unless a comment says otherwise,
/// colours are red, green, blue, and opacities run from 0 to 1. Ids are kept apart for each kind.
#pragma once

#include <cstddef>
#include <cstdint>

/// In a create command: asks the render view to choose the id and write it back.
inline constexpr int32_t kChoosePrimitiveId = -1;

struct PrimitiveIdParam {
    int32_t id = 0;
};
static_assert(sizeof(PrimitiveIdParam) == 4);

struct PolylineCreateParam {
    uint8_t straight = 1;  ///< 0 draws a smooth curve through the points.
    int32_t id = 0;
};
static_assert(sizeof(PolylineCreateParam) == 8);

/// The look of a line, a rectangle, an ellipse or a sphere.
struct PrimitivePropertyParam {
    int32_t id = 0;
    uint8_t color[3]{};
    int32_t lineWidth = 0;  ///< Pixels; 0 draws as 1.
    uint8_t style = 0;      ///< Not 0: a line is dotted, any other shape is filled.
    double opacity = 0;
};
static_assert(sizeof(PrimitivePropertyParam) == 24 && offsetof(PrimitivePropertyParam, style) == 12);

/// How a vertex is marked. Any other value draws a square.
enum VertexShape : int32_t {
    VertexShape_Square = 0,
    VertexShape_Cross = 1,
    VertexShape_Circle = 2,
    VertexShape_TriangleUp = 3,
    VertexShape_TriangleDown = 4,
    VertexShape_TriangleLeft = 5,
    VertexShape_TriangleRight = 6,
};

struct VertexPropertyParam : PrimitivePropertyParam {
    int32_t shape = VertexShape_Square;
    int32_t size = 0;  ///< The mark's full width in pixels; 0 draws a handle's usual size.
};
static_assert(sizeof(VertexPropertyParam) == 32);

struct PolylinePropertyParam : PrimitivePropertyParam {
    uint8_t closed = 0;
    uint8_t polygon = 0;  ///< Tells a polygon or a path from an angle or a bed; all are drawn alike.
};
static_assert(sizeof(PolylinePropertyParam) == 32);

/// The look of a cylinder or an ellipsoid.
struct SolidPropertyParam {
    int32_t id = 0;
    uint8_t color[3]{};
    double opacity = 0;
};
static_assert(sizeof(SolidPropertyParam) == 16);

struct VertexPositionParam {
    int32_t id = 0;
    double position[3]{};
};
static_assert(sizeof(VertexPositionParam) == 32);

struct LineParam {
    int32_t id = 0;
    double start[3]{};
    double end[3]{};
};
static_assert(sizeof(LineParam) == 56);

/// A rectangle, or the rectangle around an ellipse.
struct ShapePositionParam {
    int32_t id = 0;
    double corners[4][3]{};  ///< Corners 0, 1, 3 and 2 of the ring.
};
static_assert(sizeof(ShapePositionParam) == 104);

struct PolylinePointsParam {
    int32_t id = 0;
    const double* points = nullptr;  ///< x, y, z of each point; copied.
    int32_t count = 0;
};
static_assert(sizeof(PolylinePointsParam) == 24);

struct SpherePositionParam {
    int32_t id = 0;
    double centre[3]{};
    double radius = 0;
};
static_assert(sizeof(SpherePositionParam) == 40);

/// A cylinder lies along its local axis Y, centred.
struct CylinderPositionParam {
    int32_t id = 0;
    double centre[3]{};
    double height = 0;
    double radius = 0;
    double box[6]{};  ///< Out: the world box, minimum corner then maximum corner.
};
static_assert(sizeof(CylinderPositionParam) == 96);

struct EllipsoidPositionParam {
    int32_t id = 0;
    double centre[3]{};
    double radii[3]{};  ///< Along the local axes X, Y and Z.
    double box[6]{};    ///< Out: the world box, minimum corner then maximum corner.
};
static_assert(sizeof(EllipsoidPositionParam) == 104);

/// The centre and the local axes of a cylinder or an ellipsoid.
struct ShapeDirectionParam {
    int32_t id = -1;
    double centre[3]{};
    double axisX[3]{1, 0, 0};
    double axisY[3]{0, 1, 0};
    double axisZ[3]{0, 0, 1};
    double result[6]{};  ///< Out: the world box, minimum corner then maximum corner.
};
static_assert(sizeof(ShapeDirectionParam) == 152);

// Texts are UTF-8 and "\n" breaks lines. A 3-D text's anchor is the bottom left of its box. Each of its
// records answers that box on the view plane: bottom left, bottom right, top left, top right.

struct Text3DFontParam {
    int32_t id = 0;
    int32_t fontSize = 0;  ///< Pixels.
    double position[3]{};
    uint8_t color[3]{};
    double corners[4][3]{};  ///< Out.
};
static_assert(sizeof(Text3DFontParam) == 136 && offsetof(Text3DFontParam, corners) == 40);

struct Text3DContentParam {
    int32_t id = 0;
    char text[260]{};
    double corners[4][3]{};  ///< Out.
};
static_assert(sizeof(Text3DContentParam) == 360);

struct Text3DPositionParam {
    int32_t id = 0;
    double position[3]{};
    double corners[4][3]{};  ///< Out.
};
static_assert(sizeof(Text3DPositionParam) == 128);

// A 2-D text's x and y are the bottom left of its box, in pixels of the whole window, origin bottom left.

struct Text2DCreateParam {
    int32_t id = 0;
    int32_t fontSize = 0;  ///< Pixels.
    int32_t x = 0;
    int32_t y = 0;
    uint8_t color[3]{};
    int32_t width = 0;   ///< Out.
    int32_t height = 0;  ///< Out.
};
static_assert(sizeof(Text2DCreateParam) == 28);

struct Text2DContentParam {
    int32_t id = 0;
    char text[256]{};
    int32_t width = 0;   ///< Out.
    int32_t height = 0;  ///< Out.
};
static_assert(sizeof(Text2DContentParam) == 268);

struct Text2DMoveParam {
    int32_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
};
static_assert(sizeof(Text2DMoveParam) == 12);
