/// Making, copying, converting, reslicing and measuring images.
///
/// A function that fills a destination record gives it the source's size and spacing, and keeps its matrix.
/// It reuses the destination's samples when their size and kind fit, and replaces them otherwise; the
/// destination may be a source. A missing record or missing samples change nothing. Samples are read and
/// written by the record's kind, and a kind that has no name holds bytes. A size that is negative or cannot
/// be allocated throws std::bad_alloc, and nothing else is thrown.
#pragma once

#include "keelbase/api.h"
#include "pymdll/records.h"

enum PymInterpolation : int32_t {
    PymInterpolation_Linear = 0,
    PymInterpolation_Cubic = 1,
};

/// What pymReslice is to make, and its result.
struct PymResliceInfo {
    /// The caller sets the size and spacing; pymReslice replaces the samples and sets the kind.
    PymImage image;
    /// Row after row; maps (column, row, slice) times the image's spacing to the input's volume millimetres.
    double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    int32_t interpolation = PymInterpolation_Linear;
    int16_t fillValue = 0;  ///< For positions outside the input; an 8-bit image takes its low byte.
};
static_assert(sizeof(PymResliceInfo) == 240 && offsetof(PymResliceInfo, interpolation) == 232);

KIT_BEGIN_C

/// Silences VTK's warnings and sets up the object factories of VTK and ITK. Call it once, first.
KIT_API void pymInitialize();

/// Gives `image` samples of this size and PYM::ImageType, with undefined values unless it had such already.
KIT_API void pymMakeImage(PymImage* image, int width, int height, int depth, int kind);

/// Sets every sample to zero.
KIT_API void pymClearImage(PymImage* image);

KIT_API void pymCopyImage(const PymImage* source, PymImage* destination);

/// a + b and a - b. 8-bit results saturate and 16-bit results wrap. False when size or kind differ.
KIT_API bool pymAddImage(const PymImage* a, const PymImage* b, PymImage* result);
KIT_API bool pymSubImage(const PymImage* a, const PymImage* b, PymImage* result);

/// Conversions truncate toward zero and turn NaN into 0. Floats become shorts within +-32700.
KIT_API void pymConvertImageToFloat(const PymImage* source, PymImage* destination);
KIT_API void pymConvertImageToShort(const PymImage* source, PymImage* destination);
KIT_API void pymConvertImageToChar(const PymImage* source, PymImage* destination);

/// Colours each sample with the table entry of that index, or the nearest that exists (the first for NaN).
KIT_API void pymConvertImageToRGB(const PymImage* source, const float table[][3], int entries,
                                  PymRGBImage* destination);

/// Resamples `input` on the grid that `info` describes. A single slice gives a single slice. An unknown
/// interpolation does nothing.
KIT_API void pymReslice(const PymImage* input, PymResliceInfo* info);

/// Finds the couch in a 16-bit CT volume and sets it to -1024 in `result`, which has the volume's size and
/// may be the volume. The couch is the first large connected piece, among the voxels that the window does not
/// show black, that is met coming from below; `matrix` is that of EliminateBedplateB. False, with nothing
/// written, when an argument is missing, the volume or the result is empty or not 16-bit
/// (PYM::ImageType_Int16), their sizes differ, or no axis of the volume is nearer to the vertical than the
/// others.
KIT_API bool EliminateBedplateA(const PymImage* volume, PymImage* result, const double matrix[16],
                                int16_t windowWidth, int16_t windowLevel);

/// Proposes two windows: one over the image's whole range, and one that leaves out its outliers.
KIT_API void pymAutoGetWWWL(const PymImage* image, float* width, float* centre, float* autoWidth,
                            float* autoCentre);

/// Discrete Fourier transform of any length, in place: forward and unscaled for `direction` 1, otherwise
/// inverse and scaled by 1 / n. An `n` below 1 does nothing.
KIT_API void pymFFT(float* real, float* imaginary, int n, int direction);

KIT_END_C
