/// Parses slice data (H.264 clauses 7.3.4 and 7.3.5). Each entropy coder supplies the single elements.
#pragma once

#include <memory>

#include "codec/common/codec_instance.h"
#include "codec/common/macroblock_syntax.h"
#include "codec/decoder/bit_reader.h"

namespace PYM::Codec {

/// Every function throws `StreamError` for what is damaged or unsupported.
class MacroblockParser {
public:
    virtual ~MacroblockParser() = default;

    /// Fills the current macroblock's record and levels. Its references then all name stored pictures.
    void parse_macroblock();

protected:
    explicit MacroblockParser(CodecInstance& codec) : codec_(codec), mb_(codec.mb) {}

    /// Whether the macroblock is skipped. Asked in P and B slices only.
    virtual bool decode_mb_skip_flag() = 0;
    /// The types are in range for the slice.
    virtual int decode_mb_type() = 0;
    virtual int decode_sub_mb_type() = 0;
    /// rem_intra4x4_pred_mode, or `kPredictedMode`.
    virtual int decode_intra4x4_pred_mode() = 0;
    virtual int decode_intra_chroma_pred_mode() = 0;
    /// Asked only where the list has two entries or more.
    virtual uint32_t decode_ref_idx(int list, Partition part) = 0;
    virtual std::array<int, 2> decode_mvd(int list, Partition part) = 0;
    virtual void decode_cbp() = 0;
    /// Reads no more than it takes to tell whether the delta is other than 0, and returns that.
    virtual bool decode_mb_qp_delta() = 0;
    /// Stores the non-zero levels into `levels`, which is cleared and starts at the block's first level, and
    /// returns how many there are.
    virtual int read_residual_block(ResidualBlock residual, int16_t* levels) = 0;
    virtual void end_macroblock() {}

    CodecInstance& codec_;
    MacroblockContext& mb_;

private:
    using PartitionLists = std::array<ListUse, 4>;

    void infer_skipped_macroblock();
    void parse_macroblock_layer();
    void parse_intra_macroblock(int type);
    void parse_inter_macroblock(int type);
    PartitionLists parse_sub_types();
    void parse_references(int list, const PartitionLists& lists, bool coded);
    void parse_vectors(int list);
    void decode_partition_vector(int list, Partition part, int8_t ref);
    void parse_residual();
};

/// `bits` stands at the end of the slice header.
std::unique_ptr<MacroblockParser> make_cavlc_parser(CodecInstance& codec, BitReader& bits);
std::unique_ptr<MacroblockParser> make_cabac_parser(CodecInstance& codec, BitReader& bits);

}  // namespace PYM::Codec
