#pragma once

#include "drawing/decorations.h"
#include "drawing/primitives.h"
#include "imaging/image_renderer.h"
#include "keelbase/image_grid.h"
#include "scene/image_source.h"

namespace glasspane {

struct Layer {
    ImageSource source;
    Appearance appearance;
};

enum class RenderType { General, Reslice, Volume };

struct VolumeStyle {
    std::optional<KELOLUMAREX::KVE_VRMode> mode;  ///< By the modality until the host chooses.
    std::optional<ColourTable> table;             ///< In place of the main image's.
    OpacityTable opacity = OpacityRamp();
    double detail = 1;
};

/// All that one pane shows, apart from any window. Independent settings are plain members; whatever ties
/// the camera to the images goes through the functions. In the slice modes the focal point is on the shown
/// plane, so the camera alone says which slice that is.
///
/// A function that answers a bool has changed nothing when it answers false.
class Scene {
public:
    Camera camera;
    Layer main;
    Layer fusion;
    double fusionRatio = 0.5;
    uint32_t background = MakePixel(0, 0, 0);
    RenderType renderType = RenderType::General;
    double slabThickness = 0;
    SlabMode slabMode = SlabMode::Maximum;
    double resampleInterval = 1;
    VolumeStyle volumeStyle;
    Primitives primitives;
    Decorations decorations;

    bool ShowsVolume() const { return renderType == RenderType::Volume; }

    // Images: scene.cpp.

    void SetSeries(KELOLUMAREX::CKeloSeries* series);
    void SetFusionSeries(KELOLUMAREX::CKeloSeries* series);
    /// See `ImageSource::SetSlice`. The camera keeps its place relative to the image.
    void SetSlice(const void* pixels, windowing::Size size, double spacingX, double spacingY,
                  const mv_math::Matrix& frame);
    void RestoreWindows();
    /// The main image's appearance, in a volume rendering with the volume's own table.
    Appearance MainAppearance() const;

    /// The picture of the slice `slicesAhead` after the shown one; only background when there is none.
    ImageRequest Request(int slicesAhead = 0) const;

    // The camera and the slices: scene_navigation.cpp.

    /// The standard camera along the volume's nearest axis, on a slice or else the middle one.
    bool ShowSlice(Orientation orientation, std::optional<int> index);
    /// The standard camera on the exact world plane.
    bool ShowPlane(Orientation orientation, Vec3 point);
    /// Any plane, with `origin` staying at its pixel.
    void ShowPlane(Vec3 origin, const Pose& pose);

    struct SlicePosition {
        int index = -1;
        int count = 0;
    };
    SlicePosition GetSlicePosition() const;
    /// A lone image refuses these; a volume rendering ignores them.
    bool GoToSlice(int64_t index);
    bool GoToSliceNear(Vec3 point);

    void Orbit(double rightwardDegrees, double downwardDegrees);
    /// Centres and fits the image in the present direction.
    bool Fit();
    /// Centres the volume and leaves it room to turn.
    bool FitVolume();
    /// Fits with the last standard camera.
    bool ResetView();
    bool SetCamera(const KELOLUMAREX::KVS_Status_CameraProperty& record);

    // Values: scene_values.cpp.

    /// The slice distance along the view, or the slab's thickness when that is larger; 0 without an image.
    double SliceThickness() const;
    /// A layer's part of the shown plane, its floats allocated with `new[]`. No data when it has no image.
    KELOLUMAREX::Image2D SliceImage(const Layer& layer) const;
    void Pick(PixelPickParam& pick) const;
    /// The brightest point under a pixel of a volume rendering, or else the point on the plane.
    Vec3 PickPoint(DisplayPoint point) const;

private:
    struct Sample {
        float value = kNoPixelValue;
        int column = -1;
        int row = -1;
    };

    /// The main volume when it is a lone image in a slice mode, which is only ever seen face-on.
    std::optional<Volume> LoneImage() const;
    void ShowStandard(const Volume& volume, const Pose& pose, Vec3 onPlane);
    Slab SlabOf(const Volume& volume) const;
    std::optional<ImageLayer> RequestOf(const Layer& layer) const;
    Sample SampleAt(const Layer& layer, Vec3 point) const;

    Pose m_standardPose;
    std::optional<Volume> m_lastImage;  ///< Only its place is used: its samples may be gone.
};

}  // namespace glasspane
