/// Valid streams of macroblocks drawn at random, which reach the codes, contexts and far vectors that no clip
/// does.
#pragma once

#include <random>

#include "codec/common/codec_instance.h"
#include "codec/encoder/bit_writer.h"
#include "codec/tests/clip.h"

namespace PYM::Codec::Testing {

class RandomStream {
public:
    RandomStream(bool cabac, int mb_width, int mb_height, unsigned seed);

    /// Appends an IDR picture, three P pictures and a B picture. Standard decoders differ at qp 1 and 2.
    void add_group(int qp, int cabac_init_idc);

    const Data& bytes() const { return stream_; }

private:
    int pick(int least, int most) { return least + static_cast<int>(random_() % (most - least + 1)); }
    bool one_in(int count) { return pick(1, count) == 1; }

    void add_picture(BitWriter& bits, SliceType type, int poc);
    void draw_macroblock();
    void draw_intra();
    void draw_inter();
    void draw_motion(Partition part, bool may_split);
    void draw_residual();
    void draw_levels(int block, int first, int end, int step);

    std::minstd_rand random_;
    CodecInstance codec_;
    Data stream_;
};

}  // namespace PYM::Codec::Testing
