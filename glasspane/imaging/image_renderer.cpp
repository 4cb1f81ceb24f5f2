/*
 * Samples each layer on a grid, colours the main one and blends the fusion layer over it. Update
 * does nothing for the request already shown; otherwise Draw fills m_pixels, for a coarse request
 * on a thinned grid whose picture is then enlarged. Each Samples object keeps its last values, so
 * a new colour table needs no new sampling; a composited volume bypasses them and is cast afresh.
 */
#include "imaging/image_renderer.h"

#include "keelbase/clamp.h"

namespace glasspane {
namespace {

/// Longer steps along a ray would lose thin structures even from a draft.
constexpr int kMaxStride = 2;

/// The size of a voxel on the grid, in whole pixels.
windowing::Size VoxelInPixels(const Volume& volume, const Grid& grid) {
    const auto pixels = [&](Vec3 step) {
        const int count = KELOLUMAREX::ClampedRound(1 / Length(volume.StepInVoxels(step)));
        // A step of 0.25 voxels gives 4 pixels. Zoomed far out the count rounds to 0, which would
        // put all taps on one pixel.
        return std::clamp(count, 1, windowing::kMaxWindowExtent);
    };
    return {pixels(grid.across), pixels(grid.down)};
}

/// Every `factor`-th pixel of a grid, and one more row and column to interpolate towards.
Grid Thinned(const Grid& grid, int factor) {
    // With 512 pixels and factor 4 this gives 129 columns: the last lies at 512, so pixel 511
    // still has a neighbour on each side.
    return {grid.origin, grid.across * factor, grid.down * factor, (grid.width - 1) / factor + 2,
            (grid.height - 1) / factor + 2};
}

}  // namespace

std::span<const float> ImageRenderer::Samples::Get(const ImageLayer& layer, const Grid& grid, int stride) {
    const Appearance& look = layer.appearance;
    // Rays clip their maximum to the window, so it belongs to the key; a slice's samples do not
    // depend on it.
    const Key key = {
        layer.volume, grid, layer.slab, look.filter, layer.ranges ? std::optional(look.window) : std::nullopt,
        stride};
    if (m_key == key) return m_values;

    m_values.resize(grid.PixelCount());
    if (layer.ranges) {
        CastMaximum({layer.volume, *layer.ranges, grid, stride}, look.window, m_values.data());
    } else {
        SampleSlice(layer.volume, grid, layer.slab, m_values.data());
    }
    if (look.filter != KELOLUMAREX::KVEFilterNone) {
        m_values =
            Filtered(m_values, {grid.width, grid.height}, look.filter, VoxelInPixels(layer.volume, grid));
    }
    m_key = key;
    return m_values;
}

bool ImageRenderer::Update(const ImageRequest& request) {
    if (Shows(request)) return false;
    if (request.coarseness == 1) {
        Draw(request, request.grid);
    } else {
        const Grid coarse = Thinned(request.grid, request.coarseness);
        Draw(request, coarse);
        m_pixels =
            Enlarged(m_pixels, coarse.width, request.coarseness, {request.grid.width, request.grid.height});
    }
    m_shown = request;
    return true;
}

void ImageRenderer::Draw(const ImageRequest& request, const Grid& grid) {
    const int stride = std::min(request.coarseness, kMaxStride);
    const auto& [main, fusion] = std::tie(request.main, request.fusion);
    m_pixels.resize(grid.PixelCount());
    if (!main) {
        std::ranges::fill(m_pixels, request.background);
    } else if (request.opacity) {
        // Opacity requires a main layer with ranges, which are dereferenced unchecked here.
        CastComposite({main->volume, *main->ranges, grid, stride}, main->appearance, *request.opacity,
                      request.background, m_pixels.data());
    } else {
        Colour(m_main.Get(*main, grid, stride), main->appearance, request.background, m_pixels.data());
    }
    if (fusion)
        Blend(m_fusion.Get(*fusion, grid, stride), fusion->appearance, request.fusionRatio, m_pixels.data());
}

}  // namespace glasspane
