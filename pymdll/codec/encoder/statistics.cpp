/*
 * Measures how closely each coded picture matches its source, as the PSNR of its three planes. At
 * the end of a picture the values are added to running sums and, if asked for, printed on a line
 * of their own. Closing divides the sums by the number of pictures, so the averages are means of
 * decibel values in which each picture weighs the same.
 */
#include "codec/encoder/statistics.h"

#include <cmath>
#include <cstdio>

#include "keelbase/number_text.h"

namespace PYM::Codec {
namespace {

using Psnrs = std::array<float, 3>;

/// In dB; large but finite for equal planes. The width is a multiple of 4.
float plane_psnr(ConstSamples source, ConstSamples reconstruction, int width, int height) {
    // Stands in for an error of 0, which would make the logarithm infinite. Equal planes of
    // 176x144 come out at about 152 dB.
    constexpr double kLeastError = 1e-6;
    float error = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; x += 4) {
            // Four squares of 8-bit differences reach at most 4 * 65025 = 260100, which a float
            // holds exactly. Rounding starts only in the running sum, so a different grouping
            // could change the last digits.
            int squares = 0;
            for (int i = x; i < x + 4; ++i) {
                const int difference = source.row(y)[i] - reconstruction.row(y)[i];
                squares += difference * difference;
            }
            error += static_cast<float>(squares);
        }
    }
    return static_cast<float>(
        10 * std::log10(255.0 * 255.0 * width * height / std::max<double>(error, kLeastError)));
}

class StatisticsState final : public Plugin {
public:
    explicit StatisticsState(bool prints_pictures) : prints_pictures_(prints_pictures) {}

    void end_picture(EncoderInstance& codec) override { statistics_picture(codec); }
    void close() override { statistics_close(); }

private:
    void statistics_picture(EncoderInstance& codec) {
        const Picture coded = codec.finished_picture().picture();
        Psnrs psnrs;
        for (Component component : kComponents) {
            psnrs[component] =
                plane_psnr(codec.source[component], coded[component], scale_to(component, codec.sps.width()),
                           scale_to(component, codec.sps.height()));
            sums_[component] += psnrs[component];
        }
        if (prints_pictures_) print_picture(codec, psnrs);
        // Counted after printing, so the first picture is number 0.
        ++count_;
    }

    void statistics_close() const {
        const auto mean = [this](Component component) {
            return KELOLUMAREX::FormatFixed(sums_[component] / static_cast<float>(count_), 2);
        };
        std::printf("Average PSNR Y: %s U: %s V: %s.\n", mean(kLuma).c_str(), mean(kCb).c_str(),
                    mean(kCr).c_str());
    }

    void print_picture(const EncoderInstance& codec, const Psnrs& psnrs) const {
        std::string qualities;
        for (float psnr : psnrs) qualities += ' ' + KELOLUMAREX::FormatFixed(psnr, 4);
        // The letters follow the numeric order of the slice types: P, B, I. The size is in whole
        // bytes, rounded down.
        std::printf("%4d(%c) %4d %5lld %d%s\n", count_, "PBI"[static_cast<int>(codec.slice.slice_type)],
                    codec.cur_poc, static_cast<long long>(codec.picture_bits / 8), codec.slice.qp,
                    qualities.c_str());
    }

    bool prints_pictures_;
    int count_ = 0;
    Psnrs sums_{};
};

}  // namespace

std::unique_ptr<Plugin> statistics_open(const EncoderParams& params) {
    // Bit 0 asks for the line per picture; the averages are printed either way.
    return std::make_unique<StatisticsState>((params.statistics & 1) != 0);
}

}  // namespace PYM::Codec
