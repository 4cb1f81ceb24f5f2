#pragma once

#include <cstdint>

namespace PYM {

/// Maps samples to the 256 greys. A width of 0 gives white above the level and black elsewhere.
class GreyWindow {
public:
    GreyWindow(int width, int level) : lower_(level - width * 0.5 + 0.5), upper_(lower_ + width) {}

    uint8_t operator()(double sample) const {
        if (sample > upper_) return 255;
        return sample > lower_ ? static_cast<uint8_t>((sample - lower_) * 255 / (upper_ - lower_)) : 0;
    }

private:
    double lower_;
    double upper_;
};

}  // namespace PYM
