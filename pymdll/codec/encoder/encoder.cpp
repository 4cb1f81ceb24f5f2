/*
 * Reorders pictures from display order to coding order and codes each as one slice. encode_picture
 * chooses a type: B pictures wait in pending_b_, while a reference is coded at once and the
 * waiting ones follow it, except that an IDR picture has them coded first. Every picture passes
 * through code_picture, which sets the slice's state, calls the plug-ins around code_slice and
 * appends the escaped units to output_. That buffer gathers all pictures coded in one call and is
 * emptied into its return value.
 */
#include "codec/encoder/encoder.h"

#include <utility>

#include "codec/encoder/analysis.h"
#include "codec/encoder/header_writer.h"
#include "codec/encoder/macroblock_writer.h"
#include "codec/encoder/picture_type.h"
#include "codec/encoder/rate_control.h"
#include "codec/encoder/residual_coding.h"
#include "codec/encoder/statistics.h"

namespace PYM::Codec {
namespace {

// H.264 counts the two fields of a frame separately, so successive pictures count 0, 2, 4.
constexpr int kPocStep = 2;
// Neighbouring IDR pictures need different ids. These run from 0 to 65534 and then start again,
// within the 16 bits allowed.
constexpr int kIdrPicIdPeriod = 65535;

}  // namespace

Encoder::Encoder(const EncoderParams& accepted) : codec_(accepted) {
    // Plug-ins are notified in the order they are added, so statistics come after rate control.
    if (accepted.rate_control) add_plugin(make_rate_control(codec_));
    if (accepted.statistics) add_plugin(statistics_open(accepted));
}

std::vector<uint8_t> Encoder::encode_picture(const Picture& picture) {
    const int poc = std::exchange(poc_counter_, poc_counter_ + kPocStep);
    const PictureType type =
        decide_picture_type(codec_, picture, gop_position_, static_cast<int>(pending_b_.size()));
    gop_position_ = type == PictureType::Idr || type == PictureType::I ? 1 : gop_position_ + 1;
    if (type == PictureType::B) {
        hold(picture, poc);
    } else if (type == PictureType::Idr) {
        // Pictures held back come earlier in display order and can't be predicted across an IDR
        // picture, so they are finished before frame_num_ starts again.
        code_held_pictures_alone();
        code_idr_picture(picture, poc);
    } else {
        code_picture(picture, poc, type == PictureType::I ? SliceType::I : SliceType::P);
        // B pictures predict from references on both sides, so the later one has to be coded
        // first.
        code_held_pictures();
    }
    return std::exchange(output_, {});
}

std::vector<uint8_t> Encoder::close() {
    code_held_pictures_alone();
    for (const auto& plugin : plugins_) plugin->close();
    return std::exchange(output_, {});
}

void Encoder::hold(const Picture& picture, int poc) {
    std::vector<uint8_t> samples(packed_size(codec_.sps.width(), codec_.sps.height()));
    pack_picture(picture, codec_.sps.width(), codec_.sps.height(), samples.data());
    pending_b_.push_back({std::move(samples), poc});
}

void Encoder::code_held_pictures() {
    for (const HeldPicture& held : pending_b_) code_held_picture(held, SliceType::B);
    pending_b_.clear();
}

/// No reference follows that they could use, so the last of them becomes one.
void Encoder::code_held_pictures_alone() {
    if (pending_b_.empty()) return;
    // With counts 2, 4 and 6 held, 6 is coded as a P picture, then 2 and 4 as B pictures between
    // references.
    code_held_picture(pending_b_.back(), SliceType::P);
    pending_b_.pop_back();
    code_held_pictures();
}

void Encoder::code_held_picture(const HeldPicture& held, SliceType type) {
    // The planes point into the held samples, which therefore have to stay until code_picture
    // returns.
    code_picture(packed_planes(held.samples.data(), codec_.sps.width(), codec_.sps.height()), held.poc, type);
}

void Encoder::code_idr_picture(const Picture& picture, int poc) {
    BitWriter bits;
    // The private unit goes out once per stream, the parameter sets again before each IDR picture.
    if (idr_count_ == 0) write_private_unit(bits, codec_.has(kFastInterpolate));
    write_sps(bits, codec_.sps);
    write_pps(bits, codec_.pps);
    codec_.slice.idr_pic_id = idr_count_++ % kIdrPicIdPeriod;
    frame_num_ = 0;
    // The IDR picture is coded with count 0, so the one after it gets 2.
    poc_counter_ = kPocStep;
    code_picture(picture, poc, SliceType::I, true, std::move(bits));
}

/// `bits` holds the units that go before the slice.
void Encoder::code_picture(const Picture& picture, int poc, SliceType type, bool idr, BitWriter bits) {
    codec_.source = picture;
    codec_.cur_poc = poc;
    codec_.slice.slice_type = type;
    codec_.slice.idr = idr;
    // Plug-ins run before code_slice because fill_slice_header reads the QP and init choice they
    // may change.
    if (type == SliceType::I) notify(&Plugin::begin_gop);
    notify(&Plugin::begin_picture);

    // An IDR picture that comes in at count 20 keeps 20 in cur_poc but is coded as 0.
    code_slice(bits, idr ? 0 : poc);
    codec_.awaits_filter = !codec_.slice.is_reference();
    if (codec_.slice.is_reference()) {
        codec_.finish_reference();
        // Only references advance the number, so consecutive B pictures share one.
        ++frame_num_;
    }
    // Earlier pictures of the same call may already be in the output, so only the growth is
    // counted.
    const size_t start = output_.size();
    bits.escape_nal_units(output_);
    codec_.picture_bits = 8 * static_cast<int64_t>(output_.size() - start);
    notify(&Plugin::end_picture);
}

void Encoder::fill_slice_header(int poc) {
    SliceHeader& slice = codec_.slice;
    // The header has room for the low bits of both counters only.
    slice.frame_num = frame_num_;
    slice.pic_order_cnt_lsb = poc;
    slice.cabac_init_idc = codec_.init_choice[static_cast<int>(slice.slice_type)];
    slice.qp = codec_.qp;
    slice.deblock = codec_.params.disable_deblocking == 0;
}

void Encoder::code_slice(BitWriter& bits, int poc) {
    SliceHeader& slice = codec_.slice;
    fill_slice_header(poc);
    codec_.begin_picture(poc);
    // The header states these sizes, so they are set before it is written.
    slice.num_ref_idx_active = {codec_.ref_lists[0].size(), codec_.ref_lists[1].size()};
    write_slice_header(bits, codec_.sps, codec_.pps, slice);
    // For an IDR picture this includes the units written before the slice.
    codec_.header_bits = 8 * static_cast<int64_t>(bits.bytes_written());
    codec_.picture_cost = 0;
    codec_.lambda = lambda_for_qp(slice.qp);

    const auto writer = make_macroblock_writer(codec_, bits);
    for (int index = 0; index < codec_.sps.mb_count(); ++index) {
        codec_.mb.load_context(codec_.recon(), index);
        codec_.mb_source = macroblock_planes(codec_.source, codec_.mb.x, codec_.mb.y);
        codec_.picture_cost += analyse_macroblock();
        encode_macroblock(codec_);
        finish_macroblock(codec_.mb);
        // Runs once the modes and levels are final, and before load_context moves on to the next
        // macroblock.
        writer->write_macroblock();
    }
    codec_.init_choice[static_cast<int>(slice.slice_type)] = writer->finish_slice();
}

Cost Encoder::analyse_macroblock() {
    if (codec_.slice.slice_type == SliceType::I) return analyse_intra(codec_);
    const Cost inter =
        codec_.slice.slice_type == SliceType::P ? analyse_p_macroblock(codec_) : analyse_b_macroblock(codec_);
    // Intra has to match or beat the inter cost; otherwise the inter choice stands.
    return codec_.has(kIntraInInter) ? analyse_intra(codec_, inter) : inter;
}

void Encoder::notify(void (Plugin::*phase)(EncoderInstance&)) {
    for (const auto& plugin : plugins_) (*plugin.*phase)(codec_);
}

}  // namespace PYM::Codec
