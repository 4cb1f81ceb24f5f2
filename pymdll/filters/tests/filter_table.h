/// What the tables of filter cases share.
#pragma once

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string>

#include "core/tests/test_image.h"
#include "pymdll/filters.h"

constexpr auto kBytes = PYM::ImageType_UInt8;
constexpr auto kShorts = PYM::ImageType_Int16;
constexpr auto kFloats = PYM::ImageType_Float;

using Call = std::function<bool(const PymImage*, PymImage*)>;

/// A filter with its parameters; a record among them is passed by pointer.
template <class Filter, class... Parameters>
Call With(Filter filter, Parameters... parameters) {
    return [=](const PymImage* in, PymImage* out) {
        [[maybe_unused]] const auto pass = []<class P>(P& parameter) {
            if constexpr (requires { parameter.data(); })
                return parameter.data();
            else if constexpr (std::is_class_v<P>)
                return &parameter;
            else
                return parameter;
        };
        // A filter may correct the record that it is given, so each call has copies of its own.
        return [&](Parameters... copies) { return filter(in, out, pass(copies)...); }(parameters...);
    };
}

/// Irregular whole numbers from 0 to 250.
inline double Noise(int x, int y, int z) {
    return (x * x * 37 + y * y * 101 + z * z * 59 + x * y * 13 + y * z * 7 + x * 11) % 251;
}

/// A roof whose ridge runs along y and z.
inline double Roof(int x, int, int) {
    return 200 - 20 * std::abs(x - 5);
}

/// `value` as an image of this kind holds it.
inline double Stored(PYM::ImageType kind, double value) {
    if (kind == kFloats) return value;
    return kind == kBytes ? std::clamp(std::trunc(value), 0., 255.)
                          : std::clamp(std::trunc(value), -32768., 32767.);
}
