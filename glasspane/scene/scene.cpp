/*
 * Puts images into the scene's two layers and describes the resulting picture as a request for the
 * renderer. The main layer leads: it places the camera, and without it a request holds only the
 * background. Loading a series starts a fresh view, whereas a new single image inherits the camera
 * through the stored place of the last main image.
 */
#include "scene/scene.h"

#include "keelbase/clamp.h"
#include "scene/slice_stack.h"

namespace glasspane {

using namespace KELOLUMAREX;

void Scene::SetSeries(CKeloSeries* series) {
    main.source.SetSeries(series);
    // A series opens on its own first image, so that page i is image i.
    const std::optional<Volume> volume = main.source.GetVolume();
    if (!volume || !ShowSlice(main.source.Patient().AcquisitionOrientation(*volume), 0)) return;
    main.appearance.window = main.source.DefaultWindow();
    m_lastImage = volume;
}

void Scene::SetFusionSeries(CKeloSeries* series) {
    fusion.source.SetSeries(series);
    if (fusion.source.GetVolume()) fusion.appearance.window = fusion.source.DefaultWindow();
}

void Scene::SetSlice(const void* pixels, windowing::Size size, double spacingX, double spacingY,
                     const mv_math::Matrix& frame) {
    if (!main.source.SetSlice(pixels, size, spacingX, spacingY, frame)) return;
    const Volume image = main.source.GetVolume().value();
    // The old place is taken out as the new one goes in, because the steps below measure the
    // camera against the image it was aimed at.
    const std::optional<Volume> before = std::exchange(m_lastImage, image);
    if (!before) {
        main.appearance.window = main.source.DefaultWindow();
        ShowSlice(KVEAxial, 0);
        return;
    }

    // Expresses a direction in the old image's axes and reads it back in the new one's, so that
    // turn and pan follow an image that lies elsewhere in the world.
    const auto carried = [&](Vec3 direction) { return image.FromLocal(before->ToLocal(direction)); };
    m_standardPose = {image.axes[2], -image.axes[1]};
    // A reformatted or turned view of a stack says nothing about how to show one image.
    const Pose pose = {carried(camera.Direction()), carried(camera.GetPose().up)};
    camera.SetPose(image.NearestAxis(pose.direction) == 2
                       ? Pose::From(Along(image.axes[2], pose.direction), pose.up).value_or(m_standardPose)
                       : m_standardPose);
    const Vec3 pan = carried(camera.FocalPoint() - before->Centre());
    camera.MoveTo(OntoPlane(image.Centre() + pan, image.origin, image.axes[2]));

    // Only a changed count of columns or rows leads to a new fit, and a camera that is no longer
    // fitted keeps its scale.
    const bool resized = before->size[0] != image.size[0] || before->size[1] != image.size[1];
    if (resized && camera.IsFitted()) Fit();
}

void Scene::RestoreWindows() {
    for (Layer* layer : {&main, &fusion}) {
        if (layer->source.GetVolume()) layer->appearance.window = layer->source.DefaultWindow();
    }
}

Appearance Scene::MainAppearance() const {
    Appearance appearance = main.appearance;
    if (ShowsVolume() && volumeStyle.table) appearance.table = *volumeStyle.table;
    return appearance;
}

Slab Scene::SlabOf(const Volume& volume) const {
    if (slabThickness == 0) return {};
    const bool reslices = renderType == RenderType::Reslice;
    // Outside reslicing, the interval is the slice distance of the given volume, so the two layers
    // may differ in it.
    return {slabThickness, reslices ? resampleInterval : volume.SliceDistance(camera.Direction()), slabMode};
}

std::optional<ImageLayer> Scene::RequestOf(const Layer& layer) const {
    const std::optional<Volume> volume = layer.source.GetVolume();
    if (!volume) return std::nullopt;
    if (ShowsVolume()) return ImageLayer{*volume, {}, layer.appearance, layer.source.Ranges()};
    return ImageLayer{*volume, SlabOf(*volume), layer.appearance};
}

ImageRequest Scene::Request(int slicesAhead) const {
    ImageRequest request = {.grid = camera.PixelGrid(), .background = background};
    const std::optional<Volume> volume = main.source.GetVolume();
    if (!volume) return request;
    if (slicesAhead > 0) {
        const SliceStack stack(*volume, camera.Direction());
        // With 20 slices and index 17 shown, 2 ahead is the last slice, while 3 reaches 20 - 17
        // and gets the bare background.
        if (ShowsVolume() || slicesAhead >= stack.Count() - stack.IndexOf(camera.FocalPoint()))
            return request;
        request.grid.origin += stack.Step() * slicesAhead;
    }

    request.main = RequestOf(main);
    request.fusion = RequestOf(fusion);
    request.fusionRatio = fusionRatio;
    if (ShowsVolume()) {
        constexpr int kCoarsest = 3;
        // Detail 1 gives coarseness 1, 0.5 gives 2 and 0 gives 3.
        request.coarseness = 1 + ClampedRound((1 - volumeStyle.detail) * (kCoarsest - 1));
        request.main->appearance = MainAppearance();
        const KVE_VRMode usual = main.source.IsEmission() ? KVEVRMaximumIntensity : KVEVRComposite;
        // The opacity table goes along only for compositing, which is the choice for all but
        // emission images until a mode is set.
        if (volumeStyle.mode.value_or(usual) == KVEVRComposite) request.opacity = volumeStyle.opacity;
    }
    return request;
}

}  // namespace glasspane
