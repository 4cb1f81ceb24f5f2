/*
 * Fills an image by reading a volume at evenly spaced points along lines, one line for each
 * column. Slab::Make settles how many samples lie across the image and how far apart. SampleLines
 * then asks a VolumeReader for one value at each point, or for the mean, minimum or maximum
 * through the slab.
 */
#include "core/line_sampling.h"

#include <limits>

#include "core/sampler.h"

namespace PYM {
namespace {

constexpr float kMostSlabSteps = 65536;
constexpr int16_t kSamplerFill = -1024;

class VolumeReader {
public:
    explicit VolumeReader(const PymImage& volume)
        : grid_(volume, kSamplerFill),
          end_(Vec3{grid_.x.maximum, grid_.y.maximum, grid_.z.maximum} + kMargin),
          background_(grid_.data[0]) {}

    // The margin admits points that rounding puts just outside the grid. A NaN coordinate fails
    // the test and gives the background.
    int16_t At(Vec3 p) const {
        const bool inside = p.x >= -kMargin.x && p.x < end_.x && p.y >= -kMargin.y && p.y < end_.y &&
                            p.z >= -kMargin.z && p.z < end_.z;
        if (!inside) return background_;
        return pymSampleCubic3D(grid_, kInterpolatingKernel, static_cast<float>(p.x), static_cast<float>(p.y),
                                static_cast<float>(p.z));
    }

    // Takes 2 * reach + 1 samples centred on the image. The mean is cut toward zero: a sum of -5
    // over 3 samples gives -1.
    int16_t Across(Vec3 centre, Vec3 normal, const Slab& slab) const {
        int16_t minimum = std::numeric_limits<int16_t>::max(), maximum = std::numeric_limits<int16_t>::min();
        int64_t sum = 0;
        for (int i = -slab.reach; i <= slab.reach; ++i) {
            const int16_t value = At(centre + normal * (slab.step * i));
            minimum = std::min(minimum, value);
            maximum = std::max(maximum, value);
            sum += value;
        }
        if (slab.mode == PymSlabMode_Mean) return static_cast<int16_t>(sum / (2 * slab.reach + 1));
        return slab.mode == PymSlabMode_Minimum ? minimum : maximum;
    }

private:
    static constexpr Vec3 kMargin = {kPositionTolerance, kPositionTolerance, kPositionTolerance};

    // Must be declared before end_ and background_, which are initialized from it.
    PymSampler3D<int16_t> grid_;
    Vec3 end_;
    int16_t background_;
};

}  // namespace

std::optional<Slab> Slab::Make(int mode, float thickness, float step) {
    // Written so that a NaN thickness also means no slab. The mode is not looked at in this case.
    if (!(thickness > step / 2)) return Slab{};
    if (mode < PymSlabMode_Maximum || mode > PymSlabMode_Mean || thickness / step > kMostSlabSteps) return {};
    // Up to two steps, three samples span the slab exactly: thickness 1.5 at step 1 gives reach 1
    // and step 0.75, where the line below would give reach 0. Thickness 5 at step 1 goes on to
    // reach 2, which is five samples.
    if (thickness - 2 * step < kPositionTolerance) return Slab{PymSlabMode{mode}, 1, thickness / 2};
    return Slab{PymSlabMode{mode}, static_cast<int>(thickness / step) / 2, step};
}

std::unique_ptr<int16_t[]> SampleLines(const PymImage& volume, std::span<const SampleLine> lines, int rows,
                                       const Slab& slab) {
    const VolumeReader reader(volume);
    auto pixels = NewSamples<int16_t>(SampleCount(static_cast<int>(lines.size()), rows, 1));
    for (size_t first = 0; first < lines.size(); first += kColumnsAtOnce) {
        const auto group = lines.subspan(first, std::min<size_t>(kColumnsAtOnce, lines.size() - first));
        for (int row = 0; row < rows; ++row) {
            // Groups change only the order of the work; each pixel still lands at row * columns +
            // column.
            int16_t* out = &pixels[row * lines.size() + first];
            for (const SampleLine& line : group) {
                // Multiplied out from the start, so that rounding errors do not pile up from row
                // to row.
                const Vec3 at = line.start + line.step * row;
                *out++ = slab.reach == 0 ? reader.At(at) : reader.Across(at, line.slabNormal, slab);
            }
        }
    }
    return pixels;
}

}  // namespace PYM
