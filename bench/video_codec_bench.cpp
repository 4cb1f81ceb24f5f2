// Decodes a 512 x 512 Main-profile stream beside `ffmpeg` without its assembly, and encodes beside our
// decoder. All times are processor time on one thread, the least of several runs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>

#include "codec/decoder/decoder.h"
#include "codec/tests/clip.h"

namespace PYM::Codec::Testing {
namespace {

constexpr int kSize = 512;
constexpr int kFrames = 60;

/// A disc that drifts and swells on a dark ground, much like a rendered scan: most macroblocks are skipped.
const Clip& calm() {
    static const Clip clip =
        make_clip(kSize, kSize, kFrames, [](int frame, Component component, int x, int y) {
            if (component != kLuma) return 128;
            const double dx = x - 240 - 0.75 * frame, dy = y - 256;
            const double radius = std::sqrt(dx * dx + dy * dy) / (150 + 0.5 * frame);
            return radius > 1 ? 16 : static_cast<int>(140 + 60 * std::cos(25 * radius) * dx / 150);
        });
    return clip;
}

/// Mostly residual.
const Clip& busy() {
    static const Clip clip = busy_clip(kSize, kSize, kFrames);
    return clip;
}

using Scene = const Clip& (*)();

/// `who` is RUSAGE_SELF or RUSAGE_CHILDREN.
double least_seconds(int who, const std::function<void()>& work) {
    const auto now = [=] {
        rusage usage;
        getrusage(who, &usage);
        return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
               1e-6 * (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    };
    double least = 1e9;
    for (int run = 0; run < 5; ++run) {
        const double start = now();
        work();
        least = std::min(least, now() - start);
    }
    return least;
}

double our_decoding_seconds(const Data& stream) {
    struct Packer : FrameSink {
        void write_frame(const FrameBuffer& frame) override {
            pack_picture(frame.picture(), frame.width(), frame.height(), packed.data());
        }
        Data packed = Data(packed_size(kSize, kSize));
    } sink;
    return least_seconds(RUSAGE_SELF, [&] { decode_stream(stream, sink); });
}

/// Starting and probing cost the same for a stream and for nine copies of it, so they cancel.
double ffmpeg_decoding_seconds(const Data& stream) {
    const auto seconds_for = [&](int copies) {
        Data joined;
        for (int i = 0; i < copies; ++i) joined.insert(joined.end(), stream.begin(), stream.end());
        return least_seconds(RUSAGE_CHILDREN, [&] { ffmpeg("-cpuflags 0 -f h264", joined, "-f null"); });
    };
    return (seconds_for(9) - seconds_for(1)) / 8;
}

void Decode(benchmark::State& state, Scene scene, const char* settings) {
    const Data stream = ffmpeg_encode(scene(), settings);
    for (auto _ : state) {
        const double ours = our_decoding_seconds(stream);
        const double peer = ffmpeg_decoding_seconds(stream);
        state.counters = {
            {"fps", kFrames / ours}, {"ffmpeg_fps", kFrames / peer}, {"of_ffmpeg", peer / ours}};
    }
}
BENCHMARK_CAPTURE(Decode, CalmCabacP, calm, ":bframes=0:partitions=all")->Iterations(1);
BENCHMARK_CAPTURE(Decode, CalmCabacB, calm, ":bframes=2:b-adapt=0:partitions=i4x4,p8x8")->Iterations(1);
BENCHMARK_CAPTURE(Decode, BusyCabacP, busy, ":bframes=0:partitions=all")->Iterations(1);
BENCHMARK_CAPTURE(Decode, BusyCavlcP, busy, ":bframes=0:partitions=all:cabac=0")->Iterations(1);

/// With the fast search, quarter samples and CABAC.
void Encode(benchmark::State& state, Scene scene, int b_count, bool small_blocks) {
    Settings settings;
    settings.params.cabac = 1;
    settings.params.b_count = b_count;
    settings.options.inter_8x8 = settings.options.intra_in_inter = small_blocks;
    settings.partitions.b_16x8 = settings.partitions.b_8x16 = settings.partitions.b_8x8 = small_blocks;
    for (auto _ : state) {
        // The room for the stream is made beforehand: clearing it would take a good part of the time.
        Data stream(scene().frames.size());
        int32_t length = 0;
        const double encoding = least_seconds(RUSAGE_SELF, [&] {
            auto [params, options, partitions] = settings.for_clip(scene());
            length = pymEncodeVideo8(&params, &options, &partitions, scene().frames.data(), stream.data());
        });
        stream.resize(length);
        state.counters = {{"fps", kFrames / encoding},
                          {"times_decoding", encoding / our_decoding_seconds(stream)}};
    }
}
BENCHMARK_CAPTURE(Encode, CalmP, calm, 0, false)->Iterations(1);
BENCHMARK_CAPTURE(Encode, CalmB, calm, 2, false)->Iterations(1);
BENCHMARK_CAPTURE(Encode, CalmBWithSmallAndIntraBlocks, calm, 2, true)->Iterations(1);
BENCHMARK_CAPTURE(Encode, BusyBWithSmallAndIntraBlocks, busy, 2, true)->Iterations(1);

}  // namespace
}  // namespace PYM::Codec::Testing
