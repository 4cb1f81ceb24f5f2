// The render view beside VTK on a CT of 512 x 512 x 300, both on all cores and at the same sampling step.
// Every frame turns the camera, so nothing is reused. The kit's time runs from the command to the finished
// frame of the window.
#include <vtkAutoInit.h>
#include <vtkCamera.h>
#include <vtkColorTransferFunction.h>
#include <vtkFixedPointVolumeRayCastMapper.h>
#include <vtkImageData.h>
#include <vtkImageMapToWindowLevelColors.h>
#include <vtkImageReslice.h>
#include <vtkLookupTable.h>
#include <vtkNew.h>
#include <vtkPiecewiseFunction.h>
#include <vtkPointData.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkShortArray.h>
#include <vtkVolume.h>
#include <vtkVolumeProperty.h>

#include "glasspane/opens_view.h"
#include "keelbase/hybird_data.h"
#include "support/demo_phantom.h"
#include "timing.h"
#include "windowing/testing.h"

// The ray caster cannot be made without this module, though nothing is drawn with it.
VTK_MODULE_INIT(vtkRenderingVolumeOpenGL2)

namespace {

using namespace KELOLUMAREX;
using enum ENUM_VIEW_COMMAND;

// VTK takes its sampling distance and the gap between its slab planes from this too, so a change
// reaches both sides.
constexpr double kSpacing =
    0.75;  ///< The same along all axes, so that the kit's step is this in any direction.
/// Soft tissue is faintly visible in this window, so rays cannot skip the patient's inside.
constexpr int kWidth = 800, kLevel = 400;

// The static reference keeps the series until the program ends, so the plain pointer stays valid
// and all panes and VTK images share one set of voxels.
CKeloSeries* Ct() {
    static const SeriesRef series = [] {
        support::Phantom ct = support::DemoCt();
        ct.columns = ct.rows = 512;
        ct.slices = 300;
        ct.spacing = {kSpacing, kSpacing, kSpacing};
        ct.CenterOn({0, 0, 30});
        return ct.LoadSeries();
    }();
    return series;
}

/// The CT's own voxels for VTK, in millimetres from the first of them.
vtkNew<vtkImageData> VtkImage() {
    const auto [columns, rows, slices] = Ct()->GetResolution();
    vtkNew<vtkShortArray> voxels;
    // The final 1 tells VTK not to free the array. It neither copies nor owns these voxels; the
    // series must outlive the image.
    voxels->SetArray(Ct()->GetImageMemoryShortPointer(), vtkIdType{columns} * rows * slices, 1);
    vtkNew<vtkImageData> image;
    image->SetDimensions(columns, rows, slices);
    image->SetSpacing(kSpacing, kSpacing, kSpacing);
    image->GetPointData()->SetScalars(voxels);
    return image;
}

// A render view without a window, driven by commands and painted by calling `OnPaint` directly. It
// also hands its camera to the VTK side, so that both draw the same view.
struct Pane {
    explicit Pane(int side) {
        view.OnWindowSize(side, side);
        view.SetImage(Ct(), false);
        Send(SetWWWL, kWidth, kLevel);
    }

    void Send(ViewCommand command, auto... items) {
        CHybirdData data = CHybirdData::Of(items...);
        view.SendCommand(command, &data);
    }

    void Turn(double degrees) {
        // The command moves the camera and the paint draws the result, so a timed turn covers
        // both.
        Send(Rotate3D, degrees, 0.0);
        view.OnPaint();
    }

    /// In the millimetres of `VtkImage`.
    struct Camera {
        Vec3 focalPoint, direction, up;
        double halfHeight;
    };
    Camera LocalCamera() {
        KVS_Status_CameraProperty camera;
        Send(GetCamera, &camera);
        // The view's camera is in scanner coordinates, while the VTK image starts at its first
        // voxel with its axes along the grid. Points need the whole inverse, directions just its
        // turning part.
        const mv_math::Matrix toLocal = Ct()->GetImageInScanner().Inverse();
        const Vec3 focalPoint = Vec3::From(camera.focalPoint);
        return {toLocal.TransformPoint(focalPoint),
                toLocal.TransformDirection(Normalized(focalPoint - Vec3::From(camera.position))),
                toLocal.TransformDirection(Vec3::From(camera.viewUp)), camera.extra[2]};
    }

    COpensView view{nullptr};
};

void ObliqueSlice(benchmark::State& state) {
    constexpr int kSide = 1024;
    const int planes = static_cast<int>(state.range(0));
    Pane pane(kSide);
    pane.Send(SetAxial);
    pane.Send(Rotate3D, 15.0, 20.0);
    // The thickness counts the gaps between planes: 21 planes span 20 x 0.75 = 15 mm, and a single
    // plane gives 0.
    pane.Send(SetSlabThickness, (planes - 1) * kSpacing);

    const vtkNew<vtkImageData> image = VtkImage();
    // The corner is the centre of the first pixel, which puts the picture evenly around the focal
    // point. With a half height of 256 mm, a pixel is 0.5 mm and the corner lies at -255.75 mm.
    const double pixel = 2 * pane.LocalCamera().halfHeight / kSide, corner = -pixel * (kSide - 1) / 2;
    vtkNew<vtkImageReslice> reslice;
    reslice->SetInputData(image);
    reslice->SetInterpolationModeToLinear();
    reslice->SetOutputSpacing(pixel, pixel, kSpacing);
    reslice->SetOutputOrigin(corner, corner, 0);
    reslice->SetOutputExtent(0, kSide - 1, 0, kSide - 1, 0, 0);
    reslice->SetSlabModeToMax();
    reslice->SetSlabNumberOfSlices(planes);
    vtkNew<vtkLookupTable> table;
    table->Build();
    vtkNew<vtkImageMapToWindowLevelColors> colours;
    colours->SetInputConnection(reslice->GetOutputPort());
    colours->SetLookupTable(table);
    colours->SetWindow(kWidth);
    colours->SetLevel(kLevel);

    // The turn is tiny but makes each frame a new one; 200 of them add up to just 2 degrees, so
    // the plane stays about as oblique as it began.
    Compare(
        state, [&](int) { pane.Turn(0.01); },
        [&](int) {
            // The camera is read again on each call, so VTK follows the turns made by the kit.
            const auto [origin, z, up, halfHeight] = pane.LocalCamera();
            const Vec3 x = Cross(z, up);
            // The arguments are the output's x, y and z axes. Rows run down the screen, hence the
            // negated `up`; with x as the cross product of z and `up`, the three stay
            // right-handed.
            reslice->SetResliceAxesDirectionCosines(x.x, x.y, x.z, -up.x, -up.y, -up.z, z.x, z.y, z.z);
            reslice->SetResliceAxesOrigin(origin.x, origin.y, origin.z);
            // Changing the axes marks the reslice as modified, so this update resamples before it
            // maps the colours.
            colours->Update();
        });
}

/// VTK's ray caster up to its finished image, without the graphics card that would show it.
class VtkRayCaster {
public:
    VtkRayCaster(int side, KVE_VRMode mode) {
        vtkNew<vtkPiecewiseFunction> opacity;
        vtkNew<vtkColorTransferFunction> colour;
        for (const int end : {0, 1}) {
            // The ends of the window become the ends of a linear ramp: 400 - 400 = 0 is
            // transparent and black, 400 + 400 = 800 opaque and white.
            opacity->AddPoint(kLevel + (end - 0.5) * kWidth, end);
            colour->AddRGBPoint(kLevel + (end - 0.5) * kWidth, end, end, end);
        }
        m_volume->GetProperty()->SetScalarOpacity(opacity);
        m_volume->GetProperty()->SetColor(colour);
        m_volume->GetProperty()->SetInterpolationTypeToLinear();
        m_volume->GetProperty()->SetShade(mode == KVEVRComposite);
        m_volume->SetMapper(m_mapper);
        m_mapper->SetInputData(m_image);
        m_mapper->SetBlendMode(mode == KVEVRComposite ? vtkVolumeMapper::COMPOSITE_BLEND
                                                      : vtkVolumeMapper::MAXIMUM_INTENSITY_BLEND);
        m_mapper->SetSampleDistance(kSpacing);
        // Left on, this would let the mapper coarsen its sampling to save time, and the two sides
        // would no longer take equal steps.
        m_mapper->AutoAdjustSampleDistancesOff();
        m_mapper->IntermixIntersectingGeometryOff();
        m_window->SetSize(side, side);
        m_window->AddRenderer(m_renderer);
        m_renderer->GetActiveCamera()->ParallelProjectionOn();
        // A renderer adds a light by itself when it renders, which is not asked of it here, and
        // the shaded mode needs one.
        m_renderer->CreateLight();
    }

    void Cast(const Pane::Camera& from) {
        // In parallel projection the distance does not change the size of the picture. Standing
        // 1000 mm back with clipping from 1 to 2000 leaves room on both sides of the focal point
        // for the volume, whose diagonal is about 588 mm.
        const Vec3 position = from.focalPoint - from.direction * 1000;
        vtkCamera* camera = m_renderer->GetActiveCamera();
        camera->SetFocalPoint(from.focalPoint.x, from.focalPoint.y, from.focalPoint.z);
        camera->SetPosition(position.x, position.y, position.z);
        camera->SetViewUp(from.up.x, from.up.y, from.up.z);
        camera->SetParallelScale(from.halfHeight);
        camera->SetClippingRange(1, 2000);

        double origin[3], spacing[3];
        int extent[6];
        m_image->GetOrigin(origin);
        m_image->GetSpacing(spacing);
        m_image->GetExtent(extent);
        // These calls take the place of the mapper's own `Render`, leaving out the display of the
        // image. Their order matters, as the later ones use what the earlier ones set up.
        m_mapper->PerImageInitialization(m_renderer, m_volume, 0, origin, spacing, extent);
        m_mapper->PerVolumeInitialization(m_renderer, m_volume);
        m_mapper->PerSubVolumeInitialization(m_renderer, m_volume, 0);
        m_mapper->RenderSubVolume();
    }

private:
    vtkNew<vtkImageData> m_image = VtkImage();
    vtkNew<vtkFixedPointVolumeRayCastMapper> m_mapper;
    vtkNew<vtkVolume> m_volume;
    vtkNew<vtkRenderer> m_renderer;
    vtkNew<vtkRenderWindow> m_window;
};

void RayCasting(benchmark::State& state, KVE_VRMode mode) {
    constexpr int kSide = 512;
    const windowing::testing::FakeClock clock;  // No frame takes any time, so none is a draft.
    Pane pane(kSide);
    pane.Send(EnterVolumeRendering);
    pane.Send(SetVRMode, mode);
    pane.Send(SetCoronal);
    pane.Send(Rotate3D, 0.0, 15.0);
    pane.Send(Zoom, 0.7);  // The patient fills the pane.
    // Both sides draw one frame before the comparison, so work done just once for a first frame
    // stays out of the times.
    pane.view.OnPaint();
    VtkRayCaster peer(kSide, mode);
    peer.Cast(pane.LocalCamera());
    Compare(
        state, [&](int) { pane.Turn(20); }, [&](int) { peer.Cast(pane.LocalCamera()); });
}

BENCHMARK(ObliqueSlice)->ArgName("planes")->Arg(1)->Iterations(200);
BENCHMARK(ObliqueSlice)->ArgName("planes")->Arg(21)->Iterations(30);
// Eighteen turns of 20 degrees make a full circle, so the times cover views from all around the
// patient and not one favourable side.
BENCHMARK_CAPTURE(RayCasting, Maximum, KVEVRMaximumIntensity)->Iterations(18);
BENCHMARK_CAPTURE(RayCasting, Composite, KVEVRComposite)->Iterations(18);

}  // namespace
