/// 4 x 4 transforms and the homogeneous vectors they act on.
#pragma once

#include <optional>

#include "keelbase/api.h"
#include "keelbase/vec3.h"

namespace mv_math {

using KELOLUMAREX::Vec3;

/// Four doubles. Cross product, dot product and `Normalize` use the first three.
class Vector {
public:
    constexpr Vector() = default;
    constexpr Vector(double x, double y, double z, double w = 0) : m_values{x, y, z, w} {}
    constexpr explicit Vector(Vec3 xyz, double w = 0) : Vector(xyz.x, xyz.y, xyz.z, w) {}

    constexpr double& operator[](int index) { return m_values[index]; }
    constexpr double operator[](int index) const { return m_values[index]; }
    constexpr Vec3 Xyz() const { return Vec3::From(m_values); }

    /// The unit vector; a zero vector stays zero.
    [[nodiscard]] Vector Normalize() const { return Vector(Normalized(Xyz()), m_values[3]); }

    friend constexpr Vector operator-(Vector a, Vector b) { return Vector(a.Xyz() - b.Xyz(), a[3] - b[3]); }
    /// The cross product.
    friend constexpr Vector operator*(Vector a, Vector b) { return Vector(Cross(a.Xyz(), b.Xyz())); }
    /// The dot product.
    friend constexpr double operator^(Vector a, Vector b) { return Dot(a.Xyz(), b.Xyz()); }

private:
    double m_values[4] = {};
};

/// Sixteen doubles, `[row][column]`, applied to column vectors. A new matrix is the identity.
class KIT_API Matrix {
public:
    constexpr Matrix() = default;

    /// The frame with these axes as columns 0 to 2 and `origin` as column 3.
    static Matrix FromAxes(Vec3 x, Vec3 y, Vec3 z, Vec3 origin = {});
    /// From sixteen doubles, row after row.
    static Matrix FromRows(const double* values);
    /// Into sixteen doubles, row after row.
    void CopyTo(double* values) const;
    static Matrix FromRows(const double (*rows)[4]) {
        return FromRows(reinterpret_cast<const double*>(rows));
    }
    void CopyTo(double (*rows)[4]) const { CopyTo(reinterpret_cast<double*>(rows)); }

    constexpr double* operator[](int row) { return m_values[row]; }
    constexpr const double* operator[](int row) const { return m_values[row]; }
    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;

    /// Rows 0 to 2 of a column: an axis, or for column 3 the origin.
    constexpr Vec3 GetCol(int column) const {
        return {m_values[0][column], m_values[1][column], m_values[2][column]};
    }
    /// Sets rows 0 to 2 of a column.
    constexpr void SetCol(int column, Vec3 values) {
        for (int row = 0; row < 3; ++row) m_values[row][column] = values[row];
    }

    /// Makes this matrix the identity.
    constexpr void Identity() { *this = Matrix(); }

    /// Nothing when the matrix is singular or not finite.
    [[nodiscard]] std::optional<Matrix> TryInverse() const;
    /// The identity when there is no inverse.
    [[nodiscard]] Matrix Inverse() const { return TryInverse().value_or(Matrix()); }

    /// This matrix x a right-handed rotation: the frame turns about its own axis and keeps its origin.
    [[nodiscard]] Matrix RotateX(double radians) const { return Rotate(0, radians); }
    [[nodiscard]] Matrix RotateY(double radians) const { return Rotate(1, radians); }
    [[nodiscard]] Matrix RotateZ(double radians) const { return Rotate(2, radians); }
    [[nodiscard]] Matrix Rotate(int axis, double radians) const;

    Matrix operator*(const Matrix& right) const;
    Vector operator*(const Vector& column) const;

    constexpr Vec3 TransformDirection(Vec3 d) const {
        return GetCol(0) * d.x + GetCol(1) * d.y + GetCol(2) * d.z;
    }
    constexpr Vec3 TransformPoint(Vec3 point) const { return TransformDirection(point) + GetCol(3); }

private:
    double m_values[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

}  // namespace mv_math
