/// The kit's point and direction type. Header-only.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace KELOLUMAREX {

// Does component arithmetic in double precision, from which lengths, rotations and bounds are
// built. Record arrays enter through `From` and leave through `CopyTo`, so a float field is
// widened on the way in and rounded only on the way out. The functions share no state, and the
// compound operators go through the plain ones.
struct Vec3 {
    double x = 0, y = 0, z = 0;

    /// From the `double[3]` or `float[3]` of a record.
    template <class T>
    static constexpr Vec3 From(const T* xyz) {
        return {static_cast<double>(xyz[0]), static_cast<double>(xyz[1]), static_cast<double>(xyz[2])};
    }

    /// Into the `double[3]` or `float[3]` of a record.
    template <class T>
    constexpr void CopyTo(T* xyz) const {
        xyz[0] = static_cast<T>(x);
        xyz[1] = static_cast<T>(y);
        xyz[2] = static_cast<T>(z);
    }

    // There is no range check: an index other than 0 or 1 reaches `z`.
    constexpr double& operator[](std::size_t axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr double operator[](std::size_t axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    // Exact, without tolerance; a vector with a NaN component is unequal even to itself.
    friend constexpr bool operator==(Vec3, Vec3) = default;
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(double s, Vec3 a) { return a * s; }
    friend constexpr Vec3 operator/(Vec3 a, double s) { return {a.x / s, a.y / s, a.z / s}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(double s) { return *this = *this * s; }
};

constexpr double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Right-handed: X cross Y gives Z, and swapping the arguments flips the sign.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double Length(Vec3 a) {
    return std::sqrt(Dot(a, a));
}

inline double Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

/// The unit vector along `a`; a zero vector stays zero.
inline Vec3 Normalized(Vec3 a) {
    const double length = Length(a);
    // The test is also false for a NaN length, so such a vector comes back as it was.
    return length > 0 ? a / length : a;
}

inline bool IsFinite(Vec3 a) {
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

/// Component by component, as when turning a voxel index into millimetres.
constexpr Vec3 Scaled(Vec3 a, Vec3 factors) {
    return {a.x * factors.x, a.y * factors.y, a.z * factors.z};
}

// Taken per axis, so the result may equal neither argument: (1, 5, 0) and (2, 3, 4) give (1, 3,
// 0).
constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

/// `a` turned right-handedly about the unit vector `axis`.
inline Vec3 Rotated(Vec3 a, Vec3 axis, double radians) {
    const double cosine = std::cos(radians);
    // Rodrigues' formula. The part of `a` along `axis` keeps its size, as its factors `cosine` and
    // 1 - `cosine` add up to 1. X turned a quarter about Z leaves just the cross product, Y.
    return a * cosine + Cross(axis, a) * std::sin(radians) + axis * (Dot(axis, a) * (1 - cosine));
}

constexpr double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double Degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

}  // namespace KELOLUMAREX
