/*
 * Reads numbers out of the scene: slice thickness, the samples of the shown slice, and the value
 * under a pixel. In the slice modes SliceImage and SampleAt build the same NativeGrid and slab for
 * a layer, so a picked column and row point at that very pixel of the slice image. Pick first
 * finds one world point through PickPoint and then looks it up in both layers.
 */
#include "keelbase/clamp.h"
#include "scene/scene.h"
#include "scene/slice_stack.h"

namespace glasspane {

using namespace KELOLUMAREX;

namespace {

/// The pixel, along one direction of a grid, whose centre is nearest to a point.
int NearestPixel(Vec3 fromOrigin, Vec3 step) {
    // Dividing by the squared step turns the projection into a count of steps. With steps 2 long,
    // a point 4.6 along gives 9.2 / 4 = 2.3, hence pixel 2.
    return ClampedFloor(Dot(fromOrigin, step) / Dot(step, step) + 0.5);
}

}  // namespace

double Scene::SliceThickness() const {
    const std::optional<Volume> volume = main.source.GetVolume();
    return volume ? std::max(volume->SliceDistance(camera.Direction()), slabThickness) : 0;
}

Image2D Scene::SliceImage(const Layer& layer) const {
    const std::optional<Volume> volume = layer.source.GetVolume();
    if (!volume) return {};
    const Grid grid = NativeGrid(*volume, main.source.Patient(), camera.FocalPoint(), camera.Direction());
    // The floats start uninitialised, and the unique_ptr frees them should sampling throw; the
    // release below passes them to the caller.
    auto pixels = std::make_unique_for_overwrite<float[]>(grid.PixelCount());
    const std::span samples(pixels.get(), grid.PixelCount());
    SampleSlice(*volume, grid, SlabOf(*volume), samples.data());

    // The corners of an oblique plane lie outside the volume, and statistics need a number there.
    const auto isOutside = [](float sample) { return std::isnan(sample); };
    if (std::ranges::any_of(samples, isOutside)) {
        std::ranges::replace_if(samples, isOutside, static_cast<float>(layer.source.GetValueRange().lower));
    }

    Image2D image = {.data = pixels.release(),
                     .width = grid.width,
                     .height = grid.height,
                     .spacing = {Length(grid.across), Length(grid.down)}};
    // The axes go in at unit length because the spacing is handed over separately; the origin is
    // the centre of the first pixel.
    mv_math::Matrix::FromAxes(Normalized(grid.across), Normalized(grid.down), grid.Normal(), grid.origin)
        .CopyTo(image.matrix[0]);
    return image;
}

Scene::Sample Scene::SampleAt(const Layer& layer, Vec3 point) const {
    const std::optional<Volume> volume = layer.source.GetVolume();
    if (!volume) return {};
    // A volume rendering has no slice image: the point is looked up in the series' image that holds it.
    const Vec3 normal = ShowsVolume() ? volume->axes[2] : camera.Direction();
    const Grid grid =
        NativeGrid(*volume, main.source.Patient(), ShowsVolume() ? point : camera.FocalPoint(), normal);
    const int column = NearestPixel(point - grid.origin, grid.across);
    const int row = NearestPixel(point - grid.origin, grid.down);
    if (column < 0 || column >= grid.width || row < 0 || row >= grid.height) return {};
    const float value = SamplePixel(*volume, grid, ShowsVolume() ? Slab{} : SlabOf(*volume), column, row);
    // A NaN inside the grid is answered like a point outside it, with -1 for both column and row.
    return std::isnan(value) ? Sample{} : Sample{value, column, row};
}

void Scene::Pick(PixelPickParam& pick) const {
    const Vec3 point = PickPoint({double(pick.display[0]), double(pick.display[1])});
    const Sample sample = SampleAt(main, point);
    point.CopyTo(pick.world);
    pick.value = sample.value;
    pick.column = sample.column;
    pick.row = sample.row;
    pick.fusionValue = SampleAt(fusion, point).value;
}

Vec3 Scene::PickPoint(DisplayPoint point) const {
    const Vec3 onPlane = camera.ToWorld(point);
    const std::optional<Volume> volume = main.source.GetVolume();
    if (!volume || !ShowsVolume()) return onPlane;
    Grid ray = camera.PixelGrid();
    // Keeps the directions of the camera's grid but starts it at the picked pixel.
    ray.origin = onPlane;
    return BrightestPoint(*volume, ray).value_or(onPlane);
}

}  // namespace glasspane
