/*
 * Turns the pixel element of a loaded file into a pointer, a kind and a count. JPEG 2000 frames
 * are joined from their fragments and decoded into `m_j2kBuffer`; other compressed data is first
 * decompressed by DCMTK inside the dataset, then read from there like plain data. Either way the
 * reader keeps the memory, so the pointer handed out holds no longer than the reader's current
 * file.
 */
#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcpixel.h>
#include <dcmtk/dcmdata/dcpixseq.h>
#include <dcmtk/dcmdata/dcpxitem.h>

#include <climits>

#include "kelodicom/dcm_reader.h"
#include "src/jpeg2000.h"

namespace dcmSDK {
namespace {

/// A few compressed bytes can claim any size, and the decoders allocate what is claimed.
constexpr double kMaxDecodedBytes = 1 << 30;

/// Room in the colour buffer for the bitmap's headers and row padding.
constexpr int kBitmapSlack = 102'400;

bool IsJpeg2000(E_TransferSyntax syntax) {
    return syntax == EXS_JPEG2000LosslessOnly || syntax == EXS_JPEG2000;
}

// Asks for the representation the file was read with. Null when the pixel element is missing or
// not encapsulated.
DcmPixelSequence* FindFragments(DcmDataset& dataset) {
    DcmElement* element = nullptr;
    dataset.findAndGetElement(DCM_PixelData, element);
    auto* pixelData = dynamic_cast<DcmPixelData*>(element);
    if (!pixelData) return nullptr;
    E_TransferSyntax syntax = EXS_Unknown;
    const DcmRepresentationParameter* parameter = nullptr;
    pixelData->getOriginalRepresentationKey(syntax, parameter);
    DcmPixelSequence* fragments = nullptr;
    return pixelData->getEncapsulatedRepresentation(syntax, parameter, fragments).good() ? fragments
                                                                                         : nullptr;
}

/// The fragments up to the one that starts the next code-stream. Item 0, the offset table, is often empty.
std::vector<uint8_t> JoinFirstFrame(DcmDataset& dataset) {
    DcmPixelSequence* fragments = FindFragments(dataset);
    std::vector<uint8_t> frame;
    for (unsigned long n = 1; fragments && n < fragments->card(); ++n) {
        DcmPixelItem* item = nullptr;
        Uint8* bytes = nullptr;
        if (fragments->getItem(item, n).bad() || item->getUint8Array(bytes).bad() || !bytes) continue;
        // The first fragment starts a code-stream too, so the test waits until `frame` holds
        // something.
        if (!frame.empty() && StartsCodeStream({bytes, item->getLength()})) break;
        frame.insert(frame.end(), bytes, bytes + item->getLength());
    }
    return frame;
}

}  // namespace

uint8_t* dcmReader::readDicomPixelPointer(DcmPixelType& kind, int& count) {
    kind = m_pixels.kind;
    count = static_cast<int>(m_pixels.count);
    return m_pixels.samples;
}

dcmReader::Pixels dcmReader::findPixels() {
    const int bits = readNumber(DCM_BitsAllocated);
    if (bits != 8 && bits != 16) return {};
    const E_TransferSyntax syntax = m_file->getDataset()->getOriginalXfer();
    Pixels pixels;
    if (IsJpeg2000(syntax)) {
        pixels = getCompressedPixelData(bits);
    } else if (!DcmXfer(syntax).isEncapsulated() || decompress()) {
        pixels = getPlainPixelData(bits);
    }
    // `readDicomPixelPointer` narrows the count to `int`, hence the upper bound. A null or empty
    // result of either path becomes an empty `Pixels` here.
    return pixels.samples && pixels.count > 0 && pixels.count <= INT_MAX ? pixels : Pixels{};
}

bool dcmReader::decompress() {
    // Multiplied as doubles, since the product can exceed an `int`: 65535 x 65535 samples of 16
    // bits make about 8.6e9 bytes and are refused. An absent frame number counts as one, while
    // another absent factor makes the product zero.
    const double bytes = 1.0 * readNumber(DCM_Rows) * readNumber(DCM_Columns) *
                         readNumber(DCM_SamplesPerPixel) * std::max(readNumber(DCM_NumberOfFrames), 1) *
                         readNumber(DCM_BitsAllocated) / 8;
    if (bytes <= 0 || bytes > kMaxDecodedBytes) return false;
    DcmDataset& dataset = *m_file->getDataset();
    dataset.chooseRepresentation(EXS_LittleEndianExplicit, nullptr);
    // Judges the conversion by its outcome: whether the dataset now has an uncompressed form to
    // write.
    return dataset.canWriteXfer(EXS_LittleEndianExplicit, EXS_Unknown);
}

dcmReader::Pixels dcmReader::getPlainPixelData(int bitsAllocated) {
    DcmElement* element = nullptr;
    if (m_file->getDataset()->findAndGetElement(DCM_PixelData, element).bad()) return {};
    if (bitsAllocated == 16) {
        Uint16* words = nullptr;
        if (element->getUint16Array(words).bad()) return {};
        return {reinterpret_cast<uint8_t*>(words), DcmPixelType_16Bit, element->getLength() / 2};
    }
    Uint8* bytes = nullptr;
    if (element->getUint8Array(bytes).bad()) return {};
    OFString photometric;
    m_file->getDataset()->findAndGetOFString(DCM_PhotometricInterpretation, photometric);
    if (readNumber(DCM_SamplesPerPixel) == 3 && photometric == "RGB") {
        // Counts pixels, not samples: 6 bytes give 2.
        return {bytes, DcmPixelType_RGB, element->getLength() / 3};
    }
    return {bytes, DcmPixelType_8Bit, element->getLength()};
}

dcmReader::Pixels dcmReader::getCompressedPixelData(int bitsAllocated) {
    const GreyFormat format{
        .columns = readNumber(DCM_Columns),
        .rows = readNumber(DCM_Rows),
        .bitsAllocated = bitsAllocated,
        .signedBits = readNumber(DCM_PixelRepresentation) ? readNumber(DCM_BitsStored) : 0};
    // Also keeps `pixelCount * 3 + kBitmapSlack` within an `int`: at most 2^30 + 102400.
    if (format.columns < 1 || format.rows < 1 || 3.0 * format.columns * format.rows > kMaxDecodedBytes)
        return {};
    const int pixelCount = format.columns * format.rows;
    const std::vector<uint8_t> frame = JoinFirstFrame(*m_file->getDataset());

    // Grey keeps its full precision. Other counts, 0 included, go through the 8-bit bitmap, where
    // a -1 from `decodeJ2kFrame` makes `readBmp` return null.
    if (CountComponents(frame) == 1) {
        m_j2kBuffer = DecodeGreyFrame(frame, format);
        const DcmPixelType kind = bitsAllocated == 16 ? DcmPixelType_16Bit : DcmPixelType_8Bit;
        return {m_j2kBuffer.data(), kind, m_j2kBuffer.size() / (bitsAllocated / 8)};
    }

    const int capacity = pixelCount * 3 + kBitmapSlack;
    const auto bitmap = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    const int size = decodeJ2kFrame(frame.data(), static_cast<int>(frame.size()), bitmap.get(), capacity);
    const std::unique_ptr<ClImage> image(readBmp(bitmap.get(), size));
    // Image and samples are separate allocations, so each needs its own owner.
    const std::unique_ptr<uint8_t[]> data(image ? image->data : nullptr);
    if (!image || image->channels != 3) return {};
    m_j2kBuffer.assign(image->data, image->data + image->width * image->height * 3);
    return {m_j2kBuffer.data(), DcmPixelType_RGB, m_j2kBuffer.size() / 3};
}

}  // namespace dcmSDK
