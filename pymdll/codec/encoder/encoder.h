/// The encoder's picture loop.
#pragma once

#include <memory>
#include <vector>

#include "codec/encoder/bit_writer.h"
#include "codec/encoder/encoder_instance.h"

namespace PYM::Codec {

class Encoder {
public:
    /// The record has been through `accept_parameters`. Installs the plug-ins that it asks for.
    explicit Encoder(const EncoderParams& accepted);

    /// It is called after those already there.
    void add_plugin(std::unique_ptr<Plugin> plugin) { plugins_.push_back(std::move(plugin)); }

    /// Takes the next picture in display order and returns the stream's next bytes: none for a B picture,
    /// which is copied and held back until the reference after it is coded.
    std::vector<uint8_t> encode_picture(const Picture& picture);

    /// Returns the stream's last bytes, those of the pictures still held back.
    std::vector<uint8_t> close();

private:
    struct HeldPicture {
        std::vector<uint8_t> samples;
        int poc;
    };

    void hold(const Picture& picture, int poc);
    void code_held_pictures();
    void code_held_pictures_alone();
    void code_held_picture(const HeldPicture& held, SliceType type);
    void code_idr_picture(const Picture& picture, int poc);
    void code_picture(const Picture& picture, int poc, SliceType type, bool idr = false, BitWriter bits = {});
    void fill_slice_header(int poc);
    void code_slice(BitWriter& bits, int poc);
    Cost analyse_macroblock();
    void notify(void (Plugin::*phase)(EncoderInstance&));

    EncoderInstance codec_;
    std::vector<std::unique_ptr<Plugin>> plugins_;
    std::vector<HeldPicture> pending_b_;
    std::vector<uint8_t> output_;
    int gop_position_ = 0;
    int poc_counter_ = 0;
    int frame_num_ = 0;
    int idr_count_ = 0;
};

}  // namespace PYM::Codec
