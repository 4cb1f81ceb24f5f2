/// The toolkit's files and compressed buffers. Paths are UTF-8. A reader that fails leaves its record as it
/// was. Beyond what a function says, only memory that cannot be had throws (std::bad_alloc).
#pragma once

#include "keelbase/api.h"
#include "pymdll/records.h"

struct PymColorTriple {
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
};
static_assert(sizeof(PymColorTriple) == 12);

struct PymMeshFace {
    int32_t reserved = 0;
    int32_t* indices = nullptr;  ///< Three vertex numbers as the file has them; a text file counts from 1.
};
static_assert(sizeof(PymMeshFace) == 16);

/// A triangle mesh. The caller frees its three arrays, and each face's indices, with delete[].
struct PymMesh {
    float* vertices = nullptr;  ///< x, y, z for each vertex.
    uint64_t reserved1 = 0;
    double* normals = nullptr;  ///< x, y, z for each vertex; zero where the file has none.
    uint64_t reserved2 = 0;
    PymMeshFace* faces = nullptr;
};
static_assert(sizeof(PymMesh) == 40 && offsetof(PymMesh, normals) == 16 && offsetof(PymMesh, faces) == 32);

KIT_BEGIN_C

/// Reads a headerless volume of little-endian floats into new samples. It does not free the record's old
/// ones.
KIT_API bool pymReadRawDataFloat(const char* path, const int size[3], const double spacing[3],
                                 PymImage* image);

/// Writes one value a line, with eight decimals. Returns 0, or -1 on failure.
KIT_API int pymOutput(const char* path, const float* values, int count);

/// Writes `count` items of four bytes as they lie in memory. Returns 0, or -1 on failure.
KIT_API int pymOutputBinary(const char* path, const void* data, int count);

/// Compresses into a plain zlib stream and returns its size, or 0. A room of the source's size, plus a
/// thousandth of it rounded up, plus 12 always suffices.
KIT_API uint32_t pymZip(const unsigned char* source, uint32_t sourceSize, unsigned char* destination,
                        uint32_t destinationRoom);

/// Inflates a zlib stream. Returns `expectedSize`, or 0 when the stream is damaged or holds another size.
KIT_API uint32_t pymUnzip(const unsigned char* source, uint32_t sourceSize, unsigned char* destination,
                          uint32_t expectedSize);

/// Reads a colour table into `colors`, which has room for 256. Children 1, 3 and 5 of the root's first
/// element list the blue, green and red values; `count` is the length of the shortest, at most 256, and 0 on
/// failure.
KIT_API bool ReadXMLFile(const char* path, PymColorTriple* colors, int* count);

/// Reads an uncompressed BMP of 8 or 24 bits, more than 2 pixels each way, as 8-bit grey with the top row
/// first. False for a missing argument or another file; throws std::runtime_error when VTK fails to read a
/// file that passed those checks.
KIT_API bool pymReadBmpFile(const char* path, PymImage* image);

/// Write the first slice, limited to 0..255, as a 24-bit BMP; grey samples are read by their kind, and a kind
/// that has no name holds bytes. False, with nothing written, for a missing argument or an empty image (no
/// samples, or fewer than one column, row or slice). They throw std::runtime_error when the file cannot be
/// written.
KIT_API bool pymWriteBmpFile(const char* path, const PymImage* image);
KIT_API bool pymWriteBmpRGBFile(const char* path, const PymRGBImage* image);

/// Reads a mesh in the text or the binary layout, compressed or not. A flag is set when its low byte is 1.
///
/// Text has lines "v x y z", "vn x y z" and "f a b c", where an index may carry a suffix such as "//2".
/// Binary starts with seven int32, of which the fourth to sixth are the data's offset and the numbers of
/// vertices and faces; the data are float vertices, double normals and int32 indices. A compressed file
/// starts with the inflated and the compressed size (two lines, or two int32) and goes on with a zlib stream.
KIT_API void PYMMeshRead(const char* path, int compressed, int text, PymMesh* mesh);

/// Encodes one frame of RGB bytes as H.264 in a Matroska file, by running the `x264` on the search path.
/// The frame passes through a temporary file in `folder`. False when either step fails.
KIT_API bool pymImageConvertortoAvi(const char* rgb, const char* folder, int width, int height,
                                    const char* output);

KIT_END_C
