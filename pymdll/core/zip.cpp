/*
 * Compresses and expands memory blocks with VTK's zlib compressor, between buffers that the caller
 * owns. Both functions return the number of bytes written, or 0 for a null buffer.
 */
#include <vtkNew.h>
#include <vtkZLibDataCompressor.h>

#include "pymdll/files.h"

uint32_t pymZip(const unsigned char* source, uint32_t sourceSize, unsigned char* destination,
                uint32_t destinationRoom) {
    if (!source || !destination) return 0;
    const vtkNew<vtkZLibDataCompressor> zlib;
    return static_cast<uint32_t>(zlib->Compress(source, sourceSize, destination, destinationRoom));
}

// `expectedSize` must be the exact original size, since the compressor reports any other result as
// a failure, with 0.
uint32_t pymUnzip(const unsigned char* source, uint32_t sourceSize, unsigned char* destination,
                  uint32_t expectedSize) {
    if (!source || !destination) return 0;
    const vtkNew<vtkZLibDataCompressor> zlib;
    return static_cast<uint32_t>(zlib->Uncompress(source, sourceSize, destination, expectedSize));
}
