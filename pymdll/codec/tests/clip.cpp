/*
 * Makes synthetic 4:2:0 clips and passes them through our encoder or the `ffmpeg` command. The
 * makers hand a formula for one sample to `make_clip`, which walks frames, planes, rows and
 * columns and clips the results. `encode` works on its own copy of the settings, fitted to the
 * clip. The `ffmpeg` helpers exchange bytes through files in a temporary folder and throw when the
 * command fails.
 */
#include "codec/tests/clip.h"

#include <cmath>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "support/temp_folder.h"

namespace PYM::Codec::Testing {
namespace {

// The amplitudes 45, 30 and 14 add up to 89, so the value stays between 39 and 217 and the texture
// never meets the clipping at 0 or 255.
double texture(Component component, double x, double y) {
    const double phase = 2.0 * static_cast<int>(component);
    return 128 + 45 * std::sin(0.21 * x + 0.13 * y + phase) +
           30 * std::sin(0.47 * y - 0.17 * x + 2 * std::sin(0.11 * x)) +
           14 * std::sin(0.9 * x + phase) * std::sin(0.7 * y);
}

}  // namespace

Clip make_clip(int width, int height, int count, const std::function<int(int, Component, int, int)>& sample) {
    Clip clip{width, height, Data(count * packed_size(width, height))};
    for (int frame = 0; frame < count; ++frame) {
        const auto planes = packed_planes(&clip.frames[frame * clip.frame_size()], width, height);
        for (Component component : kComponents) {
            for (int y = 0; y < scale_to(component, height); ++y) {
                for (int x = 0; x < scale_to(component, width); ++x) {
                    planes[component].row(y)[x] = clip_sample(sample(frame, component, x, y));
                }
            }
        }
    }
    return clip;
}

Clip panning_clip(int width, int height, int count, double speed) {
    return make_clip(width, height, count, [=](int frame, Component component, int x, int y) {
        // Chroma positions are doubled to count in luma samples, so the three planes move
        // together: a speed of 3 shifts chroma by 1.5 of its own samples.
        const int scale = component == kLuma ? 1 : 2;
        return static_cast<int>(texture(component, scale * x + speed * frame, scale * y));
    });
}

Clip busy_clip(int width, int height, int count) {
    return make_clip(width, height, count, [](int frame, Component component, int x, int y) {
        if (component != kLuma) x *= 2, y *= 2;
        const int tile = (x / 12 * 5 + y / 20 * 3) % 11;
        if (tile == 0) return 40 + (x * frame + y * 3) % 32 + frame * 53 % 150;
        // Frames alternate between two places 37 samples apart, so the exact match lies two frames
        // back and not in the last frame.
        if (tile == 1) return static_cast<int>(texture(component, x + 37 * (frame % 2), y));
        if (tile < 5)
            return static_cast<int>(texture(component, x - 0.75 * tile * frame, y + (3 - tile) * frame));
        return static_cast<int>(texture(component, x + 0.75 * frame, y + 0.5 * frame));
    });
}

Clip noise_clip(int width, int height, int count) {
    // The default seed is fixed, so the noise is the same on each run.
    std::minstd_rand random;
    return make_clip(width, height, count,
                     [&](int, Component, int, int) { return static_cast<int>(random() >> 8 & 255); });
}

Settings Settings::for_clip(const Clip& clip) const {
    Settings sized = *this;
    sized.params.width = clip.width;
    sized.params.height = clip.height;
    sized.params.frame_count = clip.frame_count();
    return sized;
}

Data encode(const Clip& clip, const Settings& settings) {
    Settings sized = settings.for_clip(clip);
    // The encoder is given no buffer size, so this has to hold the largest stream: three times the
    // raw bytes, and 1000 for the headers of tiny clips. A refusal returns 0 and so gives an empty
    // stream.
    Data stream(3 * clip.frames.size() + 1000);
    stream.resize(
        pymEncodeVideo8(&sized.params, &sized.options, &sized.partitions, clip.frames.data(), stream.data()));
    return stream;
}

Data ffmpeg(const std::string& input_options, const Data& input, const std::string& output_options) {
    const support::TempFolder folder;
    const std::string input_path =
        folder.Write("in", {reinterpret_cast<const char*>(input.data()), input.size()});
    // Input options have to stand before `-i`, and output options before the output path. As the
    // path comes last, output options that end in `>` turn it into the shell's target for standard
    // output.
    const std::string command = "ffmpeg -nostdin -v error -threads 1 " + input_options + " -i '" +
                                input_path + "' " + output_options + " '" + folder / "out" + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    const std::string output = support::ReadFile(folder / "out");
    return {output.begin(), output.end()};
}

Data ffmpeg_decode(const Data& stream) {
    return ffmpeg("-f h264", stream, "-fps_mode passthrough -f rawvideo -pix_fmt yuv420p");
}

Data ffmpeg_encode(const Clip& clip, const std::string& more) {
    return ffmpeg(raw_format(clip), clip.frames,
                  "-c:v libx264 -profile:v main -qp 26 -f h264 "
                  "-x264-params threads=1:weightp=0:weightb=0:b-pyramid=none:direct=spatial:ref=3" +
                      more);
}

std::string raw_format(const Clip& clip) {
    return "-f rawvideo -pix_fmt yuv420p -s " + std::to_string(clip.width) + "x" +
           std::to_string(clip.height);
}

}  // namespace PYM::Codec::Testing
