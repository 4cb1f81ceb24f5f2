/*
 * Drives the decoding of a stream: units are split off, parameter sets are stored, and each slice
 * is decoded as one whole picture and handed to the sink. Decoder keeps the parameter sets, the
 * references and the current picture in codec_, so a slice depends on what earlier units left
 * there. B pictures go out at once, while a reference is held back until the next reference, a new
 * sequence or the end, which turns stream order into display order.
 */
#include "codec/decoder/decoder.h"

#include <utility>

#include "codec/common/transform.h"
#include "codec/decoder/header_parser.h"
#include "codec/decoder/macroblock_parser.h"
#include "codec/decoder/nal_reader.h"
#include "codec/decoder/reconstruction.h"

namespace PYM::Codec {
namespace {

class Decoder {
public:
    explicit Decoder(FrameSink& sink) : sink_(sink) { codec_.foreign_stream = true; }

    void decode_unit(std::span<const uint8_t> unit);

    /// The latest reference is shown after the B pictures that follow it in the stream, so it waits until
    /// something else comes.
    void write_waiting_reference() {
        // The flag is cleared before the call, so if the sink throws, the handler in decode_stream
        // does not send the same picture again.
        if (std::exchange(reference_waiting_, false)) sink_.write_frame(codec_.latest_reference());
    }

    bool has_decoded_a_picture() const { return has_picture_; }

private:
    void start_sequence(const SequenceParameterSet& sps);
    void decode_slice(BitReader& bits, bool idr, bool is_reference);
    void refuse_departures() const;
    void decode_macroblocks(BitReader& bits);
    int64_t picture_order_count() const;

    FrameSink& sink_;
    CodecInstance codec_;
    bool has_sps_ = false;
    bool has_pps_ = false;
    bool has_picture_ = false;
    bool reference_waiting_ = false;
};

void Decoder::decode_unit(std::span<const uint8_t> unit) {
    BitReader bits(unit);
    bits.skip(1);  // forbidden_zero_bit
    const bool is_reference = bits.get_bits(2) != 0;
    switch (static_cast<NalUnitType>(bits.get_bits(5))) {
    case NalUnitType::Slice: return decode_slice(bits, false, is_reference);
    case NalUnitType::IdrSlice: return decode_slice(bits, true, is_reference);
    case NalUnitType::DataPartitionA:
    case NalUnitType::DataPartitionB:
    case NalUnitType::DataPartitionC: fail("data partitioning");
    case NalUnitType::SequenceParameterSet: return start_sequence(parse_sps(bits));
    case NalUnitType::PictureParameterSet:
        codec_.pps = parse_pps(bits);
        has_pps_ = true;
        return;
    case NalUnitType::Private:
        // Streams count as foreign until this unit arrives; slices after it are no longer put
        // through refuse_departures.
        codec_.foreign_stream = false;
        codec_.interpolation = parse_private_unit(bits) ? Interpolation::Fast : Interpolation::Standard;
        return sink_.interpolation_chosen(codec_.interpolation);
    default: return;  // No other unit changes a picture.
    }
}

void Decoder::start_sequence(const SequenceParameterSet& sps) {
    // A repeated set of the same size is accepted, which keeps the promise that the sink sees one
    // size.
    require(!has_sps_ || (sps.mb_width == codec_.sps.mb_width && sps.mb_height == codec_.sps.mb_height),
            "the picture size changes");
    // The held picture belongs to the old sequence and must go out before the sink hears of the
    // new one.
    write_waiting_reference();
    codec_.sps = sps;
    has_sps_ = true;
    sink_.sequence_started(sps);
}

void Decoder::decode_slice(BitReader& bits, bool idr, bool is_reference) {
    require(has_sps_ && has_pps_, "slice before its parameter sets");
    // The header is stored before picture_order_count() runs, because that reads it from codec_. A
    // header that fails to parse throws before it replaces the old one.
    const SliceHeader& slice = codec_.slice =
        parse_slice_header(bits, codec_.sps, codec_.pps, idr, is_reference);
    // For the pictures I, P, B, the P sends out I, the B goes out directly, and the end of the
    // stream sends P, so they are shown as I, B, P.
    if (is_reference) write_waiting_reference();
    // The count is computed before begin_picture is entered, while the latest reference is still
    // the preceding one.
    codec_.begin_picture(picture_order_count(), slice.num_ref_idx_active[0] + slice.num_ref_idx_active[1]);
    // An inter slice at the start of a stream has nothing to predict from and stops here.
    for (int list = 0; list < slice.list_count(); ++list) {
        require(codec_.ref_lists[list].size() > 0, "slice without the references it needs");
    }
    if (codec_.foreign_stream) refuse_departures();

    decode_macroblocks(bits);
    has_picture_ = true;
    if (is_reference) {
        codec_.finish_reference();
        reference_waiting_ = true;
    } else {
        // Filtering waits for the whole picture, since intra prediction needs the unfiltered
        // samples of its neighbours.
        codec_.filter_picture();
        sink_.write_frame(codec_.recon());
    }
}

void Decoder::decode_macroblocks(BitReader& bits) {
    // The parser's constructor takes up reading where the slice header ended, so it must be made
    // after the header is parsed.
    const auto parser =
        (codec_.pps.entropy_coding_mode_flag ? make_cabac_parser : make_cavlc_parser)(codec_, bits);
    // Each macroblock is rebuilt before the next is parsed, because load_context draws on the
    // picture so far.
    for (int index = 0; index < codec_.sps.mb_count(); ++index) {
        codec_.mb.load_context(codec_.recon(), index);
        parser->parse_macroblock();
        reconstruct_macroblock(codec_);
    }
}

/// Where our streams depart from the standard, another encoder's would not decode as their encoder meant.
void Decoder::refuse_departures() const {
    require(scales_chroma_dc_as_standard(codec_.qp_chroma), "chroma quantiser 1 or 2");
    require(codec_.slice.disable_deblocking_filter_idc <= 1, "loop filter within slices only");
}

/// Of all counts with the slice's low bits, the one nearest to the latest reference's (H.264 clause 8.2.1.1).
int64_t Decoder::picture_order_count() const {
    // Counting starts again from 0 at an IDR picture, and there is no reference to ask before the
    // first picture.
    const int64_t previous = has_picture_ && !codec_.slice.idr ? codec_.latest_reference().poc : 0;
    if (codec_.sps.pic_order_cnt_type == kPocFromDecodingOrder) return codec_.slice.idr ? 0 : previous + 2;
    const int64_t period = int64_t{1} << codec_.sps.log2_max_pic_order_cnt_lsb;
    // The mask gives the distance forward within one period, and more than half a period means a
    // step back. With a period of 16 and a previous count of 14, low bits of 2 are 4 ahead, so 18;
    // after 18, low bits of 0 are 14 ahead, taken as -2, so 16.
    const int64_t ahead = (codec_.slice.pic_order_cnt_lsb - previous) & (period - 1);
    return previous + (ahead > period / 2 ? ahead - period : ahead);
}

}  // namespace

void decode_stream(std::span<const uint8_t> stream, FrameSink& sink) {
    Decoder decoder(sink);
    try {
        NalReader reader(stream);
        // An empty unit marks the end of the stream.
        for (auto unit = reader.next_unit(); !unit.empty(); unit = reader.next_unit())
            decoder.decode_unit(unit);
    } catch (...) {
        // The held reference was complete before the fault, so the sink still gets it before the
        // error goes on.
        decoder.write_waiting_reference();
        throw;
    }
    decoder.write_waiting_reference();
    require(decoder.has_decoded_a_picture(), "no picture");
}

}  // namespace PYM::Codec
