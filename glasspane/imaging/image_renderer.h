#pragma once

#include <memory>
#include <optional>

#include "imaging/ray_caster.h"
#include "imaging/slice_sampler.h"

namespace glasspane {

struct ImageLayer {
    Volume volume;
    Slab slab;
    Appearance appearance;
    /// Makes the layer a volume rendering; null for a slice.
    std::shared_ptr<const BlockRanges> ranges;

    bool operator==(const ImageLayer&) const = default;
};

/// Everything that a picture of the images depends on.
struct ImageRequest {
    Grid grid;
    uint32_t background = MakePixel(0, 0, 0);
    std::optional<ImageLayer> main;
    std::optional<ImageLayer> fusion;
    double fusionRatio = 0;
    /// Composites the main volume; without it a volume shows its maximum intensity.
    std::optional<OpacityTable> opacity;
    /// Rays lie this many pixels apart.
    int coarseness = 1;

    bool operator==(const ImageRequest&) const = default;
};

/// Keeps one picture of the images, and redoes only the steps whose input changed.
class ImageRenderer {
public:
    bool Shows(const ImageRequest& request) const { return m_shown == request; }

    /// False when the picture was right already.
    bool Update(const ImageRequest& request);

    /// Of the last request's grid.
    std::span<const uint32_t> Pixels() const { return m_pixels; }

private:
    /// The filtered samples of one layer.
    class Samples {
    public:
        std::span<const float> Get(const ImageLayer& layer, const Grid& grid, int stride);

    private:
        struct Key {
            Volume volume;
            Grid grid;
            Slab slab;
            KELOLUMAREX::KVE_ImageFilter filter;
            std::optional<ValueWindow> rayWindow;
            int stride;

            bool operator==(const Key&) const = default;
        };

        std::optional<Key> m_key;
        std::vector<float> m_values;
    };

    void Draw(const ImageRequest& request, const Grid& grid);

    std::optional<ImageRequest> m_shown;
    Samples m_main, m_fusion;
    std::vector<uint32_t> m_pixels;
};

}  // namespace glasspane
