/*
 * Turns the messages of a view into short texts and hands them to the view's overlay manager.
 * OnMessage picks a handler by message kind, Handle unpacks the payload into its arguments, and
 * Set stores the finished text. Handlers take what the message lacks from the view or its agency.
 * Texts about the pixel under the pointer depend on three shared fields: whether the pointer is
 * inside, whether these texts are on, and which form was chosen. When the picture moves under a
 * resting pointer, FollowCursor asks for a new pick or clears them.
 */
#include "annotation/interactor_style_overlay.h"

#include <functional>

#include "annotation/overlay_manager.h"
#include "annotation/overlay_texts.h"
#include "annotation/roi_measurement.h"
#include "control/view_agency.h"
#include "keelbase/number_text.h"
#include "keelbase/text.h"
#include "keelbase/unit_conversion.h"
#include "views/pet_units.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

/// Lower values are the padding around a scan, or no image at all.
constexpr float kLowestShownValue = -2000;
// A converted value must lie above this to be shown; one that is not a number fails the comparison
// too.
constexpr double kLowestShownPETValue = -1e10;

// For a value of 41.5 at (1, 2, 3) the combined form reads "X=1.0,Y=2.0,Z=3.0 Pixel=41.5". A value
// of exactly -2000 is still shown, and an unknown choice gives an empty text.
std::string CursorValueText(const PixelPickParam& pick, KVE_CursorValue choice) {
    if (pick.value < kLowestShownValue) return "";
    const std::string value = "Pixel=" + FormatFixed(pick.value, 1);
    const std::string position = "X=" + FormatFixed(pick.world[0], 1) +
                                 ",Y=" + FormatFixed(pick.world[1], 1) +
                                 ",Z=" + FormatFixed(pick.world[2], 1);
    switch (choice) {
    case KVECursorValuePixel: return value;
    case KVECursorValuePosition: return position;
    case KVECursorValueBoth: return position + " " + value;
    default: return "";
    }
}

/// Of the fusion image when the view has one.
std::string PETValueText(const CKeloViewObject& view, const PixelPickParam& pick) {
    const CKeloSeries* fusion = view.GetFusionSeries();
    // Where the fusion image has no value the text stays empty; falling back to the base image
    // would show a number from the wrong scan.
    if (fusion && pick.fusionValue == kNoPixelValue) return "";
    // Value, series and unit must come from the same image, since the conversion depends on all
    // three.
    const double value = fusion ? PixelValueToUnit(pick.fusionValue, fusion, view.GetFusionPixelUnit())
                                : PixelValueToUnit(pick.value, view.GetSeries(), view.GetPixelUnit());
    return value > kLowestShownPETValue ? CutNumber(value, 2) : "";
}

}  // namespace

void CInteractorStyleOverlay::OnMessage(const ViewMessage& message) {
    switch (message.kind) {
    case VM_ImageIndexChanged: return Handle(message, &CInteractorStyleOverlay::ShowSlice);
    case VM_WWWLChanged: return Handle(message, &CInteractorStyleOverlay::ShowWindow);
    case VM_CursorValue: return Handle(message, &CInteractorStyleOverlay::ShowCursor);
    case VM_OrientationChanged: return ShowOrientation();
    case VM_ZoomChanged: return Handle(message, &CInteractorStyleOverlay::ShowThickness);
    case VM_OrientationLabelsChanged: return Handle(message, &CInteractorStyleOverlay::ShowLabels);
    case VM_FusionWWWLChanged: return Handle(message, &CInteractorStyleOverlay::ShowFusionWindow);
    // A moved camera changes both the world size of the view and the pixel under a resting
    // pointer.
    case VM_CameraChanged: ShowScale(); return FollowCursor();
    case VM_PixelUnitChanged: return ShowUnit();
    default: return;
    }
}

// The parameter types of the handler decide how the payload is read, so changing a handler's
// signature also changes what its message must carry. ShowSlice, for example, makes this read two
// ints.
template <class... Items>
void CInteractorStyleOverlay::Handle(const ViewMessage& message,
                                     void (CInteractorStyleOverlay::*show)(Items...)) {
    std::apply(std::bind_front(show, this), message.Read<Items...>());
}

void CInteractorStyleOverlay::OnUICommand(UICommand command, const UICommandParam& param) {
    // Other commands only release the button's mouse action and leave the cursor settings alone.
    if (command != UICommand::PickPixel) return ResetMouseAction(param.button);
    showCursorValue = param.show;
    // A command without a choice keeps the form chosen earlier.
    cursorValue = param.value.value_or(cursorValue);
    // Switching on writes no text here; the texts come with the next cursor message. Switching off
    // has to clear them at once, because ShowCursor ignores messages from then on.
    if (!showCursorValue) ClearCursor();
}

void CInteractorStyleOverlay::OnWindowSize(int, int) {
    // The scale is read from the view and not from the arguments, as it also changes without a
    // resize.
    ShowScale();
}

void CInteractorStyleOverlay::OnLeave() {
    // This comes before the early return, or FollowCursor would go on picking at the last position
    // inside the pane.
    pointerInside = false;
    if (!Has(KVEOverlayModePETPixelValue)) return;
    Set(KVEOverlayModePETPixelValue, "");
    Set(KVEOverlayModePETPixelBodyPos, "");
}

void CInteractorStyleOverlay::ShowSlice(int index, int count) {
    Set(KVEOverlayModeSliceNumber, SliceNumberText(index, count));
    Set(KVEOverlayModeSlicePosition, GetSlicePositionText(View()));
    Set(KVEOverlayModeDynamicPETImageTime, AcquisitionTimeText(View()));
    Set(KVEOverlayModeSeriesIndex, std::to_string(Agency().GetSeriesIndex()));
    // Paging puts another image under the pointer without a mouse move, so the old pixel value no
    // longer holds.
    FollowCursor();
}

void CInteractorStyleOverlay::ShowWindow(double width, double level) {
    Set(KVEOverlayModeWW, WindowWidthText(width));
    Set(KVEOverlayModeWL, WindowLevelText(level));
    ShowDose(width, level, View().GetSeries(), View().GetPixelUnit());
}

void CInteractorStyleOverlay::ShowFusionWindow(double width, double level) {
    // Without a fusion image the message is dropped and the dose of the base image stays.
    if (const CKeloSeries* fusion = View().GetFusionSeries()) {
        // Only a PET has units; a fused CT keeps whatever unit the view holds for a PET to come.
        ShowDose(width, level, fusion, IsPET(fusion) ? View().GetFusionPixelUnit() : KVEPixelUnitBase);
    }
}

/// The range is that of the window changed last, so the unit beside it must be that image's too.
void CInteractorStyleOverlay::ShowDose(double width, double level, const CKeloSeries* series,
                                       KVE_PixelWWWLUnit unit) {
    Set(KVEOverlayModeDose, DoseText(width, level, series, unit, "--"));
    Set(KVEOverlayModeSUVType, ShownUnitName(series, unit));
}

void CInteractorStyleOverlay::ShowUnit() {
    // The name follows the base image, and the range text is not rewritten here.
    Set(KVEOverlayModeSUVType, ShownUnitName(View().GetSeries(), View().GetPixelUnit()));
}

void CInteractorStyleOverlay::ShowCursor(const PixelPickParam* pick) {
    // A pick that arrives after the texts were switched off must not bring them back.
    if (!pick || !showCursorValue) return;
    // A zoomed image reaches beyond the pane, but there it is under nobody's cursor.
    const auto [width, height] = Agency().GetWindowSize();
    if (!windowing::Rect{0, 0, width, height}.Contains({pick->display[0], pick->display[1]}))
        return ClearCursor();
    Set(KVEOverlayModeCursorValue, CursorValueText(*pick, cursorValue));

    // A negative column or row marks a point beside the image. The two PET texts are then emptied,
    // while the cursor value above depends only on its own lower limit.
    const bool onImage = pick->column >= 0 && pick->row >= 0;
    Set(KVEOverlayModePETPixelBodyPos, onImage ? GetCursorPositionText(View(), Vec3::From(pick->world)) : "");
    Set(KVEOverlayModePETPixelValue, onImage ? PETValueText(View(), *pick) : "");
}

/// The picture has changed under a pointer that rests.
void CInteractorStyleOverlay::FollowCursor() {
    // All three conditions must hold for a new pick; otherwise the texts would describe a pixel
    // nobody points at.
    if (!showCursorValue || !pointerInside || !Agency().IsSelectionBoxShown()) return ClearCursor();
    // The event still holds the last pointer position, which is valid while the pointer rests
    // inside.
    Agency().PickPixel({event.x, event.y});
}

void CInteractorStyleOverlay::ClearCursor() {
    for (const auto mode :
         {KVEOverlayModeCursorValue, KVEOverlayModePETPixelBodyPos, KVEOverlayModePETPixelValue})
        Set(mode, "");
}

void CInteractorStyleOverlay::ShowOrientation() {
    // The message is handled without its payload, so everything here is read from the view, which
    // must already have turned.
    Set(KVEOverlayModeViewerMode, ViewerModeText(View()));
    Set(KVEOverlayModeThickness, ThicknessText(View(), 6));
    Set(KVEOverlayModeSlicePosition, GetSlicePositionText(View()));
    // Another plane comes with another camera, which no message announces.
    ShowScale();
}

void CInteractorStyleOverlay::ShowLabels(const OrientationLabels* labels) {
    // The top label stands for all four: without a live value for it, the mode, position and
    // thickness below are left alone as well.
    if (!labels || !Has(KVEOverlayModeOrientationCharTop)) return;
    Set(KVEOverlayModeOrientationCharTop, FieldText(labels->labels[OrientationLabels::Top]));
    Set(KVEOverlayModeOrientationCharBottom, FieldText(labels->labels[OrientationLabels::Bottom]));
    Set(KVEOverlayModeOrientationCharLeft, FieldText(labels->labels[OrientationLabels::Left]));
    Set(KVEOverlayModeOrientationCharRight, FieldText(labels->labels[OrientationLabels::Right]));
    Set(KVEOverlayModeViewerMode, ViewerModeText(View()));
    Set(KVEOverlayModeSlicePosition, GetSlicePositionText(View()));
    // This call also ends in FollowCursor, so new labels renew the cursor texts too.
    ShowThickness(Agency().GetZoomFactor());  // It is measured along the viewing direction.
}

// The number comes from the zoom message or from the agency's zoom factor, and both paths must
// pass the same quantity.
void CInteractorStyleOverlay::ShowThickness(double thickness) {
    const bool isGeneral = Agency().GetRenderType() == RenderType::General;
    Set(KVEOverlayModeSliceThickness, isGeneral ? CutNumber(thickness, 1) : FormatFixed(thickness, 1));
    FollowCursor();
}

void CInteractorStyleOverlay::ShowScale() {
    // Despite the mode's name this text is a length in millimetres, not a ratio.
    Set(KVEOverlayModeZoomRatio, CutNumber(View().GetViewWorldSize(), 1) + "mm");
}

bool CInteractorStyleOverlay::Has(KVE_OverlayTextInterMode mode) const {
    // A view without an overlay manager has no live values, so callers need no check of their own.
    const COverlayManager* manager = View().GetOverlayManager();
    return manager && manager->HasLiveValue(mode);
}

void CInteractorStyleOverlay::Set(KVE_OverlayTextInterMode mode, std::string_view text) const {
    // Without a manager the text is dropped. The next message of that kind writes it afresh, as
    // nothing is kept here.
    if (COverlayManager* manager = View().GetOverlayManager()) manager->SetLiveText(mode, text);
}

}  // namespace KELOLUMAREX
