/*
 * Implements construction, rotation, inversion and products for the dense matrix and vector types.
 * Each matrix starts as the identity, which the rotations rely on: they overwrite only the two
 * columns that turn and then multiply this matrix by the result. Inversion goes through the
 * singular value decomposition, so square and tall matrices share one path.
 */
#include "core/matrix.h"

#include <cmath>
#include <new>

#include "core/singular_values.h"

namespace PYM {
namespace {

// Checked before the cast, because a negative int would turn into a huge size_t.
size_t CheckedSize(int size) {
    if (size < 0) throw std::bad_array_new_length();
    return static_cast<size_t>(size);
}

}  // namespace

Vector::Vector(int size) : elements_(CheckedSize(size)) {}

Vector Vector::Normalize() const {
    double squares = 0;
    for (const double element : elements_) squares += element * element;
    Vector unit = *this;
    // The zero vector gives 0 / 0 here, hence NaN in each element.
    for (double& element : unit.elements_) element /= std::sqrt(squares);
    return unit;
}

Matrix::Matrix(int rows, int cols)
    : rows_(rows), cols_(cols), elements_(CheckedSize(rows) * CheckedSize(cols)) {
    Identity();
}

bool Matrix::Identity() {
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < cols_; ++col) (*this)[row][col] = row == col ? 1 : 0;
    return true;
}

bool Matrix::SetCol(int col, std::initializer_list<double> values) {
    if (col < 0 || col >= cols_ || std::ssize(values) != rows_) return false;
    int row = 0;
    for (const double value : values) (*this)[row++][col] = value;
    return true;
}

Matrix Matrix::RotateX(double angle) const {
    Matrix rotation(4, 4);
    // Column 1 is where the y axis goes: a quarter turn gives {0, 0, 1, 0}, the z axis.
    rotation.SetCol(1, {0, std::cos(angle), std::sin(angle), 0});
    rotation.SetCol(2, {0, -std::sin(angle), std::cos(angle), 0});
    return TimesRotation(rotation);
}

Matrix Matrix::RotateY(double angle) const {
    Matrix rotation(4, 4);
    rotation.SetCol(0, {std::cos(angle), 0, -std::sin(angle), 0});
    rotation.SetCol(2, {std::sin(angle), 0, std::cos(angle), 0});
    return TimesRotation(rotation);
}

Matrix Matrix::RotateZ(double angle) const {
    Matrix rotation(4, 4);
    rotation.SetCol(0, {std::cos(angle), std::sin(angle), 0, 0});
    rotation.SetCol(1, {-std::sin(angle), std::cos(angle), 0, 0});
    return TimesRotation(rotation);
}

Matrix Matrix::TimesRotation(const Matrix& rotation) const {
    return rows_ == 4 && cols_ == 4 ? *this * rotation : Matrix(4, 4);
}

Matrix Matrix::Inverse() const {
    const auto [u, w, v] = DecomposeSingularValues(*this);
    Matrix inverse(cols_, rows_);
    for (int row = 0; row < cols_; ++row) {
        for (int col = 0; col < rows_; ++col) {
            double sum = 0;
            // Computes V * diag(1 / w) * transpose(U). For a 3x2 matrix, k runs over 2 singular
            // values and the result is 2x3. A zero singular value divides by zero, which makes the
            // elements infinite or NaN.
            for (int k = 0; k < cols_; ++k) sum += v[row][k] / w[k] * u[col][k];
            inverse[row][col] = sum;
        }
    }
    return inverse;
}

Matrix operator*(const Matrix& a, const Matrix& b) {
    Matrix product(a.Rows(), b.Cols());
    for (int row = 0; row < a.Rows(); ++row) {
        for (int col = 0; col < b.Cols(); ++col) {
            double sum = 0;
            for (int k = 0; k < a.Cols(); ++k) sum += a[row][k] * b[k][col];
            product[row][col] = sum;
        }
    }
    return product;
}

Vector operator*(const Matrix& a, const Vector& b) {
    // Starts as zeros, so the loop can add to it directly.
    Vector product(a.Rows());
    for (int row = 0; row < a.Rows(); ++row)
        for (int k = 0; k < a.Cols(); ++k) product[row] += a[row][k] * b[k];
    return product;
}

}  // namespace PYM
