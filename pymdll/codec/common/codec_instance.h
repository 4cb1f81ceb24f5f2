/// The state that the encoder and the decoder keep alike, so that both form the same pictures.
#pragma once

#include <memory>
#include <vector>

#include "codec/common/headers.h"
#include "codec/common/macroblock_context.h"

namespace PYM::Codec {

using ReferenceList = SmallList<const FrameBuffer*, kMaxReferenceFrames>;

class CodecInstance {
public:
    /// Starts the picture that `slice` describes: takes a buffer for it and builds its reference lists from
    /// the `searched` most recent references. An IDR picture first drops them all.
    void begin_picture(int64_t poc, int searched = kMaxReferenceFrames);

    /// The picture being coded.
    FrameBuffer& recon() { return *frames_.front(); }

    /// Runs the loop filter over the picture being coded, if its slice asks for it.
    void filter_picture();

    /// Makes the I or P picture just coded the most recent reference, dropping the oldest one if need be.
    void finish_reference();

    /// The most recent reference. There must be one.
    const FrameBuffer& latest_reference() const { return *frames_[1]; }

    SequenceParameterSet sps;
    PictureParameterSet pps;
    SliceHeader slice;
    int qp_chroma = 0;
    Interpolation interpolation = Interpolation::Standard;
    /// Set by the decoder for a stream without our private unit: it is read as the standard has it, and
    /// refused where our streams depart from the standard.
    bool foreign_stream = false;
    /// List 0 holds the references before the picture in display order, list 1 those after a B picture.
    std::array<ReferenceList, 2> ref_lists;
    MacroblockContext mb;

private:
    void build_lists(int searched);

    /// Slot 0 is the picture being coded, then come the references, most recent first. Filled as needed.
    std::array<std::unique_ptr<FrameBuffer>, kMaxReferenceFrames + 1> frames_;
    int reference_count_ = 0;
};

}  // namespace PYM::Codec
