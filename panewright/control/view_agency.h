/// The render bridge: the only way the viewer talks to a render view.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <tuple>

#include "control/color_table.h"
#include "control/roi_keys.h"
#include "control/view_message.h"
#include "glasspane/command_records.h"
#include "glasspane/primitive_records.h"
#include "glasspane/view_command.h"
#include "keelbase/image_grid.h"
#include "keelbase/pixel_unit.h"
#include "keelbase/vec3.h"
#include "panewright/capture.h"
#include "panewright/display.h"
#include "windowing/pixels.h"

class COpensView;

namespace KELOLUMAREX {

class CKeloSeries;
class CKeloViewObject;

enum class RenderType : int32_t { General = 0, Reslice = 1, Volume = 2 };

/// The shown slice as floats, top row first. `image.data` points into `pixels`, and is null without a slice.
struct SliceImage {
    Image2D image;
    std::unique_ptr<float[]> pixels;
};

/// A text placed in pixels of the window.
struct Text2DSource {
    int id = kChoosePrimitiveId;
    windowing::Point position;
    int fontSize = 15;
    Vec3 color{1, 1, 1};  ///< Red, green, blue, 0 to 1.
};

/// Turns each request of a view into render commands, remembers what the render view answered, and after a
/// change posts the view messages that the rest of the view must follow. "Posts" below lists them in order;
/// they go out only when the render view accepted the command.
///
/// Without its render view the bridge does nothing: outputs stay as they were and results are zero or empty.
/// World points are millimetres. Display points are pixels of the pane, with y counted from the bottom.
class CViewAgency {
public:
    using Point = windowing::Point;
    using Size = windowing::Size;

    /// `view` receives the messages; without one they are dropped.
    CViewAgency(CKeloViewObject* view, int renderViewIndex);

    // What the bridge remembers.
    RenderType GetRenderType() const { return renderType_; }
    KVE_ViewOrientation GetOrientation() const { return orientation_; }
    /// -1 without a series, like the slice index.
    int GetSeriesIndex() const { return seriesIndex_; }
    void SetSeriesIndex(int index) { seriesIndex_ = index; }
    int GetSliceIndex() const { return sliceIndex_; }
    int GetSliceCount() const { return sliceCount_; }
    /// The pane's size, as its interactor reports it. The render view is not told.
    Size GetWindowSize() const { return windowSize_; }
    void SetWindowSize(int width, int height) { windowSize_ = {width, height}; }

    // Images. None of these posts a message.
    /// Null clears. The orientation becomes axial.
    void SetImage(CKeloSeries* series, bool redraw);
    void SetFusionImage(CKeloSeries* series, bool redraw);
    /// See COpensView::UpdatePixelData.
    void UpdatePixelData(const char* studyId, const char* seriesNumber, const short* pixels, int columns,
                         int rows, double spacingX, double spacingY, const double matrix[4][4]);

    // The pane.
    void ShowView();
    void HideView();
    /// Whether the pane is shown.
    bool QueryViewFlag();
    /// Edges as fractions of the window's client area, origin bottom left.
    void SetViewRect(double left, double bottom, double right, double top);
    /// Posts the camera.
    void SetImageTiling(int tiles);
    void SetRenderTypeGeneral();
    void SetRenderTypeReslice();
    /// Only remembered: `SendCommand139` tells the render view.
    void SetRenderTypeVR();

    // Hints to the render view.
    void RequestRender();
    void EndRender();
    void SetUpdateRate(double rate);
    void SendCommand24();   ///< ViewCommand::PrepareView
    void SendCommand147();  ///< ViewCommand::MarkResultView

    // Decorations.
    void ShowSelectionBox(bool show);
    bool IsSelectionBoxShown() const { return selectionBoxShown_; }
    /// Remembers the box as shown without drawing it.
    void SetSelectionBoxFlag() { selectionBoxShown_ = true; }
    void ShowRuler(bool show);
    void ShowGreyBar(bool show);
    void ShowFusionGreyBar(bool show);

    // The camera.
    /// Multiplies the half height by `factor`, or divides it under "ZoomDirection", unless the factor is not
    /// positive or the result leaves "ZoomScopeMin".."ZoomScopeMax". Posts the camera.
    void Zoom(double factor);
    /// Moves the camera by pixels to the right and up. Posts the camera.
    void Pan(double dx, double dy);
    /// Centres and fits the image. Posts the camera.
    void RefreshCamera();
    /// Counter-clockwise as seen. This and the next three post the labels and the camera.
    void Rotate(double degrees);
    /// The near side moves right by `degreesA` and down by `degreesB`.
    void Rotate3D(double degreesA, double degreesB);
    void FlipX();
    void FlipY();
    /// This and the next post the camera and the labels.
    void ResetView();
    void SetCamera(const KVS_Status_CameraProperty& camera);
    void GetCamera(KVS_Status_CameraProperty& camera);
    /// The share of the pane that a fitted image fills.
    void SetFloatParameter(float share);
    /// The world directions of the screen's right and up.
    void TransformPointPair(Vec3& right, Vec3& up);
    /// The point on the shown plane.
    Vec3 DisplayToWorld(Point display);
    /// Truncated towards zero.
    Point WorldToDisplay(Vec3 world);
    /// A world point in patient axes: x to the left, y to the back, z to the head.
    Vec3 MapToPlaneAxesOfView(Vec3 world) const;
    OrientationLabels GetOrientationLabels();

    // Planes. These four post the slice index, the thickness, the labels and the orientation.
    /// The middle slice along the volume's axis nearest that plane.
    void SetOrientation(KVE_ViewOrientation orientation);
    void SetOrientationAtSlice(KVE_ViewOrientation orientation, int slice);
    /// The exact world plane through the point.
    void SetOrientationAtPoint(KVE_ViewOrientation orientation, Vec3 point);
    /// That slice of the series, in the orientation in which it was acquired.
    void SetAcquisitionSlice(int slice);
    /// Any plane, seen along `axisZ` with `axisY` down. Posts the labels and the slice index.
    void SetMPRCoordinate(Vec3 origin, Vec3 axisX, Vec3 axisY, Vec3 axisZ);

    // Slices. These four post the slice index.
    void SetSliceIndex(int index);
    void MoveToNextSlice(int step);
    void MoveToPriorSlice(int step);
    void SetSliceIndexByNearPoint(Vec3 point);
    Vec3 GetSliceCenterPoint();
    /// The index of that orientation's slice nearest the point. Changes nothing.
    int GetSliceIndexAtPoint(Vec3 point, KVE_ViewOrientation orientation);
    /// Despite its name: the thickness of the shown slice or slab in millimetres.
    double GetZoomFactor();
    /// Posts the thickness.
    void SetSlabThickness(double thickness);
    void SetSlabStatisticMode(SlabMode mode);
    void ChangeResampleInterval(double delta);

    // Windows, in stored pixel values. They need not be whole numbers: where samples are SUVs, a window is a
    // fraction of one. A window that the render view refuses (not finite, or beyond 1e12) changes nothing.
    void GetWWWL(double& width, double& level);
    void GetFusionWWWL(double& width, double& level);
    /// Does nothing for the current pair. Posts the window.
    void SetWWWL(double width, double level);
    /// Posts the fusion window.
    void SetFusionWWWL(double width, double level);
    /// Posts both windows.
    void SetDefaultWWWL();
    /// One step of a mouse drag, in pixels to the right and up. With a fusion series only its window changes.
    /// Switches the view's per-image window off, and posts the window that it changed.
    void AdjustWWWL(int dx, int dy);

    // Colours.
    void SetImageFilter(KVE_ImageFilter filter);
    void SetOpacityMode(KVE_OpacityMode mode);
    void SetFusionOpacityMode(KVE_OpacityMode mode);
    void SetFusionRatio(float ratio);
    /// An unknown value gives the grey table; a table whose file cannot be read leaves the previous one.
    void SetLookupTable(KVE_LookupTable table);
    void SetFusionLookupTable(KVE_LookupTable table);
    void SetLookupTableRGB(const KVS_LookupTable& table);
    void SetFusionLookupTableRGB(const KVS_LookupTable& table);
    /// The main image's table.
    KVS_LookupTable GetLookupTableRGB() const;
    /// 0x00BBGGRR.
    void SetBackgroundColor(uint32_t color);
    void GetImageProperty(KVS_Status_ImageProperty& property);
    /// Posts the camera and the labels.
    void SetImageProperty(const KVS_Status_ImageProperty& property);
    /// The same record for the fusion image. Setting it posts nothing.
    void GetPropertyBlock(KVS_Status_ImageProperty& property);
    void SetPropertyBlock(const KVS_Status_ImageProperty& property);

    // Values.
    /// Posts the value under the point.
    void PickPixel(Point display);
    /// Nothing outside the image.
    std::optional<PixelPickParam> GetPixelValue(Point display);
    SliceImage GetSliceImage();
    SliceImage GetFusionSliceImage();
    ValueRange GetValueRange();

    // Volume rendering.
    void SendCommand139();  ///< enters volume rendering
    void SendCommand140();  ///< fits the whole volume, with room to turn
    /// These three turn by degrees and post the labels: the first two about the screen's vertical axis, the
    /// third about its horizontal one.
    void VolumeWheelStep(double degrees);
    void StepCineMode5(int degrees);
    void StepCineMode4(int degrees);
    /// These three act only at `RenderType::Volume`.
    void SetVRMode(KVE_VRMode mode);
    void SetVRLOD(double levelOfDetail);
    void SetVRClut(const KVS_LookupTable& table);
    void SetVROpacity(const KVS_VROpacity& opacity);

    // The volume seed.
    /// Showing it puts it on the camera's focal point.
    void ShowVolumeSeed(bool show);
    bool IsVolumeSeedShown() const { return seedShown_; }
    void SetVolumeSeedPosition(Vec3 position);
    Vec3 GetVolumeSeedPosition() const { return seedPosition_; }
    /// Moves the seed to what is seen at the point, and posts and answers that as the picked point.
    std::optional<Vec3> SetSeedAtDisplayPoint(Point display);
    /// Whether the point is within 10 pixels of the seed, or what is seen there within 10 mm of it.
    bool HitTestVolumeSeed(Point display);

    // Messages.
    /// Sends the message up the view tree, synchronously, with the bridge's view as its source.
    void SendViewMessage(ViewMessage& message);
    /// Asks the render view for the slice index and count, and posts them.
    void RefreshSliceIndex();
    /// Takes and posts an index and a count that a browser chose, with or without a render view.
    void NotifySliceIndex(int index, int count);
    void NotifyOrientation(KVE_ViewOrientation orientation);
    void NotifyOrientationLabels();
    void NotifyCamera();
    /// Posts `GetZoomFactor`.
    void NotifyZoom();
    void NotifyWWWL();
    void NotifyFusionWWWL(bool byDrag);
    void NotifyPixelUnit();
    void NotifyPointPicked(Vec3 point);
    /// These two post only inside a dynamic PET browser.
    void NotifyROICreated(ROIIDPair roi);
    void NotifyROIRemoved(ROIIDPair roi);
    void NotifyROI3DCreated(ROIIDPair roi);
    void NotifyROI3DChanged(ROIIDPair roi);
    void NotifyROI3DRemoved(ROIIDPair roi);

    /// Captures a rectangle of the window, given like `SetViewRect`'s, into new pixels of the caller's. Under
    /// "CaptureScale" they are the pane's own; otherwise they are composed at the size that the record asks
    /// for, with texts and a scale bar burnt in. A failure leaves the record as it was.
    void CaptureImage(double left, double bottom, double right, double top, KVS_CaptureView& capture);

    // Drawing primitives. Each Create answers the primitive's id: the one given, or for kChoosePrimitiveId
    // one of the render view's choice. A record taken by non-const reference gets its out fields filled.
    int CreateVertex(int id);
    void DeleteVertex(int id);
    void SetVertexPosition(const VertexPositionParam& position);
    void SetVertexProperty(const VertexPropertyParam& property);
    void SetVertexVisible(int id, bool visible);

    int CreateLine(int id);
    void DeleteLine(int id);
    void SetLinePosition(const LineParam& position);
    void SetLineProperty(const PrimitivePropertyParam& property);
    void SetLineVisible(int id, bool visible);

    int CreateRectangle(int id);
    void DeleteRectangle(int id);
    void SetRectanglePosition(const ShapePositionParam& position);
    void SetRectangleProperty(const PrimitivePropertyParam& property);
    void SetRectangleVisible(int id, bool visible);

    int CreateEllipse(int id);
    void DeleteEllipse(int id);
    void SetEllipsePosition(const ShapePositionParam& position);
    void SetEllipseProperty(const PrimitivePropertyParam& property);
    void SetEllipseVisible(int id, bool visible);
    /// An ellipse's outline. The points are the render view's, until the next outline.
    PrimitiveOutlineParam GetPrimitiveOutline(int id);

    /// One that is not `straight` is drawn as a smooth curve.
    int CreatePolyline(int id, bool straight = true);
    void DeletePolyline(int id);
    void SetPolylinePoints(const PolylinePointsParam& points);
    void SetPolylineProperty(const PolylinePropertyParam& property);
    void SetPolylineVisible(int id, bool visible);

    int CreateSphere(int id);
    void DeleteSphere(int id);
    void SetSpherePosition(const SpherePositionParam& position);
    void SetSphereProperty(const PrimitivePropertyParam& property);
    void SetSphereVisible(int id, bool visible);

    int CreateCylinder(int id);
    void DeleteCylinder(int id);
    void SetCylinderPosition(CylinderPositionParam& position);
    void SetCylinderDirection(ShapeDirectionParam& direction);
    void SetCylinderProperty(const SolidPropertyParam& property);
    void SetCylinderVisible(int id, bool visible);

    int CreateEllipsoid(int id);
    void DeleteEllipsoid(int id);
    void SetEllipsoidPosition(EllipsoidPositionParam& position);
    void SetEllipsoidDirection(ShapeDirectionParam& direction);
    void SetEllipsoidProperty(const SolidPropertyParam& property);
    void SetEllipsoidVisible(int id, bool visible);

    int CreateText3D(int id);
    void DeleteText3D(int id);
    void SetText3DPosition(Text3DPositionParam& position);
    void SetText3DProperty(Text3DFontParam& font);
    void SetText3DContent(Text3DContentParam& content);
    void SetText3DVisible(int id, bool visible);

    /// Creates the text, or gives an existing one the font and the colour. Answers its size in pixels; an id
    /// of the render view's choice is written into `source`.
    Size CreateText2D(Text2DSource& source);
    void DeleteText2D(int id);
    /// UTF-8, cut to 255 bytes. Answers the new size.
    Size SetText2DContent(int id, std::string_view text);
    /// Puts the text's bottom left on a display point.
    void MoveText2D(int id, Point display);
    void SetText2DVisible(int id, bool visible);
    /// For all 2-D texts of the pane, present and future.
    void ShowText2D(bool show);

private:
    struct Window {
        double width = 0;
        double level = 0;

        /// Moved, and cut to whole numbers as the windows of CT are.
        Window Moved(double byWidth, double byLevel) const;
        bool operator==(const Window&) const = default;
    };
    struct Picture;

    COpensView* RenderView() const;
    /// Whether the render view accepted the command. The templates are in view_agency_commands.h.
    bool SendBuffer(ViewCommand command, CHybirdData* data);
    template <class... Items>
    bool Send(ViewCommand command, Items... items);
    /// For a command that answers through its buffer.
    template <class... Answers>
    std::optional<std::tuple<Answers...>> Ask(ViewCommand command);
    /// For a command that answers through a record: that record, unchanged when the command is refused.
    template <class Record>
    Record Fill(ViewCommand command, Record record = {});
    template <class... Items>
    void Post(ViewMessageKind kind, Items... items);

    void NotifyTurn();
    void NotifyNewCamera();
    void NotifyPlane(KVE_ViewOrientation orientation);
    void NotifyROIInDynamicPET(ViewMessageKind kind, ROIIDPair roi);
    bool ReadSliceIndex();
    bool ReadWindow(ViewCommand command, Window& window);
    void SendWindow(Window window);
    void SendFusionWindow(Window window, bool byDrag);
    Window DragWindow(int dx, int dy) const;
    void ReadWindows();
    Window DragPETWindow(Window window, const CKeloSeries* series, KVE_PixelWWWLUnit unit, int dx,
                         int dy) const;
    void SendColors(ViewCommand command, const ColorTable& colors);
    SliceImage ReadSliceImage(ViewCommand command);
    std::optional<Vec3> PickVolumePoint(Point display);
    void MoveSeed(Vec3 position);
    /// Answers the id as the render view left it.
    int SendId(ViewCommand command, int id);
    Picture Capture(CaptureRequest area);
    Picture CaptureUndecorated(const CaptureRequest& area);
    Picture CaptureComposed(const CaptureRequest& area, Size size);

    CKeloViewObject* view_;
    int renderViewIndex_;

    // Settings, read once.
    double pixelScaleRatioPET_;  ///< Units of a display range per pixel dragged.
    double pixelScaleRatioCT_;   ///< Stored values per pixel dragged.
    double zoomScopeMin_;
    double zoomScopeMax_;
    bool zoomDirection_;
    int printOverlayFontSize_;
    bool captureScale_;

    RenderType renderType_ = RenderType::General;
    Size windowSize_{1, 1};
    KVE_ViewOrientation orientation_ = KVEAxial;
    int seriesIndex_ = -1;
    int sliceIndex_ = -1;
    int sliceCount_ = 0;
    bool selectionBoxShown_ = false;
    Window window_;
    Window fusionWindow_;
    ColorTable colors_;
    ColorTable fusionColors_;
    Vec3 seedPosition_;
    bool seedShown_ = false;
    bool seedPlaced_ = false;  ///< the seed was put somewhere since the last series came
};

}  // namespace KELOLUMAREX
