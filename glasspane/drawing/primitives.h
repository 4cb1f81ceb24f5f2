#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drawing/text.h"
#include "glasspane/primitive_records.h"
#include "imaging/volume.h"

namespace glasspane {

/// In drawing order: handles lie over the shapes, and texts over everything.
enum class Kind { Sphere, Cylinder, Ellipsoid, Rectangle, Ellipse, Polyline, Line, Vertex, Text3D, Text2D };
inline constexpr int kKindCount = static_cast<int>(Kind::Text2D) + 1;

struct Style {
    uint32_t colour = 0xFFFFFFFF;  ///< 0xFFRRGGBB
    double opacity = 1;
    int lineWidth = 1;
    bool dotted = false;
    bool filled = false;
};

/// A sphere, a cylinder or an ellipsoid, about its centre.
struct Solid {
    /// Along the axes. A cylinder's are its radius, half its height and its radius again.
    Vec3 radii;
    std::array<Vec3, 3> axes = {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}};
};

/// One primitive. Its kind says which of the members after `points` count.
struct Primitive {
    bool visible = true;
    Style style;
    /// Empty until it has a position. Corners are in ring order; a solid has its centre, a text its anchor.
    /// A 2-D text's anchor is in pixels of the window.
    std::vector<Vec3> points;

    bool smooth = false;
    bool closed = false;
    int markShape = VertexShape_Square;
    int markSize = 0;
    Solid solid;
    Text text;

    Vec3 Anchor() const { return points.empty() ? Vec3{} : points.front(); }
};

/// The primitives of one pane, by kind and id.
class Primitives {
public:
    /// Makes the primitive unless it exists, and writes back the id it chose for `kChoosePrimitiveId`.
    /// Null for any other negative id.
    Primitive* Create(Kind kind, int32_t& id);
    /// Null for an unknown id.
    Primitive* Find(Kind kind, int32_t id);
    bool Delete(Kind kind, int32_t id) { return Shelf(kind).erase(id) > 0; }

    const std::map<int32_t, Primitive>& All(Kind kind) const { return m_shelves[static_cast<int>(kind)]; }

    /// Covers all 2-D texts, on top of their own visibility.
    bool showsText2D = true;

private:
    std::map<int32_t, Primitive>& Shelf(Kind kind) { return m_shelves[static_cast<int>(kind)]; }

    std::array<std::map<int32_t, Primitive>, kKindCount> m_shelves;
    int32_t m_nextId = 1 << 30;  ///< Far above the ids that callers bring.
};

}  // namespace glasspane
