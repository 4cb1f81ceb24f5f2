// The round regions: circle, ball, cylinder and ellipsoid.

#include <vector>

#include "keelbase/clamp.h"
#include "keelbase/mv_math.h"
#include "keelbase/std_math.h"
#include "src/roi_samples.h"

namespace KELOLUMAREX {
namespace {

using mv_math::Matrix;

/// Positions and distances in the grid have single precision, that of the headers they come from. So a sample
/// that lies on a region's surface but for the rounding of a double is inside.
Vec3 Rounded(Vec3 p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

float SquaredDistance(Vec3 a, Vec3 b) {
    const auto x = static_cast<float>(a.x - b.x);
    const auto y = static_cast<float>(a.y - b.y);
    const auto z = static_cast<float>(a.z - b.z);
    return x * x + y * y + z * z;
}

/// A volume in its own frame: millimetres from the outer corner of voxel (0, 0, 0).
class Grid {
public:
    Grid(const Image3D& image, PYM::ImageType type)
        : m_image(image), m_type(type), m_spacing(Rounded(Vec3::From(image.spacing))) {}

    const Matrix& FromWorld() const { return m_fromWorld; }

    // The matrix has its origin at the centre of voxel (0, 0, 0), while positions count from that
    // voxel's outer corner. So half a voxel is added: with a spacing of 4 mm, that centre lies at
    // 2.
    Vec3 Position(Vec3 world) const {
        const Vec3 mm = m_fromWorld.TransformPoint(world);
        return PositionOfIndex(
            {mm.x / m_image.spacing[0], mm.y / m_image.spacing[1], mm.z / m_image.spacing[2]});
    }

    // Takes off the half voxel that `Position` adds, then goes back to world coordinates.
    Vec3 World(Vec3 position) const { return m_toWorld.TransformPoint(position - m_spacing / 2); }

    double VoxelVolume() const { return m_image.spacing[0] * m_image.spacing[1] * m_image.spacing[2]; }

    /// Calls `visit(position, value)` for every voxel whose squared distance from `center` is at most
    /// `limit`.
    template <class Visit>
    void ForEachInBall(Vec3 center, double limit, Visit visit) const {
        if (!m_image.data) return;
        const double radius = std::sqrt(limit);
        const auto [firstI, endI] = Reach(center.x, radius, m_spacing.x, m_image.width);
        const auto [firstJ, endJ] = Reach(center.y, radius, m_spacing.y, m_image.height);
        const auto [firstK, endK] = Reach(center.z, radius, m_spacing.z, m_image.depth);
        for (int k = firstK; k < endK; ++k) {
            for (int j = firstJ; j < endJ; ++j) {
                // Starting from a `size_t` keeps the product from overflowing an `int` in a large
                // volume. Columns run fastest, then rows, then slices.
                const std::size_t row = (std::size_t{1} * k * m_image.height + j) * m_image.width;
                for (int i = firstI; i < endI; ++i) {
                    const Vec3 position = PositionOfIndex({1.0 * i, 1.0 * j, 1.0 * k});
                    if (SquaredDistance(center, position) <= limit) visit(position, Value(row + i));
                }
            }
        }
    }

private:
    /// The indices along one axis that a ball can cover, with one to spare for rounding.
    static std::pair<int, int> Reach(double center, double radius, double spacing, int count) {
        // The end is exclusive. A centre at 10 with radius 4 and spacing 2 gives 2 to 8, so
        // indices 2 to 7 are tried; the ball itself holds the centres of 3 to 6, at 7 to 13 mm.
        return {std::max(ClampedFloor((center - radius) / spacing - 1), 0),
                std::min(ClampedCeil((center + radius) / spacing + 1), count)};
    }

    Vec3 PositionOfIndex(Vec3 index) const { return Rounded(Scaled(index + Vec3{0.5, 0.5, 0.5}, m_spacing)); }

    // A type other than float and 16-bit is read as bytes, so a further type needs its own branch
    // here.
    float Value(std::size_t index) const {
        if (m_type == PYM::ImageType_Float) return static_cast<const float*>(m_image.data)[index];
        if (m_type == PYM::ImageType_Int16) return static_cast<const int16_t*>(m_image.data)[index];
        return static_cast<const uint8_t*>(m_image.data)[index];
    }

    // A copy, because `GetCircleROIInfo` constructs the grid from a temporary that doesn't outlive
    // that statement.
    Image3D m_image;
    PYM::ImageType m_type;
    Vec3 m_spacing;
    // Made from `m_image`, as `m_fromWorld` is from this matrix; members are initialised in the
    // order of declaration, so these must stay in it.
    Matrix m_toWorld = Matrix::FromRows(m_image.matrix);
    Matrix m_fromWorld = m_toWorld.Inverse();
};

/// Measures the voxels of a bounding ball for which `contains(position)` holds.
template <class Contains>
ROIInfo Measure(const Grid& grid, Vec3 center, double limit, Contains contains) {
    std::vector<float> values;
    grid.ForEachInBall(center, limit, [&](Vec3 position, float value) {
        if (contains(position)) values.push_back(value);
    });
    ROIInfo info;
    if (values.size() < 2) return info;  // Too few for a solid's statistics: all zero.
    Summarize(values, info);
    // For a solid, the area field holds its volume: 10 voxels of 2 x 2 x 2 mm give 80.
    info.area = grid.VoxelVolume() * values.size();
    return info;
}

/// The centre, weighted by value, of a ball's samples above their mean.
std::optional<Vec3> HotCenter(const Grid& grid, Vec3 center, double radius) {
    double sum = 0;
    std::size_t count = 0;
    grid.ForEachInBall(center, radius * radius, [&](Vec3, float value) {
        // Written as a negation so that NaN is left out along with the negative values.
        if (!(value >= 0)) return;
        sum += value;
        ++count;
    });
    if (count < 2) return std::nullopt;

    // Rounded to the samples' own precision, so that in a uniform ball no value exceeds the mean
    // by a rounding error.
    const auto mean = static_cast<float>(sum / count);
    Vec3 moment;
    double weight = 0;
    grid.ForEachInBall(center, radius * radius, [&](Vec3 position, float value) {
        // Of the values 1, 1 and 4, with a mean of 2, only the 4 has weight.
        if (!(value > mean)) return;
        moment += position * value;
        weight += value;
    });
    // Without a value above the mean, as in a uniform ball, there is nothing to weigh and no
    // centre.
    return weight > 0 ? std::optional(moment / weight) : std::nullopt;
}

// Lets a flat image use `Grid`. The third spacing keeps the default of `Image3D`; the 0.5 that
// `GetCircleROIInfo` takes as the slice's middle fits a spacing of 1, which also makes a voxel's
// volume equal its pixel's area.
Image3D AsOneSlice(const Image2D& image) {
    Image3D volume{.data = image.data, .width = image.width, .height = image.height, .depth = 1};
    Matrix::FromRows(image.matrix).CopyTo(volume.matrix);
    std::copy_n(image.spacing, 2, volume.spacing);
    return volume;
}

}  // namespace

bool CROIStatistic::GetBallROIInfo(const Image3D* image, double radius, const double* center,
                                   PYM::ImageType type, ROIInfo& info) const {
    const Grid grid(*image, type);
    // The bounding ball is the region itself, so no further test is needed.
    info = Measure(grid, grid.Position(Vec3::From(center)), radius * radius, [](Vec3) { return true; });
    return true;
}

// Moves a ball's centre towards its high values in two rounds. `out` keeps its old content when
// either round finds no centre, and the result is true even then.
bool CROIStatistic::GetBallROIWeightCenter(const Image3D* image, double radius, const double* center,
                                           PYM::ImageType type, double* out) const {
    const Grid grid(*image, type);
    auto hot = HotCenter(grid, grid.Position(Vec3::From(center)), radius);
    // The second round looks through a ball of the same radius around the first result, so it can
    // take in samples that the first ball missed.
    if (hot) hot = HotCenter(grid, Rounded(*hot), radius);
    if (hot) grid.World(*hot).CopyTo(out);
    return true;
}

bool CROIStatistic::GetCircleROIInfo(const Image2D* image, double radius, const double* center,
                                     PYM::ImageType type, ROIInfo& info) const {
    const Grid grid(AsOneSlice(*image), type);
    Vec3 middle = grid.Position(Vec3::From(center));
    middle.z = 0.5;  // The middle of the one slice.
    Vec3 low{INFINITY, INFINITY, INFINITY};
    Vec3 high = -low;
    // The test accepts every voxel it is given; it is there to collect the outermost centres on
    // the way.
    info = Measure(grid, middle, radius * radius, [&](Vec3 position) {
        low = Min(low, position);
        high = Max(high, position);
        return true;
    });
    // With fewer than two samples `Measure` leaves the area at 0. The result then stays all zero,
    // and extents are not taken from bounds that may still be infinite.
    if (info.area == 0) return true;
    info.perimeter = 2 * std::numbers::pi * radius;
    // Measured between pixel centres: five pixels of 2 mm in a row extend over 8 mm.
    info.extentX = high.x - low.x;
    info.extentY = high.y - low.y;
    return true;
}

bool CROIStatistic::GetCylinderROIInfo(const Image3D* image, double radius, const double* center,
                                       double height, const double* axis, PYM::ImageType type,
                                       ROIInfo& info) const {
    const Grid grid(*image, type);
    const Vec3 middle = grid.Position(Vec3::From(center));
    Vec3 along = grid.FromWorld().TransformDirection(Vec3::From(axis));
    // Normalised after the transform, as the projection below needs unit length in the grid's
    // frame. An axis for which this fails leaves the cylinder empty.
    const bool hasAxis = CStdMath::Normalize(along);
    const double radialLimit = radius * radius;
    const double axialLimit = height * height / 4;
    // The ball reaches the cylinder's rims: radius 3 and height 8 give 9 + 16 = 25, a ball of
    // radius 5.
    info = Measure(grid, middle, radialLimit + axialLimit, [&](Vec3 position) {
        // The nearest point on the axis: its distance from the sample is tested against the
        // radius, and its distance from the middle against half the height.
        const Vec3 foot = Rounded(middle + along * Dot(along, position - middle));
        return hasAxis && SquaredDistance(foot, position) <= radialLimit &&
               SquaredDistance(foot, middle) <= axialLimit;
    });
    return true;
}

bool CROIStatistic::GetEllipseROIInfo(const Image3D* image, const double* center, const double* radii,
                                      const double axes[3][3], PYM::ImageType type, ROIInfo& info) const {
    const Grid grid(*image, type);
    const Vec3 middle = grid.Position(Vec3::From(center));
    Matrix frame;
    // The axes are the columns of `axes`, so `radii[n]` belongs to column n.
    for (int row = 0; row < 3; ++row) std::copy_n(axes[row], 3, frame[row]);
    // Leads from the grid's frame to that of the axes. Axes that don't span space have no inverse,
    // and the region is then empty.
    const auto toLocal = (grid.FromWorld() * frame).TryInverse();
    // The largest radius bounds the ellipsoid as long as the axes have unit length.
    const double largest = std::max({radii[0], radii[1], radii[2]});
    info = Measure(grid, middle, largest * largest, [&](Vec3 position) {
        if (!toLocal) return false;
        const Vec3 local = toLocal->TransformDirection(position - middle);
        double level = 0;
        for (int axis = 0; axis < 3; ++axis) level += local[axis] * local[axis] / (radii[axis] * radii[axis]);
        // With radii 10, 5 and 5, a sample at (6, 4, 0) gives 0.36 + 0.64 = 1 and is inside;
        // rounding to single precision keeps it there.
        return static_cast<float>(level) <= 1;
    });
    return true;
}

}  // namespace KELOLUMAREX
