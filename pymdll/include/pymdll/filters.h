/// Image filters.
///
/// Each reads `in` and gives `out` new samples of the same kind, size and spacing (a 2-D result has the z
/// spacing 1). It releases the earlier samples of `out` and keeps its matrix; `out` may be `in`. Integer
/// results, and parameters that stand for sample values, are truncated toward zero and saturated.
///
/// Unless its comment says otherwise a filter takes every kind (8-bit, 16-bit and float), in 2-D and 3-D. It
/// returns false for any other image, one of a kind that has no name among them, or when a record or its
/// samples are missing, as for a width, height or depth below 1. It throws std::runtime_error ("failed to
/// call ... function.") when its parameters are refused, when a spacing is not positive and finite, or when
/// it cannot finish. In both cases `out` stays as it was.
#pragma once

#include "keelbase/api.h"
#include "pymdll/records.h"

/// The reach of a rectangular neighbourhood on either side of its centre, in samples. None may be negative.
struct PymRadius {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;  ///< Read only for a volume.
};
static_assert(sizeof(PymRadius) == 12);

struct PymDiscreteGaussian {
    float sigma = 0;               ///< At most 26 samples.
    float maximumError = 0;        ///< The share of the Gaussian that the kernel may leave out, in (0, 1).
    float maximumKernelWidth = 0;  ///< In samples.
    bool useImageSpacing = false;  ///< Whether sigma is in millimetres, not in samples.
};
static_assert(sizeof(PymDiscreteGaussian) == 16 && offsetof(PymDiscreteGaussian, useImageSpacing) == 12);

struct PymDiffusion {
    uint32_t iterations = 0;
    float timeStep = 0;     ///< Stable up to the smallest spacing divided by 8 in 2-D, by 16 in 3-D.
    float conductance = 0;  ///< The lower it is, the more edges are kept.
    float fixedAverageGradientMagnitude = 0;
    bool useFixedAverageGradientMagnitude = false;  ///< Otherwise the average is measured on the image.
};
static_assert(sizeof(PymDiffusion) == 20 && offsetof(PymDiffusion, useFixedAverageGradientMagnitude) == 16);

struct PymBinaryThreshold {
    float lower = 0;
    float upper = 0;
    float inside = 0;  ///< For samples from `lower` to `upper`, both included.
    float outside = 0;
};
static_assert(sizeof(PymBinaryThreshold) == 16);

enum PymElementShape : int32_t {
    PymElementShape_Ball = 0,
    PymElementShape_Box = 1,  ///< As is any code but the ball's.
};

/// All give the same result, at different speeds. The last two need a box.
enum PymMorphologyAlgorithm : int32_t {
    PymMorphologyAlgorithm_Basic = 0,
    PymMorphologyAlgorithm_MovingHistogram = 1,
    PymMorphologyAlgorithm_Anchor = 2,
    PymMorphologyAlgorithm_VanHerkGilWerman = 3,
};

struct PymBinaryMorphology {
    int32_t shape = PymElementShape_Ball;
    float radius = 0;      ///< In pixels; truncated, and not negative.
    float foreground = 0;  ///< The value that counts as object.
};
static_assert(sizeof(PymBinaryMorphology) == 12);

struct PymGrayMorphology {
    int32_t shape = PymElementShape_Ball;
    float radius = 0;  ///< In pixels; truncated, and not negative.
    int32_t algorithm = PymMorphologyAlgorithm_Basic;
};
static_assert(sizeof(PymGrayMorphology) == 12);

struct PymCannyEdge {
    float lowerThreshold = 0;
    float upperThreshold = 0;
    float sigma = 0;  ///< Millimetres, and at most 26 samples.
};
static_assert(sizeof(PymCannyEdge) == 12);

struct PymGaussianDerivative {
    float sigma = 0;        ///< Millimetres.
    int32_t order = 0;      ///< 0 (smoothing alone), 1 or 2.
    int32_t direction = 0;  ///< 0 for x, 1 for y, 2 for z.
};
static_assert(sizeof(PymGaussianDerivative) == 12);

struct PymDirectionalDerivative {
    int32_t order = 0;             ///< 0, 1 or 2.
    int32_t direction = 0;         ///< 0 for x, 1 for y, 2 for z.
    bool useImageSpacing = false;  ///< Per millimetre, not per sample.
};
static_assert(sizeof(PymDirectionalDerivative) == 12);

KIT_BEGIN_C

// Intensity

/// Maps the window onto 0 to 255; a width of 0 gives 255 above the level and 0 elsewhere. The spacing is
/// copied, whatever it is.
KIT_API bool pymWWWL(const PymImage* in, PymImage* out, float width, float level);

/// Maps the image's range of values linearly onto the given one, whose minimum is not above its maximum.
KIT_API bool pymRescaleIntensity(const PymImage* in, PymImage* out, float minimum, float maximum);

/// (sample + shift) * scale.
KIT_API bool pymShiftScale(const PymImage* in, PymImage* out, float shift, float scale);

/// minimum + (maximum - minimum) / (1 + exp((beta - sample) / alpha)).
KIT_API bool pymSigmoid(const PymImage* in, PymImage* out, float minimum, float maximum, float alpha,
                        float beta);

// Thresholds. A lower bound above the upper one is refused.

KIT_API bool pymBinary(const PymImage* in, PymImage* out, const PymBinaryThreshold* threshold);

/// Replace by `outside` the samples below a threshold, above it, or beyond a lower and an upper bound.
KIT_API bool pymBelow(const PymImage* in, PymImage* out, float threshold, float outside);
KIT_API bool pymAbove(const PymImage* in, PymImage* out, float threshold, float outside);
KIT_API bool pymThreshold(const PymImage* in, PymImage* out, const float bounds[2], float outside);

// Morphology, in 2-D only

/// The pixels that an erosion takes from the object get the **lowest value of the kind**, not 0.
KIT_API bool pymBinaryErode(const PymImage* in, PymImage* out, const PymBinaryMorphology* element);
KIT_API bool pymBinaryDilate(const PymImage* in, PymImage* out, const PymBinaryMorphology* element);

/// The minimum and the maximum over the element.
KIT_API bool pymGrayErode(const PymImage* in, PymImage* out, const PymGrayMorphology* element);
KIT_API bool pymGrayDilate(const PymImage* in, PymImage* out, const PymGrayMorphology* element);

// Smoothing. The samples at the border stand in for those beyond it.

KIT_API bool pymMean(const PymImage* in, PymImage* out, const PymRadius* radius);
KIT_API bool pymMedian(const PymImage* in, PymImage* out, const PymRadius* radius);

/// A recursive Gaussian of `sigma` millimetres, one axis after the other; integers are truncated after each.
/// Like every filter that takes its sigma this way, it refuses an axis of fewer than four samples.
KIT_API bool pymGaussian(const PymImage* in, PymImage* out, float sigma);

/// A Gaussian by convolution with a discrete kernel.
KIT_API bool pymGaussian2(const PymImage* in, PymImage* out, const PymDiscreteGaussian* gaussian);

/// Convolves with (1 2 1) / 4 along each axis, at least once.
KIT_API bool pymBinomialBlur(const PymImage* in, PymImage* out, int repetitions);

/// Smoothing that keeps edges, with gradients per millimetre.
KIT_API bool pymCurvatureAnisotropicDiffusion(const PymImage* in, PymImage* out,
                                              const PymDiffusion* diffusion);
KIT_API bool pymGradientAnisotropicDiffusion(const PymImage* in, PymImage* out,
                                             const PymDiffusion* diffusion);
KIT_API bool pymVectorCurvatureAnisotropicDiffusion(const PymImageRGB* in, PymImageRGB* out,
                                                    const PymDiffusion* diffusion);
KIT_API bool pymVectorGradientAnisotropicDiffusion(const PymImageRGB* in, PymImageRGB* out,
                                                   const PymDiffusion* diffusion);

// Sharpening, gradients and features

/// Sharpens by subtracting the Laplacian, scaled to the image's range, and stays within that range.
KIT_API bool pymLaplacian(const PymImage* in, PymImage* out, bool useImageSpacing);

/// The length of the gradient **per sample**, from central differences.
KIT_API bool pymMagnitude(const PymImage* in, PymImage* out);

/// The length of the gradient per millimetre, after a recursive Gaussian of `sigma` millimetres.
KIT_API bool pymMagnitudeWithGaussianSmooth(const PymImage* in, PymImage* out, float sigma);

/// 1 on edges and 0 elsewhere. Floats only.
KIT_API bool pymCanny(const PymImage* in, PymImage* out, const PymCannyEdge* edge);

/// The derivative **per sample** of a recursive Gaussian along one axis; the others are not smoothed.
KIT_API bool pymDerivativeGaussian(const PymImage* in, PymImage* out,
                                   const PymGaussianDerivative* derivative);

/// Central differences along one axis. Floats and 16 bits only. An order or direction that does not exist is
/// replaced by the nearest that does, **in the caller's record**.
KIT_API bool pymDerivative(const PymImage* in, PymImage* out, PymDirectionalDerivative* derivative);

/// The sum of the second differences. Floats only.
KIT_API bool pymDerivativeLaplacian(const PymImage* in, PymImage* out, bool useImageSpacing);

/// The Laplacian per square millimetre, after a recursive Gaussian of `sigma` millimetres.
KIT_API bool pymDerivativeLaplacianGaussian(const PymImage* in, PymImage* out, float sigma);

// Resampling and frequency filters. They keep the z spacing. A kind that has no name they refuse like the
// other filters, with false and `out` as it was. Otherwise they fail, as for an image without samples or a
// result of fewer than three columns or rows, by returning false, and then leave `out` **without samples**
// unless it is `in`.

/// Halve the width and height with a windowed sinc of `halfWidth` lobes, truncated and held within 1 to 16.
/// The first and last samples keep their places, so the spacing grows by a little more than two.
KIT_API bool pymHamming(const PymImage* in, PymImage* out, double halfWidth);
KIT_API bool pymHann(const PymImage* in, PymImage* out, double halfWidth);

/// Weights each frequency f by 1 / (1 + (f / cutoff)^(2 order)), in cycles per millimetre.
KIT_API bool pymButterworthLowPass(const PymImage* in, PymImage* out, int order, double cutoff);

KIT_END_C
