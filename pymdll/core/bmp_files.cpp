/*
 * Reads BMP files into 8-bit luminance images and writes one-channel or RGB images as BMP. Reading
 * checks the raw header against the file size before VTK decodes anything, then reduces VTK's RGB
 * pixels to one byte each. Writing converts samples to bytes and hands them to VTK. Both
 * directions reverse the row order through the same helper, and unusable input returns false while
 * exceptions surface as runtime_error.
 */
#include <vtkBMPReader.h>
#include <vtkBMPWriter.h>
#include <vtkErrorCode.h>
#include <vtkNew.h>

#include <cstdlib>
#include <stdexcept>

#include "core/file_bytes.h"
#include "core/samples.h"
#include "core/vtk_image.h"
#include "pymdll/files.h"

using namespace PYM;

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr int kSmallestSide = 3;

struct BmpHeader {
    uint32_t pixelOffset;
    int64_t width;
    int64_t height;  ///< Negative when the top row comes first.
    uint16_t bits;
    uint32_t compression;
};

std::optional<BmpHeader> ReadHeader(std::string_view file) {
    if (file.size() < kFileHeaderSize + kCoreHeaderSize || !file.starts_with("BM")) return {};
    const auto offset = NumberAt<uint32_t>(file, 10), size = NumberAt<uint32_t>(file, kFileHeaderSize);
    // Together the two bounds prove that the whole header lies in the file. With a header size of
    // 40 the offset must be at least 54, so the fields read below, which end at byte 34, exist.
    if (offset < kFileHeaderSize + size || offset > file.size()) return {};
    // The 12-byte header has 16-bit sides and no compression field, so zero is filled in for plain
    // rows.
    if (size == kCoreHeaderSize)
        return BmpHeader{offset, NumberAt<int16_t>(file, 18), NumberAt<int16_t>(file, 20),
                         NumberAt<uint16_t>(file, 24), 0};
    if (size == kInfoHeaderSize)
        return BmpHeader{offset, NumberAt<int32_t>(file, 18), NumberAt<int32_t>(file, 22),
                         NumberAt<uint16_t>(file, 28), NumberAt<uint32_t>(file, 30)};
    return {};
}

/// VTK believes any header: it reads on past the end of a file, and takes compressed rows for plain ones.
bool IsReadableBmp(const char* path) {
    const std::optional<std::string> file = ReadFileBytes(path);
    const std::optional<BmpHeader> header = file ? ReadHeader(*file) : std::nullopt;
    if (!header || (header->bits != 8 && header->bits != 24) || header->compression != 0) return false;
    const int64_t rows = std::abs(header->height);
    if (header->width < kSmallestSide || rows < kSmallestSide) return false;
    // Each row is padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes, stored as
    // 16.
    const int64_t rowSize = (header->width * header->bits / 8 + 3) / 4 * 4;
    // Dividing the remaining bytes by the row size, instead of multiplying it by the rows, keeps
    // huge header values from overflowing. The minimum width above rules out a zero divisor.
    return (std::ssize(*file) - header->pixelOffset) / rowSize >= rows;
}

/// Converts each pixel of `in`, which is `channels` samples wide, to one byte. VTK has the bottom row first
/// and the toolkit the top row, so the rows are reversed on the way.
template <class T, class ToByte>
std::unique_ptr<uint8_t[]> FlipToBytes(const T* in, size_t width, size_t height, int channels,
                                       ToByte toByte) {
    auto bytes = NewSamples<uint8_t>(width * height);
    // The input runs forward while the target row counts down, so the first of three rows lands in
    // row 2. Testing before decrementing lets the unsigned counter include row 0 and then stop.
    for (size_t row = height; row-- > 0;)
        for (size_t column = 0; column < width; ++column, in += channels)
            bytes[row * width + column] = toByte(in);
    return bytes;
}

// The weights add up to 1000, so white stays 255; pure red gives 76 because the division
// truncates.
uint8_t Luminance(const uint8_t* rgb) {
    return static_cast<uint8_t>((299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2]) / 1000);
}

template <class T>
void WriteBmp(const char* path, const T* samples, int width, int height, int components) {
    try {
        // Interleaved channels are treated as extra columns: an RGB row of 4 pixels is copied as
        // 12 single samples, which keeps the channel order within each pixel.
        const auto bytes = FlipToBytes(samples, SampleCount(width, components, 1), height, 1,
                                       [](const T* sample) { return ToSample<uint8_t>(*sample); });
        const vtkNew<vtkBMPWriter> writer;
        // VTK gets a raw pointer, so `bytes` must stay alive until the write has finished.
        writer->SetInputData(
            BorrowAsVtkImage({.data = bytes.get(), .width = width, .height = height}, components));
        writer->SetFileName(path);
        writer->Write();
        if (writer->GetErrorCode() == vtkErrorCode::NoError) return;
    } catch (const std::exception&) {
        // Reported below, like the failures that VTK does not throw.
    }
    throw std::runtime_error("failed to call pymWriteBmpFile function.");
}

}  // namespace

bool pymReadBmpFile(const char* path, PymImage* image) try {
    if (!image || !IsReadableBmp(path)) return false;
    // The reader looks 8-bit pixels up in their palette, so every picture arrives as RGB.
    const vtkNew<vtkBMPReader> reader;
    reader->SetFileName(path);
    reader->Update();
    vtkImageData* picture = reader->GetOutput();
    const PymImage grid{.width = picture->GetDimensions()[0], .height = picture->GetDimensions()[1]};
    const auto* pixels = static_cast<const uint8_t*>(picture->GetScalarPointer());
    if (reader->GetErrorCode() != vtkErrorCode::NoError || !pixels ||
        picture->GetNumberOfScalarComponents() != 3)
        return false;

    // The new samples are complete before the image is touched, so a failure up to that point
    // leaves the caller's image as it was.
    ReplaceSamples(*image, FlipToBytes(pixels, grid.width, grid.height, 3, Luminance));
    CopyGrid(grid, *image);
    return true;
} catch (const std::exception&) {
    throw std::runtime_error("failed to call pymReadBmpFile function.");
}

// False means unusable arguments, whereas a failed write throws. The depth is not passed on, so
// just the first width x height samples are written.
bool pymWriteBmpFile(const char* path, const PymImage* image) {
    if (!path || !HasSamples(image)) return false;
    VisitKind(image->kind, [&]<class T>(T) {
        WriteBmp(path, static_cast<const T*>(image->data), image->width, image->height, 1);
    });
    return true;
}

bool pymWriteBmpRGBFile(const char* path, const PymRGBImage* image) {
    if (!path || !HasSamples(image)) return false;
    WriteBmp(path, image->data, image->width, image->height, 3);
    return true;
}
