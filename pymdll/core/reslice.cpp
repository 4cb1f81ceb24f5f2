#include "core/column.h"
#include "core/sampler.h"
#include "pymdll/image.h"

using namespace PYM;
using KELOLUMAREX::Vec3;

namespace {

/// Makes `depth` slices of the output from `sample(x, y, z)`.
template <class T, class Sample>
[[gnu::flatten]] void Resample(PymResliceInfo& info, int depth, Sample sample) {
    PymImage& output = info.image;
    const int width = output.width, height = output.height;
    const Vec3 columnStep = Column<4>(info.matrix, 0) * output.spacing[0];
    const Vec3 rowStep = Column<4>(info.matrix, 1) * output.spacing[1];
    const Vec3 sliceStep = Column<4>(info.matrix, 2) * output.spacing[2];

    auto samples = NewSamples<T>(SampleCount(width, height, depth));
    T* out = samples.get();
    for (int slice = 0; slice < depth; ++slice) {
        for (int row = 0; row < height; ++row) {
            const Vec3 start = Column<4>(info.matrix, 3) + sliceStep * slice + rowStep * row;
            for (int column = 0; column < width; ++column) {
                const Vec3 at = start + columnStep * column;
                *out++ = sample(static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.z));
            }
        }
    }
    ReplaceSamples(output, std::move(samples));
    output.depth = depth;
}

template <class T>
void Reslice(const PymImage& input, PymResliceInfo& info) {
    const PymSampler3D<T> grid(input, static_cast<T>(info.fillValue));
    const bool flat = input.depth == 1;
    const auto run = [&](auto sample) { Resample<T>(info, flat ? 1 : info.image.depth, sample); };

    if (info.interpolation == PymInterpolation_Linear) {
        if (flat)
            run([grid](float x, float y, float) { return pymSampleLinear2D(grid, x, y); });
        else
            run([grid](float x, float y, float z) { return pymSampleLinear3D(grid, x, y, z); });
    } else if (info.interpolation == PymInterpolation_Cubic) {
        if (flat)
            run([grid](float x, float y, float) {
                return pymSampleCubic2D(grid, kInterpolatingKernel, x, y);
            });
        else
            run([grid](float x, float y, float z) {
                return pymSampleCubic3D(grid, kInterpolatingKernel, x, y, z);
            });
    }
}

}  // namespace

void pymReslice(const PymImage* input, PymResliceInfo* info) {
    if (!HasSamples(input) || !info) return;
    VisitKind(input->kind, [&]<class T>(T) { Reslice<T>(*input, *info); });
}
