/// Clips to code, settings to code them with, and the `ffmpeg` command as an independent judge. Free of
/// GoogleTest: the benchmark uses it too.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "codec/common/samples.h"
#include "pymdll/video_codec.h"

namespace PYM::Codec::Testing {

using Data = std::vector<uint8_t>;

/// Packed 4:2:0 frames.
struct Clip {
    size_t frame_size() const { return packed_size(width, height); }
    int frame_count() const { return frames.empty() ? 0 : static_cast<int>(frames.size() / frame_size()); }

    int width = 0;
    int height = 0;
    Data frames;
};

/// `sample` is given a frame number, a component and a position in that component's plane.
Clip make_clip(int width, int height, int count, const std::function<int(int, Component, int, int)>& sample);

/// A smooth texture that moves `speed` luma samples to the left in each frame.
Clip panning_clip(int width, int height, int count, double speed);

/// A textured ground in slow diagonal motion, with small tiles that move their own ways, flicker or are new
/// in each frame, so that every shape, reference and intra mode has its use.
Clip busy_clip(int width, int height, int count);

Clip noise_clip(int width, int height, int count);

/// The encoder's three records, at first for I and P pictures with the fast search and quarter samples.
struct Settings {
    EncoderParams params{.qp = 26,
                         .frame_rate = 25,
                         .i_period = 100,
                         .idr_period = 100,
                         .ref_count = 1,
                         .search_range_x = 16,
                         .search_range_y = 16,
                         .max_qp = 51};
    EncoderOptions options{.intra_16x16 = 1, .intra_4x4 = 1, .quarter_sample = 1, .predictor_search = 1};
    PartitionOptions partitions{};

    /// These settings with the size and length of a clip.
    Settings for_clip(const Clip& clip) const;
};

/// Through `pymEncodeVideo8`.
Data encode(const Clip& clip, const Settings& settings);

/// Runs `ffmpeg` on `input` and returns its output file. It conceals errors, so only the bytes count.
Data ffmpeg(const std::string& input_options, const Data& input, const std::string& output_options);
Data ffmpeg_decode(const Data& stream);
/// A Main-profile stream within what our decoder supports. `more` adds to its encoder's ":name=value"
/// settings.
Data ffmpeg_encode(const Clip& clip, const std::string& more);

/// The options that tell `ffmpeg` what a clip's bytes are.
std::string raw_format(const Clip& clip);

}  // namespace PYM::Codec::Testing
