#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kelodicom/bitmap.h"

class DcmFileFormat;
class DcmTagKey;

namespace dcmSDK {

enum DcmPixelType : int32_t {
    DcmPixelType_8Bit = 0,   ///< The count is of bytes.
    DcmPixelType_16Bit = 1,  ///< The count is of 16-bit values, in the host's byte order.
    DcmPixelType_RGB = 2,    ///< The count is of three-byte pixels; from JPEG 2000 they are blue, green, red.
};

/// Reads one DICOM file at a time: uncompressed, deflated, JPEG, JPEG-LS or JPEG 2000, but not RLE.
///
/// Failure is an empty text, a null pointer or false. While any reader exists, DCMTK's JPEG and JPEG-LS
/// decoders are registered and its logging is off.
class KIT_API dcmReader {
public:
    dcmReader();
    dcmReader(const dcmReader&) = delete;
    dcmReader& operator=(const dcmReader&) = delete;
    virtual ~dcmReader();

    /// Loads a file and decodes its pixels; true when it has some. A file without a meta header is refused
    /// and the one before stays loaded. A file without usable pixels stays loaded, for its elements.
    bool setFile(const char* path);

    /// An element as text, from the top level or else from inside a sequence; "" when absent or empty.
    /// Strings come whole, with their backslashes, as do printable values of unknown VR; of US, SS, UL, SL,
    /// FL (five decimals) and OB the first value comes; other VRs, and the meta header, give "". All readers
    /// of a thread share the text: the next call overwrites it.
    const char* readDicomTagString(uint16_t group, uint16_t element);

    /// The same element's whole text, which a NUL does not end: NULs that only pad it, with nothing but NULs
    /// and spaces after them, are left out, and any other NUL stays in the text.
    std::string readDicomTagValue(uint16_t group, uint16_t element);

    /// The samples of all frames (JPEG 2000: of the first), or null. They are the reader's, valid until the
    /// next `setFile`.
    uint8_t* readDicomPixelPointer(DcmPixelType& kind, int& count);

    /// Parses an uncompressed 8-bit or 24-bit bitmap, without applying a palette; null when it is neither or
    /// is cut short. The caller frees `data` with array delete and the record with delete.
    static ClImage* readBmp(const uint8_t* data, int size);

private:
    struct Pixels {
        uint8_t* samples = nullptr;
        DcmPixelType kind = DcmPixelType_8Bit;
        std::size_t count = 0;
    };

    bool readDicomTagString(uint16_t group, uint16_t element, std::string& value, bool isWhole = false);
    int readNumber(const DcmTagKey& tag);

    Pixels findPixels();
    bool decompress();
    Pixels getPlainPixelData(int bitsAllocated);
    Pixels getCompressedPixelData(int bitsAllocated);

    std::unique_ptr<DcmFileFormat> m_file;
    std::vector<uint8_t> m_j2kBuffer;
    Pixels m_pixels;
};

}  // namespace dcmSDK
