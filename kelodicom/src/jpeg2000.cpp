/*
 * Decodes one JPEG 2000 code-stream with OpenJPEG, either to grey samples at full precision or to
 * an 8-bit Windows bitmap. Both ways construct a `Decoder`, which reads the header, then check the
 * component sizes against what the caller allows, and only then decode the samples. Damaged input
 * shows as an empty component list or a failed `Decode`, and becomes an empty vector or -1.
 */
#include "src/jpeg2000.h"

#include <openjpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "src/bitmap_layout.h"

namespace dcmSDK {
namespace {

/// The start-of-code-stream marker, and the marker of the size segment that must follow it.
constexpr uint8_t kSignature[] = {0xFF, 0x4F, 0xFF, 0x51};
// Two markers (4 bytes), the segment's length and capabilities (4) and eight 32-bit sizes and
// offsets (32) come first.
constexpr std::size_t kComponentCountOffset = 40;

// A `unique_ptr` whose deleter type calls the C function `destroy`, so no deleter object has to be
// passed.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, decltype([](T* object) { destroy(object); })>;

/// One code-stream: its header is read at once, its samples on demand. OpenJPEG is silent by default.
class Decoder {
public:
    explicit Decoder(std::span<const uint8_t> bytes) : m_unread(bytes) {
        opj_dparameters_t parameters;
        opj_set_default_decoder_parameters(&parameters);
        if (!m_codec || !m_stream || !opj_setup_decoder(m_codec.get(), &parameters)) return;
        // OpenJPEG keeps the address of `m_unread`, so a `Decoder` must stay where it was
        // constructed, and the bytes must outlive it.
        opj_stream_set_user_data(m_stream.get(), &m_unread, nullptr);
        opj_stream_set_user_data_length(m_stream.get(), bytes.size());
        opj_stream_set_read_function(m_stream.get(), Read);
        opj_image_t* image = nullptr;
        const bool hasHeader = opj_read_header(m_stream.get(), m_codec.get(), &image);
        // Owned before the result is looked at, so that an image from a failed read would be freed
        // as well.
        m_image.reset(image);
        if (!hasHeader) m_image.reset();
    }

    /// None when the header cannot be read.
    std::span<const opj_image_comp_t> Components() const {
        return m_image ? std::span(m_image->comps, m_image->numcomps) : std::span<opj_image_comp_t>();
    }

    // Needs a header that was read, so callers check `Components()` first. It uses up the stream
    // and works once. A component left without samples counts as failure.
    bool Decode() {
        return opj_decode(m_codec.get(), m_stream.get(), m_image.get()) &&
               std::ranges::all_of(Components(), &opj_image_comp_t::data);
    }

private:
    static OPJ_SIZE_T Read(void* buffer, OPJ_SIZE_T wanted, void* source) {
        auto& unread = *static_cast<std::span<const uint8_t>*>(source);
        // OpenJPEG takes -1, not 0, for the end of the stream.
        if (unread.empty()) return static_cast<OPJ_SIZE_T>(-1);
        const std::size_t count = std::min(wanted, unread.size());
        std::memcpy(buffer, unread.data(), count);
        unread = unread.subspan(count);
        return count;
    }

    std::span<const uint8_t> m_unread;
    Owned<opj_codec_t, opj_destroy_codec> m_codec{opj_create_decompress(OPJ_CODEC_J2K)};
    Owned<opj_stream_t, opj_stream_destroy> m_stream{opj_stream_default_create(OPJ_TRUE)};
    Owned<opj_image_t, opj_image_destroy> m_image;
};

/// The top eight bits, rounded; signed samples are centred on 128.
uint8_t ToEightBits(const opj_image_comp_t& component, std::size_t index) {
    const int precision = static_cast<int>(component.prec);
    // Of 12 bits, 4095 becomes 2047, rounds to 128 and is clamped from 256 to 255; 7 gives 0 and 8
    // gives 1.
    const int64_t centered = component.data[index] - (component.sgnd ? 0 : int64_t{1} << (precision - 1));
    if (precision <= 8) {
        // Of 4 bits, the step is 16: 15 becomes 7 * 16 + 128 = 240, the highest value.
        const int step = 1 << (8 - precision);
        return static_cast<uint8_t>(std::clamp<int64_t>(centered * step + 128, 0, 256 - step));
    }
    const int64_t rounded = (centered + (int64_t{1} << (precision - 9))) >> (precision - 8);
    return static_cast<uint8_t>(std::clamp<int64_t>(rounded + 128, 0, 255));
}

// Equal sizes let one sample index serve all three; precision may differ, as `ToEightBits` scales
// each component by its own.
bool IsColor(std::span<const opj_image_comp_t> components) {
    return components.size() >= 3 && std::ranges::all_of(components.first(3), [&](const auto& other) {
               return other.w == components[0].w && other.h == components[0].h &&
                      other.sgnd == components[0].sgnd;
           });
}

void WriteBitmapHeaders(const BitmapLayout& layout, uint8_t* bitmap) {
    const ClBitMapFileHeader file{.fileSize = uint32_t(layout.FileSize()),
                                  .pixelOffset = uint32_t(layout.PixelOffset())};
    const ClBitMapInfoHeader info{.headerSize = sizeof info,
                                  .width = int32_t(layout.width),
                                  .height = int32_t(layout.height),
                                  .planes = 1,
                                  .bitsPerPixel = uint16_t(8 * layout.channels)};
    std::memcpy(bitmap, "BM", BitmapLayout::kFileHeaderOffset);
    std::memcpy(bitmap + BitmapLayout::kFileHeaderOffset, &file, sizeof file);
    std::memcpy(bitmap + BitmapLayout::kInfoHeaderOffset, &info, sizeof info);
    for (std::size_t n = 0; layout.channels == 1 && n < BitmapLayout::kPaletteEntries; ++n) {
        const ClRgbQuad grey{uint8_t(n), uint8_t(n), uint8_t(n), 0};
        std::memcpy(bitmap + BitmapLayout::kPaletteOffset + n * sizeof grey, &grey, sizeof grey);
    }
}

}  // namespace

bool StartsCodeStream(std::span<const uint8_t> bytes) {
    // Ranges of different length are unequal, so fewer than four bytes give false.
    return std::ranges::equal(bytes.first(std::min(bytes.size(), sizeof kSignature)), kSignature);
}

int CountComponents(std::span<const uint8_t> codeStream) {
    if (!StartsCodeStream(codeStream) || codeStream.size() < kComponentCountOffset + 2) return 0;
    return codeStream[kComponentCountOffset] << 8 | codeStream[kComponentCountOffset + 1];
}

std::vector<uint8_t> DecodeGreyFrame(std::span<const uint8_t> codeStream, const GreyFormat& format) {
    Decoder decoder(codeStream);
    if (decoder.Components().empty()) return {};
    const opj_image_comp_t& grey = decoder.Components()[0];
    const int precision = static_cast<int>(grey.prec);
    // Compared as 64-bit values, since OpenJPEG's sizes are unsigned. The header is checked before
    // `Decode` spends time and memory on samples.
    if (int64_t{grey.w} != format.columns || int64_t{grey.h} != format.rows ||
        precision > format.bitsAllocated || !decoder.Decode()) {
        return {};
    }

    // Some encoders pass signed samples off as unsigned ones of the same width: their top bit is the sign.
    const int32_t signBit = !grey.sgnd && precision == format.signedBits ? 1 << (precision - 1) : 0;
    const std::size_t count = std::size_t{grey.w} * grey.h;
    const std::size_t sampleSize = format.bitsAllocated / 8;
    std::vector<uint8_t> samples(count * sampleSize);
    for (std::size_t n = 0; n < count; ++n) {
        // With 13 bits the sign bit is 4096: 6192 ^ 4096 = 2096, minus 4096 is -2000, while 4095
        // stays 4095. A zero `signBit` changes nothing.
        const int32_t value = (grey.data[n] ^ signBit) - signBit;
        samples[n * sampleSize] = static_cast<uint8_t>(value);
        if (sampleSize == 2) samples[n * 2 + 1] = static_cast<uint8_t>(value >> 8);
    }
    return samples;
}

int decodeJ2kFrame(const uint8_t* source, int length, uint8_t* destination, int capacity) {
    if (length < 1 || capacity < 1) return -1;
    Decoder decoder({source, std::size_t(length)});
    const auto components = decoder.Components();
    if (components.empty()) return -1;
    const BitmapLayout layout{components[0].w, components[0].h, IsColor(components) ? 3u : 1u};
    // Checked before the first write, so a failure leaves `destination` untouched.
    if (layout.FileSize() > std::size_t(capacity) || !decoder.Decode()) return -1;

    // Clears the row padding, which the loop skips.
    std::memset(destination, 0, layout.FileSize());
    WriteBitmapHeaders(layout, destination);
    for (std::size_t y = 0; y < layout.height; ++y) {
        uint8_t* out = destination + layout.RowOffset(y);
        for (std::size_t x = 0; x < layout.width; ++x) {
            // Bitmaps store blue first, hence the last component first.
            for (std::size_t c = layout.channels; c-- > 0;)
                *out++ = ToEightBits(components[c], y * layout.width + x);
        }
    }
    return static_cast<int>(layout.FileSize());
}

}  // namespace dcmSDK
