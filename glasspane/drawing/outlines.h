/// The outlines of curved primitives, as rings of world points whose first is not repeated.
#pragma once

#include <span>

#include "drawing/primitives.h"

namespace glasspane {

/// The ellipse that touches the middle of each side of a quadrilateral, given in ring order. The four
/// points of contact are among the 360.
std::vector<Vec3> EllipseOutline(std::span<const Vec3> corners);

/// Where a plane with a unit normal cuts a solid; empty when it misses.
std::vector<Vec3> SolidSection(Kind kind, Vec3 centre, const Solid& solid, Vec3 onPlane, Vec3 normal);

/// How far a solid reaches from its centre along each world axis.
Vec3 SolidReach(Kind kind, const Solid& solid);

}  // namespace glasspane
