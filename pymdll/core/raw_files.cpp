/*
 * Reads a raw file of floats into an image record, and writes values to files as text or plain
 * bytes. The reader fills the caller's record only after the whole read has succeeded, so a
 * failure leaves it as it was. The writers refuse a negative count, but pass a count of 0 on as
 * empty content.
 */
#include <filesystem>
#include <fstream>

#include "core/file_bytes.h"
#include "core/samples.h"
#include "keelbase/number_text.h"
#include "keelbase/vec3.h"
#include "pymdll/files.h"

using namespace PYM;

namespace {

constexpr int kWritten = 0;
constexpr int kNotWritten = -1;

}  // namespace

bool pymReadRawDataFloat(const char* path, const int size[3], const double spacing[3], PymImage* image) try {
    if (!path || !size || !spacing || !image) return false;
    PymImage grid{.width = size[0], .height = size[1], .depth = size[2]};
    KELOLUMAREX::Vec3::From(spacing).CopyTo(grid.spacing);
    const size_t count = SampleCount(grid);
    std::error_code error;
    // A failed size query returns the largest value, which passes the comparison, hence the test
    // of `error`. A longer file is accepted and its surplus ignored.
    if (count == 0 || std::filesystem::file_size(path, error) / sizeof(float) < count || error) return false;

    auto samples = NewSamples<float>(count);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(samples.get()),
                   static_cast<std::streamsize>(count * sizeof(float))))
        return false;
    GiveSamples(*image, std::move(samples));
    CopyGrid(grid, *image);
    return true;
} catch (const std::bad_alloc&) {
    // Also reached for a negative size, which SampleCount throws on.
    return false;
}

int pymOutput(const char* path, const float* values, int count) {
    if (count < 0 || (!values && count > 0)) return kNotWritten;
    std::string text;
    for (const float value : std::span(values, count)) text += KELOLUMAREX::FormatFixed(value, 8) + '\n';
    return WriteFileBytes(path, text) ? kWritten : kNotWritten;
}

int pymOutputBinary(const char* path, const void* data, int count) {
    if (count < 0 || (!data && count > 0)) return kNotWritten;
    return WriteFileBytes(path, {static_cast<const char*>(data), size_t{4} * count}) ? kWritten : kNotWritten;
}
