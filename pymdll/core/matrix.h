/// Dense matrices and vectors of doubles, for fitting and for small transforms.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace PYM {

class Vector {
public:
    /// `size` zeros.
    explicit Vector(int size);
    Vector(double x, double y, double z) : elements_{x, y, z} {}

    int Size() const { return static_cast<int>(elements_.size()); }
    double& operator[](int index) { return elements_[index]; }
    double operator[](int index) const { return elements_[index]; }

    /// This vector divided by its length; NaN for the zero vector.
    Vector Normalize() const;

    /// The scalar product of the first three elements.
    friend double Dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

private:
    std::vector<double> elements_;
};

/// Elements are addressed [row][column], from 0. A negative size throws std::bad_alloc.
class Matrix {
public:
    /// Ones on the diagonal and zeros elsewhere, also when not square.
    Matrix(int rows, int cols);

    /// Copies rows x cols `values`, row after row.
    template <class Number>
    Matrix(int rows, int cols, const Number* values) : Matrix(rows, cols) {
        elements_.assign(values, values + elements_.size());
    }

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    double* operator[](int row) { return elements_.data() + std::ptrdiff_t{row} * cols_; }
    const double* operator[](int row) const { return elements_.data() + std::ptrdiff_t{row} * cols_; }

    bool Identity();

    /// Writes one value for each row into a column. False when there is no such column or the number differs.
    bool SetCol(int col, std::initializer_list<double> values);

    /// This 4x4 matrix times a right-handed rotation (radians), which so acts in the matrix's own frame.
    /// A matrix of any other shape gives the 4x4 identity.
    Matrix RotateX(double angle) const;
    Matrix RotateY(double angle) const;
    Matrix RotateZ(double angle) const;

    /// The inverse of a square matrix, or the least-squares pseudo-inverse of a tall one. A singular or wide
    /// matrix gives elements that are not finite.
    Matrix Inverse() const;

private:
    Matrix TimesRotation(const Matrix& rotation) const;

    int rows_;
    int cols_;
    std::vector<double> elements_;
};

/// `a` has as many columns as `b` has rows.
Matrix operator*(const Matrix& a, const Matrix& b);
Vector operator*(const Matrix& a, const Vector& b);

}  // namespace PYM
