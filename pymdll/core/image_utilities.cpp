/*
 * Creates, clears, copies, adds, subtracts and converts images of several sample types.
 * VisitSamples recovers the sample type from an image's kind, and Produce then gives the
 * destination its samples, grid and kind. The colour conversion fills a buffer of its own instead,
 * since its result is a PymRGBImage.
 */
#include <algorithm>
#include <cstring>
#include <functional>

#include "core/samples.h"
#include "pymdll/image.h"

using namespace PYM;

namespace {

/// Floats convert to shorts within this bound, not the type's own.
constexpr float kShortLimit = 32700;

/// Gives `destination` the grid of `reference` and samples of type T, which `write` fills.
template <class T, class Write>
void Produce(const PymImage& reference, PymImage& destination, Write write, ImageType kind = kKindOf<T>) {
    // Samples are reused when kind and size already match, so the destination may be an image that
    // `write` reads.
    if (destination.data && destination.kind == kind && SameSize(destination, reference)) {
        write(static_cast<T*>(destination.data));
    } else {
        auto samples = NewSamples<T>(SampleCount(reference));
        // `write` may read the very samples about to be replaced, as when an image is converted
        // into itself, so it must finish before ReplaceSamples.
        write(samples.get());
        ReplaceSamples(destination, std::move(samples));
    }
    CopyGrid(reference, destination);
    // Taken from `kind` rather than from T, so that a copy keeps the kind of its source.
    destination.kind = kind;
}

// A float of 40000 becomes 32700 as a short; other pairs of types go to ToSample as they are.
template <class To, class From>
To ConvertSample(From sample) {
    if constexpr (std::is_same_v<To, int16_t> && std::is_same_v<From, float>)
        sample = std::clamp(sample, -kShortLimit, kShortLimit);
    return ToSample<To>(sample);
}

template <class To>
void Convert(const PymImage* source, PymImage* destination) {
    if (!source || !source->data || !destination) return;
    VisitSamples(*source, [&]<class From>(std::span<const From> in) {
        Produce<To>(*source, *destination,
                    [&](To* out) { std::transform(in.begin(), in.end(), out, ConvertSample<To, From>); });
    });
}

// False, with the result untouched, unless both images have samples and agree in size and kind.
// The result may be either operand, since each sample is read before its place is written.
template <class Operation>
bool Combine(const PymImage* a, const PymImage* b, PymImage* result, Operation operation) {
    if (!a || !a->data || !b || !b->data || !result || !SameSize(*a, *b) || a->kind != b->kind) return false;
    VisitSamples(*a, [&]<class T>(std::span<const T> first) {
        // Bytes are combined as ints and clamped: 200 + 100 gives 255, and 50 - 80 gives 0. Other
        // types are only cast back.
        const auto combine = [&](T x, T y) {
            if constexpr (std::is_same_v<T, uint8_t>)
                return static_cast<T>(std::clamp(operation(x, y), 0, 255));
            else
                return static_cast<T>(operation(x, y));
        };
        const auto write = [&](T* out) {
            std::transform(first.begin(), first.end(), static_cast<const T*>(b->data), out, combine);
        };
        Produce<T>(*a, *result, write, a->kind);
    });
    return true;
}

}  // namespace

void pymMakeImage(PymImage* image, int width, int height, int depth, int kind) {
    if (!image) return;
    const PymImage wanted{.width = width, .height = height, .depth = depth, .kind = ImageType{kind}};
    const size_t count = SampleCount(wanted);
    // An image that already fits keeps its samples, which are not cleared. One without samples
    // fits too when none are wanted.
    if (SameSize(*image, wanted) && image->kind == wanted.kind && (image->data || count == 0)) return;
    VisitKind(wanted.kind, [&]<class T>(T) { ReplaceSamples(*image, NewSamples<T>(count)); });
    image->width = width;
    image->height = height;
    image->depth = depth;
    image->kind = wanted.kind;
}

void pymClearImage(PymImage* image) {
    if (!HasSamples(image)) return;
    VisitSamples(*image, [&](auto samples) { std::memset(image->data, 0, samples.size_bytes()); });
}

void pymCopyImage(const PymImage* source, PymImage* destination) {
    if (!source || !source->data || !destination) return;
    // memmove allows for an image copied onto itself, where both buffers are the same.
    VisitSamples(*source, [&]<class T>(std::span<const T> in) {
        Produce<T>(
            *source, *destination, [&](T* out) { std::memmove(out, in.data(), in.size_bytes()); },
            source->kind);
    });
}

bool pymAddImage(const PymImage* a, const PymImage* b, PymImage* result) {
    return Combine(a, b, result, std::plus());
}

bool pymSubImage(const PymImage* a, const PymImage* b, PymImage* result) {
    return Combine(a, b, result, std::minus());
}

void pymConvertImageToFloat(const PymImage* source, PymImage* destination) {
    Convert<float>(source, destination);
}

void pymConvertImageToShort(const PymImage* source, PymImage* destination) {
    Convert<int16_t>(source, destination);
}

void pymConvertImageToChar(const PymImage* source, PymImage* destination) {
    Convert<uint8_t>(source, destination);
}

// Each sample becomes an index held within the table: with 256 entries, -5 takes entry 0 and 300
// takes entry 255. The result has three floats for each sample.
void pymConvertImageToRGB(const PymImage* source, const float table[][3], int entries,
                          PymRGBImage* destination) {
    if (!source || !source->data || !table || entries < 1 || !destination) return;
    auto colours = NewSamples<float>(3 * SampleCount(*source));
    VisitSamples(*source, [&](auto samples) {
        float* out = colours.get();
        for (const auto sample : samples)
            out = std::copy_n(table[std::clamp(KELOLUMAREX::ClampedCast(sample), 0, entries - 1)], 3, out);
    });
    // The old colours go only once the new ones are complete; `release` then hands their ownership
    // to the destination.
    ReleaseSamples(*destination);
    destination->data = colours.release();
    CopyGrid(*source, *destination);
}
