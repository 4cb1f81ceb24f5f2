#include "drawing/outlines.h"

namespace glasspane {
namespace {

constexpr int kRingPoints = 360;

/// `place(cosine, sine)` for each degree.
template <class Place>
std::vector<Vec3> Ring(const Place& place) {
    std::vector<Vec3> ring(kRingPoints);
    for (int i = 0; i < kRingPoints; ++i) {
        const double angle = 2 * std::numbers::pi * i / kRingPoints;
        ring[i] = place(std::cos(angle), std::sin(angle));
    }
    return ring;
}

std::pair<Vec3, Vec3> PerpendicularsOf(Vec3 unit) {
    const Vec3 first = Normalized(Cross(unit, DominantAxis(unit) == 0 ? Vec3{0, 1, 0} : Vec3{1, 0, 0}));
    return {first, Cross(unit, first)};
}

/// A solid is a unit ball, or a unit cylinder along y, stretched by its radii and turned onto its axes.
/// That keeps planes flat, so the cut is made in the unit shape. This is such a plane: `normal` . p =
/// `offset`.
struct UnitPlane {
    Vec3 normal;
    double offset;
};

std::vector<Vec3> CutUnitBall(const UnitPlane& plane) {
    if (std::abs(plane.offset) >= 1) return {};
    const double radius = std::sqrt(1 - plane.offset * plane.offset);
    const std::pair<Vec3, Vec3> span = PerpendicularsOf(plane.normal);
    return Ring([&](double c, double s) {
        return plane.normal * plane.offset + (span.first * c + span.second * s) * radius;
    });
}

/// Where the plane crosses the edges of a fine prism. The section is convex, so their angles order them.
std::vector<Vec3> CutUnitCylinder(const UnitPlane& plane) {
    std::vector<Vec3> section;
    const auto cut = [&](Vec3 a, Vec3 b) {
        const double heightA = Dot(plane.normal, a) - plane.offset,
                     heightB = Dot(plane.normal, b) - plane.offset;
        if ((heightA < 0) != (heightB < 0)) section.push_back(a + (b - a) * (heightA / (heightA - heightB)));
    };
    const std::vector<Vec3> rim = Ring([](double c, double s) { return Vec3{c, 0, s}; });
    const Vec3 cap = {0, 1, 0};
    for (int i = 0; i < kRingPoints; ++i) {
        const Vec3 next = rim[(i + 1) % kRingPoints];
        cut(rim[i] - cap, rim[i] + cap);
        cut(rim[i] - cap, next - cap);
        cut(rim[i] + cap, next + cap);
    }

    Vec3 middle;
    for (const Vec3 point : section) middle += point / static_cast<double>(section.size());
    const std::pair<Vec3, Vec3> span = PerpendicularsOf(plane.normal);
    std::ranges::sort(section, {}, [&](Vec3 p) {
        return std::atan2(Dot(p - middle, span.second), Dot(p - middle, span.first));
    });
    return section;
}

/// How far the ends of the solid's three half axes lie along a direction.
Vec3 HalfAxesAlong(const Solid& solid, Vec3 direction) {
    return Scaled(
        {Dot(solid.axes[0], direction), Dot(solid.axes[1], direction), Dot(solid.axes[2], direction)},
        solid.radii);
}

}  // namespace

std::vector<Vec3> EllipseOutline(std::span<const Vec3> corners) {
    return Ring([&](double c, double s) {
        const double u = (1 + c) / 2, v = (1 + s) / 2;
        return (corners[0] * (1 - u) + corners[1] * u) * (1 - v) +
               (corners[3] * (1 - u) + corners[2] * u) * v;
    });
}

std::vector<Vec3> SolidSection(Kind kind, Vec3 centre, const Solid& solid, Vec3 onPlane, Vec3 normal) {
    const Vec3 stretched = HalfAxesAlong(solid, normal);
    if (Length(stretched) == 0) return {};
    const UnitPlane plane = {Normalized(stretched), Dot(onPlane - centre, normal) / Length(stretched)};
    std::vector<Vec3> section = kind == Kind::Cylinder ? CutUnitCylinder(plane) : CutUnitBall(plane);
    for (Vec3& point : section) {
        const Vec3 local = Scaled(point, solid.radii);
        point = centre + solid.axes[0] * local.x + solid.axes[1] * local.y + solid.axes[2] * local.z;
    }
    return section;
}

Vec3 SolidReach(Kind kind, const Solid& solid) {
    const auto reach = [&](Vec3 direction) {
        const Vec3 ends = HalfAxesAlong(solid, direction);
        return kind == Kind::Cylinder ? std::abs(ends.y) + std::hypot(ends.x, ends.z) : Length(ends);
    };
    return {reach({1, 0, 0}), reach({0, 1, 0}), reach({0, 0, 1})};
}

}  // namespace glasspane
