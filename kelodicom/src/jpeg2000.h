/// Decoding of raw JPEG 2000 code-streams, as DICOM encapsulates them; JP2 boxes are not read.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace dcmSDK {

bool StartsCodeStream(std::span<const uint8_t> bytes);

/// 0 when the bytes are no code-stream.
int CountComponents(std::span<const uint8_t> codeStream);

/// What the DICOM header says of a grey frame.
struct GreyFormat {
    int columns;
    int rows;
    int bitsAllocated;  ///< 8 or 16.
    int signedBits;     ///< Bits Stored when the samples are signed, else 0.
};

/// The samples of the first component at full precision, `bitsAllocated` each. Empty when the code-stream is
/// damaged or does not fit `format`.
std::vector<uint8_t> DecodeGreyFrame(std::span<const uint8_t> codeStream, const GreyFormat& format);

/// Writes the frame, reduced to 8 bits, as a Windows bitmap: 24-bit when its first three components are alike
/// in size and sign, else 8-bit from the first. Returns the bytes written, or -1 on failure, which includes a
/// bitmap larger than `capacity`.
int decodeJ2kFrame(const uint8_t* source, int length, uint8_t* destination, int capacity);

}  // namespace dcmSDK
