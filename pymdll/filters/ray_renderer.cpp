/*
 * Casts one parallel ray per pixel through a volume of 16-bit samples and returns the blended
 * colours as bytes. The constructor reduces the window to an offset and a scale, and the transfer
 * function to a table over pairs of entries. RenderFrame derives each ray's start from the frame's
 * placement, and IntegrateRay turns the samples along it into table indices and blends the
 * segments between them. Rendering changes nothing in the renderer, so one instance serves many
 * frames.
 */
#include "filters/ray_renderer.h"

namespace PYM {
namespace {

constexpr int kChannels = 3;
// An index into Float4, unlike kChannels, which is a count; the two merely share a value.
constexpr int kOpacity = 3;
constexpr float kFull = 255;

Float4 Column(const RayFrameHeader& frame, int column) {
    return Float4{frame.placement[0][column], frame.placement[1][column], frame.placement[2][column]};
}

bool Holds(const PymSampler3D<int16_t>& volume, Float4 position) {
    return volume.x.Holds(position[0]) && volume.y.Holds(position[1]) && volume.z.Holds(position[2]);
}

}  // namespace

TransferFunction GreyRamp() {
    TransferFunction ramp;
    for (int k = 0; k < kTransferEntries; ++k) ramp[k] = Float4{} + static_cast<float>(k);
    return ramp;
}

// Running trapezoid sums make each mean a single subtraction and division. For the grey ramp the
// sum at k is k * k / 2, so front 10 and back 12 give (72 - 50) / 2 = 11. The starting value of
// the sum cancels out.
PreIntegrationTable::PreIntegrationTable(const TransferFunction& transferFunction) {
    TransferFunction integral = transferFunction;
    for (int k = 1; k < kTransferEntries; ++k)
        integral[k] = integral[k - 1] + (transferFunction[k - 1] + transferFunction[k]) * 0.5f;

    table_.reserve(kTransferEntries * kTransferEntries);
    for (int back = 0; back < kTransferEntries; ++back) {
        for (int front = 0; front < kTransferEntries; ++front) {
            Float4 mean = transferFunction[back];
            // Equal indices would divide by zero, so the entry itself stands. If back is below
            // front, both signs flip and the mean is the same.
            if (back != front)
                mean = (integral[back] - integral[front]) * static_cast<float>(1.0 / (back - front));
            for (int channel = 0; channel <= kOpacity; ++channel)
                mean[channel] = std::clamp<float>(mean[channel], 0, kFull);
            mean[kOpacity] /= kFull;
            table_.push_back(mean);
        }
    }
}

// Width 400 and level 40 give a lower end of -160 and a scale of 0.6375, so a sample of 40 maps to
// 127.5. A negative width reverses the ramp.
RayRenderer::RayRenderer(float windowWidth, float windowLevel, const TransferFunction& transferFunction)
    : windowLower_(static_cast<float>(windowLevel - windowWidth * 0.5)),
      windowScale_(kFull / windowWidth),
      table_(transferFunction) {}

// Saturation keeps samples outside the window at 0 or 255, so the index always fits the table.
int RayRenderer::IndexOf(float sample) const {
    return ToSample<uint8_t>((sample - windowLower_) * windowScale_);
}

Float4 RayRenderer::IntegrateRay(const RayVolume& volume, Float4 start, Float4 step, int samples) const {
    const auto position = [&](int i) { return start + static_cast<float>(i) * step; };
    const auto indexAt = [&](Float4 at) { return IndexOf(SampleTrilinear(volume, at[0], at[1], at[2])); };

    Float4 colour = {};
    int i = 0;
    while (i < samples && !Holds(volume, position(i))) ++i;
    if (i >= samples) return colour;

    float opacity = 0;
    int front = indexAt(position(i));
    // A segment needs two samples, so the entry sample only sets `front`. The volume is a box, so
    // a ray that has left it cannot return and the loop may end there.
    for (++i; i < samples && opacity < 1 && Holds(volume, position(i)); ++i) {
        const int back = indexAt(position(i));
        const Float4 segment = table_.Segment(back, front);
        // Only the light not yet absorbed counts: two segments of opacity 0.5 add 0.5 and then
        // 0.25.
        const auto alpha = static_cast<float>((1.0 - opacity) * segment[kOpacity]);
        opacity += alpha;
        colour += segment * alpha;
        front = back;
    }
    return colour;
}

std::vector<uint8_t> RayRenderer::RenderFrame(const PymImage& volume, const RayFrameHeader& frame) const {
    std::vector<uint8_t> pixels(SampleCount(frame.width, frame.height, kChannels));
    if (!HasSamples(&volume)) return pixels;

    const RayVolume grid(volume, 0);
    const Float4 columnStep = frame.du * Column(frame, 0), rowStep = frame.dv * Column(frame, 1);
    const Float4 rayStep = frame.dw * Column(frame, 2), origin = Column(frame, 3);
    uint8_t* out = pixels.data();
    for (int row = 0; row < frame.height; ++row) {
        for (int column = 0; column < frame.width; ++column) {
            const Float4 start =
                origin + static_cast<float>(column) * columnStep + static_cast<float>(row) * rowStep;
            const Float4 colour = IntegrateRay(grid, start, rayStep, frame.samples);
            for (int channel = 0; channel < kChannels; ++channel) *out++ = ToSample<uint8_t>(colour[channel]);
        }
    }
    return pixels;
}

}  // namespace PYM
