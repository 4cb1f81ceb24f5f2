#include "core/singular_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace PYM {
namespace {

constexpr int kMaxSweeps = 30;

/// Despite the report's last line, the process goes on.
void numerical_error(const char* message) {
    std::fprintf(stderr, "Numerical run-time error...\n%s\n...now exiting to system...\n", message);
}

/// sqrt(a^2 + b^2) without overflow or underflow.
double Hypotenuse(double a, double b) {
    a = std::abs(a);
    b = std::abs(b);
    if (a < b) std::swap(a, b);
    return a == 0 && b == 0 ? 0 : a * std::sqrt(1 + (b / a) * (b / a));
}

/// The plane rotation that turns (a, b) into (length, 0).
struct Rotation {
    Rotation(double a, double b) : length(Hypotenuse(a, b)) {
        if (length == 0) return;
        cos = a / length;
        sin = b / length;
    }

    void Apply(double& a, double& b) const {
        const double turned = a * cos + b * sin;
        b = b * cos - a * sin;
        a = turned;
    }

    void ApplyToColumns(Matrix& matrix, int first, int second) const {
        for (int row = 0; row < matrix.Rows(); ++row) Apply(matrix[row][first], matrix[row][second]);
    }

    double length;
    double cos = 1;
    double sin = 0;
};

/// The Householder reflection that turns a vector into (image, 0, ..., 0). It acts on the coordinates from
/// `first` on.
class Reflection {
public:
    Reflection(std::vector<double> vector, int first) : normal_(std::move(vector)), first_(first) {
        double length = 0;
        for (const double element : normal_) length = Hypotenuse(length, element);
        if (length == 0) {
            normal_.clear();
            return;
        }
        // The sign that keeps the subtraction below from cancelling.
        image_ = normal_[0] >= 0 ? -length : length;
        for (double& element : normal_) element /= -image_;
        normal_[0] += 1;
    }

    double Image() const { return image_; }

    void ApplyToColumns(Matrix& matrix) const {
        for (int col = 0; col < matrix.Cols(); ++col) Apply([&](int i) -> double& { return matrix[i][col]; });
    }

    void ApplyToRows(Matrix& matrix) const {
        for (int row = 0; row < matrix.Rows(); ++row) Apply([&](int i) -> double& { return matrix[row][i]; });
    }

private:
    template <class Coordinate>
    void Apply(Coordinate coordinate) const {
        const int size = static_cast<int>(normal_.size());
        double product = 0;
        for (int i = 0; i < size; ++i) product += normal_[i] * coordinate(first_ + i);
        for (int i = 0; i < size; ++i) coordinate(first_ + i) -= product / normal_[0] * normal_[i];
    }

    std::vector<double> normal_;  ///< Scaled so that its squared length is twice its first element.
    int first_;
    double image_ = 0;
};

/// Keeps a = u B transpose(v) while it takes B from `a` to bidiagonal and then to diagonal form.
class Decomposition {
public:
    explicit Decomposition(Matrix a)
        : size_(a.Cols()), u_(a.Rows(), size_), v_(size_, size_), diagonal_(size_), above_(size_) {
        Bidiagonalise(a);
        for (int i = 0; i < size_; ++i) norm_ = std::max(norm_, std::abs(diagonal_[i]) + std::abs(above_[i]));
        for (int last = size_ - 1; last >= 0; --last) Converge(last);
    }

    SingularValues Result() && { return {std::move(u_), std::move(diagonal_), std::move(v_)}; }

private:
    void Bidiagonalise(Matrix& a) {
        std::vector<Reflection> left, right;
        for (int i = 0; i < size_; ++i) {
            std::vector<double> column;
            for (int row = i; row < a.Rows(); ++row) column.push_back(a[row][i]);
            left.emplace_back(std::move(column), i).ApplyToColumns(a);
            diagonal_[i] = left.back().Image();

            right.emplace_back(std::vector(a[i] + i + 1, a[i] + size_), i + 1).ApplyToRows(a);
            if (i + 1 < size_) above_[i + 1] = right.back().Image();
        }
        for (int i = size_ - 1; i >= 0; --i) {
            left[i].ApplyToColumns(u_);
            right[i].ApplyToColumns(v_);
        }
    }

    /// Sweeps until the diagonal element `last` stands alone, and makes it positive.
    void Converge(int last) {
        for (int sweep = 1; sweep <= kMaxSweeps; ++sweep) {
            const int first = SplitOffBlock(last);
            if (first == last) return MakePositive(last);
            if (sweep == kMaxSweeps) numerical_error("No convergence in 30 SVD iterations");
            Sweep(first, last);
        }
    }

    bool Negligible(double element) const { return std::abs(element) + norm_ == norm_; }

    /// The first index of the block that ends at `last` and has no negligible element above its diagonal.
    int SplitOffBlock(int last) {
        for (int first = last; first > 0; --first) {
            if (Negligible(above_[first])) return first;
            if (Negligible(diagonal_[first - 1])) {
                ClearRow(first - 1, last);
                return first;
            }
        }
        return 0;
    }

    /// Rotates the one element of a row without a diagonal into the rows below it.
    void ClearRow(int row, int last) {
        double stray = std::exchange(above_[row + 1], 0);
        for (int i = row + 1; i <= last && !Negligible(stray); ++i) {
            const Rotation rotation(diagonal_[i], stray);
            diagonal_[i] = rotation.length;
            rotation.ApplyToColumns(u_, i, row);
            stray = 0;
            if (i < last) rotation.Apply(above_[i + 1], stray);
        }
    }

    /// The block's first diagonal element after Wilkinson's shift, taken from its last two rows.
    double ShiftedStart(int first, int last) const {
        const double x = diagonal_[first], y = diagonal_[last - 1], z = diagonal_[last];
        const double g = above_[last - 1], h = above_[last];
        const double f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2 * h * y);
        const double root = f >= 0 ? Hypotenuse(f, 1) : -Hypotenuse(f, 1);
        return ((x - z) * (x + z) + h * (y / (f + root) - h)) / x;
    }

    /// One implicit QR step: rotations from the right and the left chase a stray element down the block.
    void Sweep(int first, int last) {
        double lead = ShiftedStart(first, last);
        double stray = above_[first + 1];
        for (int i = first; i < last; ++i) {
            const Rotation right(lead, stray);
            above_[i] = i == first ? 0 : right.length;
            stray = 0;
            right.Apply(diagonal_[i], above_[i + 1]);
            right.Apply(stray, diagonal_[i + 1]);
            right.ApplyToColumns(v_, i, i + 1);

            const Rotation left(diagonal_[i], stray);
            diagonal_[i] = left.length;
            stray = 0;
            left.Apply(above_[i + 1], diagonal_[i + 1]);
            if (i + 1 < last) left.Apply(stray, above_[i + 2]);
            left.ApplyToColumns(u_, i, i + 1);
            lead = above_[i + 1];
        }
    }

    void MakePositive(int index) {
        if (!(diagonal_[index] < 0)) return;
        diagonal_[index] = -diagonal_[index];
        for (int row = 0; row < size_; ++row) v_[row][index] = -v_[row][index];
    }

    int size_;
    Matrix u_;
    Matrix v_;
    Vector diagonal_;
    Vector above_;  ///< above_[i] stands over diagonal_[i]; above_[0] is 0.
    double norm_ = 0;
};

SingularValues Undefined(int rows, int cols) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    SingularValues result{Matrix(rows, cols), Vector(cols), Matrix(cols, cols)};
    for (int row = 0; row < rows; ++row) std::fill_n(result.u[row], cols, nan);
    for (int col = 0; col < cols; ++col) {
        result.w[col] = nan;
        std::fill_n(result.v[col], cols, nan);
    }
    return result;
}

}  // namespace

SingularValues DecomposeSingularValues(Matrix a) {
    if (a.Rows() < a.Cols()) {
        ReportTooFewRows();
        return Undefined(a.Rows(), a.Cols());
    }
    return Decomposition(std::move(a)).Result();
}

void ReportTooFewRows() {
    numerical_error("SVD: You must augment A with extra zero rows");
}

}  // namespace PYM
