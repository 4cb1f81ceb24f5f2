#include "filters/edge_map.h"

#include <array>
#include <vector>

#include "core/samples.h"

namespace PYM {
namespace {

/// The kernels reach this far from their centre.
constexpr int kReach = 2;

/// An edge starts at a strong pixel, and runs on through those above the weak limit.
constexpr int kStrong = 128;
constexpr int kWeak = 63;

/// Indexed [row][column].
using Kernel = std::array<std::array<double, 2 * kReach + 1>, 2 * kReach + 1>;

struct EdgeKernels {
    Kernel kx;  ///< The derivative across columns.
    Kernel ky;  ///< The derivative across rows.
    Kernel g;   ///< Smoothing.
};

/// The limits of strength belong to these kernels' gain, which is well above 1.
EdgeKernels MakeEdgeKernels(double sigma) {
    const auto bell = [&](int at) {
        return std::exp(-at * at / (2 * sigma * sigma)) / (std::sqrt(6.0) * sigma);
    };
    const auto slope = [&](int at) { return -at / (sigma * sigma) * bell(at); };
    EdgeKernels kernels;
    for (int r = -kReach; r <= kReach; ++r) {
        for (int c = -kReach; c <= kReach; ++c) {
            kernels.kx[r + kReach][c + kReach] = slope(c);
            kernels.ky[r + kReach][c + kReach] = slope(r);
            kernels.g[r + kReach][c + kReach] = bell(r);
        }
    }
    return kernels;
}

/// Every working image has the input's size, so that one index names a pixel in all of them.
struct Grid {
    /// Calls `visit` with the index of each pixel that is at least `margin` from the border.
    template <class Visit>
    void ForEachInside(int margin, Visit visit) const {
        for (ptrdiff_t row = margin; row < height - margin; ++row)
            for (ptrdiff_t column = margin; column < width - margin; ++column) visit(row * width + column);
    }

    std::vector<double> Correlate(const std::vector<double>& image, const Kernel& kernel, int margin) const {
        std::vector<double> result(image.size());
        ForEachInside(margin, [&](ptrdiff_t at) {
            for (int r = -kReach; r <= kReach; ++r)
                for (int c = -kReach; c <= kReach; ++c)
                    result[at] += image[at + r * width + c] * kernel[r + kReach][c + kReach];
        });
        return result;
    }

    /// The step to the first of the two neighbours that lie along a gradient; 0 between two directions.
    ptrdiff_t StepAlong(double gx, double gy) const {
        double degrees = std::atan2(gx, gy) / 3.1415926 * 180;
        if (degrees < 0) degrees += 180;
        if (degrees < 22.5 || degrees > 157.5) return -width;
        if (degrees > 22.5 && degrees < 67.5) return width + 1;
        if (degrees > 67.5 && degrees < 112.5) return -1;
        if (degrees > 112.5 && degrees < 157.5) return width - 1;
        return 0;
    }

    ptrdiff_t width;
    ptrdiff_t height;
};

/// The gradient's length where it peaks along its own direction, and 0 elsewhere.
std::vector<uint8_t> RidgeStrengths(const PymImage& in, const Grid& grid, const EdgeKernels& kernels) {
    const auto input =
        VisitSamples(in, [](auto samples) { return std::vector<double>(samples.begin(), samples.end()); });
    const auto smoothed = grid.Correlate(input, kernels.g, kReach);
    const auto gx = grid.Correlate(smoothed, kernels.kx, 2 * kReach);
    const auto gy = grid.Correlate(smoothed, kernels.ky, 2 * kReach);
    const auto magnitude = [&](ptrdiff_t at) { return std::sqrt(gx[at] * gx[at] + gy[at] * gy[at]); };

    std::vector<uint8_t> strengths(input.size());
    grid.ForEachInside(2 * kReach + 1, [&](ptrdiff_t at) {
        const ptrdiff_t step = grid.StepAlong(gx[at], gy[at]);
        const double here = magnitude(at);
        // A clean step peaks on two pixels alike, of which one must stay.
        if (here > magnitude(at + step) && here >= magnitude(at - step))
            strengths[at] = KELOLUMAREX::ClampedCast<uint8_t>(here);
    });
    return strengths;
}

/// Copies to `edges` all that hangs together with `start` and is not too weak.
void TraceEdge(const std::vector<uint8_t>& strengths, const Grid& grid, ptrdiff_t start, uint8_t* edges) {
    std::vector<ptrdiff_t> pending = {start};
    while (!pending.empty()) {
        const ptrdiff_t at = pending.back();
        pending.pop_back();
        if (edges[at] != 0 || strengths[at] <= kWeak) continue;
        edges[at] = strengths[at];
        for (const ptrdiff_t row : {at - grid.width, at, at + grid.width})
            pending.insert(pending.end(), {row - 1, row, row + 1});
    }
}

}  // namespace

void DetectEdges(const PymImage& in, PymImage& out, double sigma) {
    const Grid grid{in.width, in.height};
    const std::vector<uint8_t> strengths = RidgeStrengths(in, grid, MakeEdgeKernels(sigma));
    auto* edges = static_cast<uint8_t*>(out.data);
    std::fill_n(edges, SampleCount(in.width, in.height, 1), 0);
    grid.ForEachInside(0, [&](ptrdiff_t at) {
        if (strengths[at] >= kStrong) TraceEdge(strengths, grid, at, edges);
    });
}

}  // namespace PYM
