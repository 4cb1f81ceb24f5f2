/// Direct volume rendering of 16-bit samples, front to back, with a pre-integrated transfer function.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/sampler.h"

namespace PYM {

constexpr int kTransferEntries = 256;

/// Red, green, blue and opacity for each step of the window, all from 0 to 255.
using TransferFunction = std::array<Float4, kTransferEntries>;

/// Entry k is (k, k, k, k).
TransferFunction GreyRamp();

/// The mean of a transfer function between any two of its entries, so that a ray misses nothing that lies
/// between the values of two samples.
class PreIntegrationTable {
public:
    explicit PreIntegrationTable(const TransferFunction& transferFunction);

    /// The colour from 0 to 255, and the opacity **from 0 to 1**.
    Float4 Segment(int back, int front) const { return table_[back * kTransferEntries + front]; }

private:
    std::vector<Float4> table_;
};

/// Where the rays of a frame run, in volume millimetres. It is stored as it lies, but for its last byte.
struct RayFrameHeader {
    /// The columns are the directions of increasing column, of increasing row and of the rays, and the first
    /// sample of pixel (0, 0).
    float placement[4][4] = {};
    int32_t width = 0;
    int32_t height = 0;
    float du = 0;
    float dv = 0;
    uint8_t reserved[4] = {};
    int32_t samples = 0;
    float dw = 0;
    uint8_t padding[4] = {};
};
constexpr size_t kStoredHeaderBytes = 95;
static_assert(sizeof(RayFrameHeader) == kStoredHeaderBytes + 1 && offsetof(RayFrameHeader, width) == 64 &&
              offsetof(RayFrameHeader, du) == 72 && offsetof(RayFrameHeader, samples) == 84);

class RayRenderer {
public:
    /// The window's width is not 0.
    RayRenderer(float windowWidth, float windowLevel, const TransferFunction& transferFunction);

    /// The frame's rows of red, green, blue bytes; black where a ray meets fewer than two samples.
    std::vector<uint8_t> RenderFrame(const PymImage& volume, const RayFrameHeader& frame) const;

private:
    using RayVolume = PymSampler3D<int16_t>;

    Float4 IntegrateRay(const RayVolume& volume, Float4 start, Float4 step, int samples) const;
    int IndexOf(float sample) const;

    float windowLower_;
    float windowScale_;
    PreIntegrationTable table_;
};

}  // namespace PYM
