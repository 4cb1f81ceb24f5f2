#include <optional>

#include "core/column.h"
#include "core/sampler.h"
#include "pymdll/image.h"

using namespace PYM;
using KELOLUMAREX::Vec3;
using sampling::LinearTaps;

namespace {

/// Where the output's samples lie in the input's millimetres.
struct OutputGrid {
    /// An input of a single slice gives a single slice, and its z does not count.
    OutputGrid(const PymResliceInfo& info, bool flat)
        : width(info.image.width), height(info.image.height), depth(flat ? 1 : info.image.depth) {
        const auto column = [&](int index) { return Column<4>(info.matrix, index); };
        origin = column(3);
        columnStep = column(0) * info.image.spacing[0];
        rowStep = column(1) * info.image.spacing[1];
        if (flat)
            origin.z = columnStep.z = rowStep.z = 0;
        else
            sliceStep = column(2) * info.image.spacing[2];
    }

    /// The input axis along which the rows run, if it is the same stretch of one axis for every row.
    std::optional<int> RowAxis() const {
        for (int axis = 0; axis < 3; ++axis)
            if (columnStep[(axis + 1) % 3] == 0 && columnStep[(axis + 2) % 3] == 0 && rowStep[axis] == 0 &&
                sliceStep[axis] == 0)
                return axis;
        return {};
    }

    int width, height, depth;
    Vec3 origin, columnStep, rowStep, sliceStep;
};

/// Has `writeRow(start, out)` make each row.
template <class T, class WriteRow>
void WriteRows(const OutputGrid& grid, T* out, WriteRow&& writeRow) {
    for (int slice = 0; slice < grid.depth; ++slice)
        for (int row = 0; row < grid.height; ++row, out += grid.width)
            writeRow(grid.origin + grid.sliceStep * slice + grid.rowStep * row, out);
}

/// Takes each sample from `sample(x, y, z)`.
template <class T, class Sample>
[[gnu::flatten]] void WriteSamples(const OutputGrid grid, T* samples, Sample sample) {
    for (int first = 0, end = 0; first < grid.width; first = end) {
        end = first + std::min(kColumnsAtOnce, grid.width - first);
        WriteRows(grid, samples, [&](Vec3 start, T* out) {
            for (int column = first; column < end; ++column) {
                const Vec3 at = start + grid.columnStep * column;
                out[column] =
                    sample(static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.z));
            }
        });
    }
}

/// Linear interpolation of rows that run along an axis of the input. All rows share their taps on that axis,
/// and each row blends the other two axes only once for each tap.
template <class T>
class AlignedRowWriter {
public:
    AlignedRowWriter(const PymSampler3D<T>& input, const OutputGrid& grid, int axis)
        : input_(input), axis_(axis), width_(grid.width) {
        for (int column = 0; column < width_; ++column) {
            const auto position = static_cast<float>(grid.origin[axis] + grid.columnStep[axis] * column);
            if (!Axis(axis).Holds(position)) continue;
            if (columns_.empty()) firstInside_ = column;
            LinearTaps& taps = columns_.emplace_back(Axis(axis), position);
            taps.low = TapIndex(taps.low);
            taps.high = TapIndex(taps.high);
        }
        blended_.resize(offsets_.size());
    }

    void operator()(Vec3 start, T* out) {
        const int u = (axis_ + 1) % 3, v = (axis_ + 2) % 3;
        const auto atU = static_cast<float>(start[u]), atV = static_cast<float>(start[v]);
        if (!Axis(u).Holds(atU) || !Axis(v).Holds(atV)) {
            std::fill_n(out, width_, input_.fill);
            return;
        }

        const LinearTaps tapsU(Axis(u), atU), tapsV(Axis(v), atV);
        for (size_t i = 0; i < offsets_.size(); ++i)
            blended_[i] = sampling::Bilinear(input_.data + offsets_[i], tapsU, tapsV);
        T* const end = out + width_;
        out = std::fill_n(out, firstInside_, input_.fill);
        for (const LinearTaps& taps : columns_)
            *out++ = ToSample<T>(taps.Blend(blended_[taps.low], blended_[taps.high]));
        std::fill(out, end, input_.fill);
    }

private:
    const PymSamplerAxis& Axis(int axis) const {
        return axis == 0 ? input_.x : axis == 1 ? input_.y : input_.z;
    }

    /// Finds an offset among those of the column before, or adds it.
    std::ptrdiff_t TapIndex(std::ptrdiff_t offset) {
        const std::ptrdiff_t count = std::ssize(offsets_);
        for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(count - 3, 0); i < count; ++i)
            if (offsets_[i] == offset) return i;
        offsets_.push_back(offset);
        return count;
    }

    const PymSampler3D<T>& input_;
    int axis_;
    int width_;
    int firstInside_ = 0;
    std::vector<std::ptrdiff_t> offsets_;  ///< The input samples along the axis that some column needs.
    std::vector<float> blended_;           ///< Their values in the current row.
    std::vector<LinearTaps> columns_;      ///< The columns inside the input, with taps that index `blended_`.
};

template <class T>
void WriteLinear(const PymSampler3D<T>& input, const OutputGrid& grid, T* out) {
    if (const std::optional<int> axis = grid.RowAxis())
        WriteRows(grid, out, AlignedRowWriter(input, grid, *axis));
    else if (input.z.last == 0)
        WriteSamples(grid, out, [input](float x, float y, float) { return pymSampleLinear2D(input, x, y); });
    else
        WriteSamples(grid, out,
                     [input](float x, float y, float z) { return pymSampleLinear3D(input, x, y, z); });
}

template <class T>
void WriteCubic(const PymSampler3D<T>& input, const OutputGrid& grid, T* out) {
    WriteSamples(grid, out, [input](float x, float y, float z) {
        return input.z.last == 0 ? pymSampleCubic2D(input, kInterpolatingKernel, x, y)
                                 : pymSampleCubic3D(input, kInterpolatingKernel, x, y, z);
    });
}

template <class T>
void Reslice(PymImage input, PymResliceInfo& info) {
    const bool flat = input.depth == 1;
    if (flat) input.spacing[2] = 1;
    const PymSampler3D<T> sampler(input, static_cast<T>(info.fillValue));
    const OutputGrid grid(info, flat);

    auto samples = NewSamples<T>(SampleCount(grid));
    if (info.interpolation == PymInterpolation_Linear)
        WriteLinear(sampler, grid, samples.get());
    else
        WriteCubic(sampler, grid, samples.get());
    ReplaceSamples(info.image, std::move(samples));
    info.image.depth = grid.depth;
}

}  // namespace

void pymReslice(const PymImage* input, PymResliceInfo* info) {
    if (!HasSamples(input) || !info) return;
    if (info->interpolation != PymInterpolation_Linear && info->interpolation != PymInterpolation_Cubic)
        return;
    VisitKind(input->kind, [&]<class T>(T) { Reslice<T>(*input, *info); });
}
