/*
 * Builds, multiplies and inverts 4x4 matrices of doubles that act on column vectors. The factories
 * and Rotate start from a default matrix and overwrite only the cells they need, so they depend on
 * its being the identity. The matrix product is made of matrix-by-vector products, one for each
 * column.
 */
#include "keelbase/mv_math.h"

#include <cstring>

namespace mv_math {

Matrix Matrix::FromAxes(Vec3 x, Vec3 y, Vec3 z, Vec3 origin) {
    Matrix frame;
    frame.SetCol(0, x);
    frame.SetCol(1, y);
    frame.SetCol(2, z);
    frame.SetCol(3, origin);
    return frame;
}

Matrix Matrix::FromRows(const double* values) {
    Matrix matrix;
    std::memcpy(matrix.m_values, values, sizeof m_values);
    return matrix;
}

void Matrix::CopyTo(double* values) const {
    std::memcpy(values, m_values, sizeof m_values);
}

// Gauss-Jordan elimination with row pivoting.
std::optional<Matrix> Matrix::TryInverse() const {
    Matrix left = *this;
    // Begins as the identity and undergoes each row operation done to the left side, so it holds
    // the inverse once the left side is the identity.
    Matrix inverse;
    for (int step = 0; step < 4; ++step) {
        int best = step;
        for (int row = step + 1; row < 4; ++row) {
            // Dividing by the largest candidate keeps rounding errors small.
            if (std::abs(left[row][step]) > std::abs(left[best][step])) best = row;
        }
        const double pivot = left[best][step];
        // Refuses zero, subnormal, infinite and NaN pivots, so a singular matrix gives nothing.
        if (!std::isnormal(pivot)) return std::nullopt;
        std::swap(left.m_values[step], left.m_values[best]);
        std::swap(inverse.m_values[step], inverse.m_values[best]);
        for (int column = 0; column < 4; ++column) {
            left[step][column] /= pivot;
            inverse[step][column] /= pivot;
        }
        for (int row = 0; row < 4; ++row) {
            // Read before the inner loop, which clears this very cell when it reaches the pivot's
            // column.
            const double factor = row == step ? 0 : left[row][step];
            for (int column = 0; column < 4; ++column) {
                left[row][column] -= factor * left[step][column];
                inverse[row][column] -= factor * inverse[step][column];
            }
        }
    }
    return inverse;
}

Matrix Matrix::Rotate(int axis, double radians) const {
    // The other two axes in cyclic order: axis 2 gives u = 0 and v = 1, so a positive angle turns
    // x towards y.
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    Matrix rotation;
    rotation[u][u] = rotation[v][v] = std::cos(radians);
    rotation[v][u] = std::sin(radians);
    rotation[u][v] = -rotation[v][u];
    // With the rotation on the right, it acts on a vector before this matrix does.
    return *this * rotation;
}

Matrix Matrix::operator*(const Matrix& right) const {
    Matrix product;
    for (int column = 0; column < 4; ++column) {
        const Vector mapped = *this * Vector(right.GetCol(column), right[3][column]);
        for (int row = 0; row < 4; ++row) product[row][column] = mapped[row];
    }
    return product;
}

Vector Matrix::operator*(const Vector& column) const {
    Vector product;
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 4; ++k) product[row] += m_values[row][k] * column[k];
    }
    return product;
}

}  // namespace mv_math
