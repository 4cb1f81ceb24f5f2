/*
 * Manages the picture buffers and reference lists around the coding of one picture. begin_picture
 * needs the parameter sets and slice header in place, and finish_reference ends a picture that
 * later ones may refer to. Buffers are allocated on first use and then recycled.
 */
#include "codec/common/codec_instance.h"

#include "codec/common/deblocking.h"

namespace PYM::Codec {
namespace {

int chroma_qp(int index) {
    constexpr int kFirstReduced = 30;
    constexpr std::array<uint8_t, kMaxQp + 1 - kFirstReduced> kReduced{
        29, 30, 31, 32, 32, 33, 34, 34, 35, 35, 36, 36, 37, 37, 37, 38, 38, 38, 39, 39, 39, 39};
    index = std::clamp(index, 0, kMaxQp);
    return index < kFirstReduced ? index : kReduced[index - kFirstReduced];
}

}  // namespace

void CodecInstance::begin_picture(int64_t poc, int searched) {
    if (!frames_.front()) frames_.front() = std::make_unique<FrameBuffer>(sps.mb_width, sps.mb_height);
    recon().poc = poc;
    qp_chroma = chroma_qp(slice.qp + pps.chroma_qp_index_offset);
    reference_count_ = slice.idr ? 0 : std::min(reference_count_, sps.num_ref_frames);

    build_lists(searched);
}

void CodecInstance::build_lists(int searched) {
    ref_lists = {};
    for (int slot = 1; slot <= std::min(reference_count_, searched); ++slot) {
        const FrameBuffer* reference = frames_[slot].get();
        // The comparison is the list index: only a B slice can put a reference in list 1. Each
        // list keeps the most recent first.
        ref_lists[slice.slice_type == SliceType::B && reference->poc >= recon().poc].push_back(reference);
    }
}

void CodecInstance::filter_picture() {
    if (slice.deblock) deblock_picture(recon(), slice.qp, qp_chroma);
}

void CodecInstance::finish_reference() {
    filter_picture();
    recon().prepare_as_reference(interpolation);
    reference_count_ = std::min(reference_count_ + 1, sps.num_ref_frames);
    const auto recycled = frames_.begin() + reference_count_;
    // Brings the slot after the kept references to the front and moves the others back by one.
    // With three references allowed and held, slot 3, the oldest, becomes the next picture's
    // buffer.
    std::rotate(frames_.begin(), recycled, recycled + 1);
}

}  // namespace PYM::Codec
