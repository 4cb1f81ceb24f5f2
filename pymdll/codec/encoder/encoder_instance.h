/// The encoder's state, as its analyses and its plug-ins see it.
#pragma once

#include "codec/common/codec_instance.h"
#include "codec/encoder/motion_search.h"
#include "codec/encoder/parameters.h"

namespace PYM::Codec {

struct EncoderInstance : CodecInstance {
    /// The record has been through `accept_parameters`.
    explicit EncoderInstance(const EncoderParams& accepted);

    bool has(EncoderFlag flag) const { return (params.flags & flag) != 0; }
    bool has(PartitionFlag flag) const { return (params.flags2 & flag) != 0; }

    Cost compare(Shape shape, ConstSamples a, ConstSamples b) const {
        return (*primitives.compare)[shape](a, b);
    }

    /// The picture just coded, as a decoder shows it. Nothing predicts from a B picture, so it is only
    /// filtered when it is first asked for here.
    const FrameBuffer& finished_picture();

    const EncoderParams params;
    const PrimitiveTable primitives;

    int qp;                            ///< For the next slice.
    std::array<int, 3> init_choice{};  ///< cabac_init_idc for the next slice of each `SliceType`.

    Picture source;     ///< The picture being coded.
    Picture mb_source;  ///< Its current macroblock.
    int lambda = 0;

    // Of the picture just coded.
    int cur_poc = 0;  ///< As counted when it came in: an IDR picture only then starts again from 0.
    int64_t header_bits = 0;
    int64_t picture_bits = 0;  ///< In the stream, the parameter sets before it included.
    int64_t picture_cost = 0;  ///< The sum of its macroblocks' costs.
    bool awaits_filter = false;
};

/// Follows the encoder from picture to picture. Held-back B pictures come when they are coded.
class Plugin {
public:
    virtual ~Plugin() = default;

    /// An I or IDR picture comes next.
    virtual void begin_gop(EncoderInstance&) {}
    /// The slice type is known; `qp` and `init_choice` can still be changed.
    virtual void begin_picture(EncoderInstance&) {}
    virtual void end_picture(EncoderInstance&) {}
    /// After the last picture.
    virtual void close() {}
};

}  // namespace PYM::Codec
