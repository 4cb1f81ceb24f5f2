/// Writes slice data (H.264 clauses 7.3.4 and 7.3.5). Each entropy coder supplies the single elements.
#pragma once

#include <memory>

#include "codec/common/codec_instance.h"
#include "codec/common/macroblock_syntax.h"
#include "codec/encoder/bit_writer.h"

namespace PYM::Codec {

class MacroblockWriter {
public:
    virtual ~MacroblockWriter() = default;

    /// Writes the current macroblock, skipped or not, from its finished record and its levels.
    void write_macroblock();

    /// Ends the slice and its unit. Returns the cabac_init_idc for the next slice of the same type.
    virtual int finish_slice() = 0;

protected:
    explicit MacroblockWriter(CodecInstance& codec) : codec_(codec), mb_(codec.mb) {}

    /// Called for every macroblock, in I slices too.
    virtual void write_skip(bool skipped) = 0;
    virtual void write_mb_type(int type) = 0;
    virtual void write_sub_mb_type(int type) = 0;
    /// rem_intra4x4_pred_mode, or `kPredictedMode`.
    virtual void write_intra4x4_mode(int coded) = 0;
    virtual void write_chroma_pred_mode() = 0;
    /// Called only where the list has two entries or more.
    virtual void write_ref_idx(int list, Partition part, int ref) = 0;
    virtual void write_mvd(int list, Partition part, std::array<int, 2> mvd) = 0;
    virtual void write_cbp() = 0;
    /// It is always 0.
    virtual void write_mb_qp_delta() = 0;
    /// `levels` starts at the block's first level.
    virtual void write_residual_block(ResidualBlock residual, const int16_t* levels) = 0;

    CodecInstance& codec_;
    MacroblockContext& mb_;

private:
    void write_intra_prediction();
    void write_inter_prediction();
    int inter_type() const;
    ListUse lists_of(Partition part) const;
    void write_references(int list);
    void write_vectors(int list);
};

/// `bits` stands at the end of the slice header.
std::unique_ptr<MacroblockWriter> make_cavlc_writer(CodecInstance& codec, BitWriter& bits);
std::unique_ptr<MacroblockWriter> make_cabac_writer(CodecInstance& codec, BitWriter& bits);

inline std::unique_ptr<MacroblockWriter> make_macroblock_writer(CodecInstance& codec, BitWriter& bits) {
    return (codec.pps.entropy_coding_mode_flag ? make_cabac_writer : make_cavlc_writer)(codec, bits);
}

/// Reduces the levels of a DC block that are too large for CAVLC, the only blocks whose levels can be, and
/// reports each on standard error. It must come before the reconstruction, which has to match the decoder's.
void limit_cavlc_levels(Coefficients& levels);

}  // namespace PYM::Codec
