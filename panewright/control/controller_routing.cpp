// The operations that the controller hands to the view manager unchanged.
#include "control/view_manager.h"
#include "panewright/controller.h"

namespace KELOLUMAREX {

// Slices and orientation.

void CLumarexController::SetViewOrientation(int viewId, KVE_ViewOrientation orientation) {
    // Neither the id nor the value is checked on this side; both go on as given.
    Views().SetViewOrientation(viewId, orientation);
}

// Nothing is assigned to the reference here, so give the variable a start value if the id might no
// longer name a view.
void CLumarexController::GetViewOrientation(int viewId, KVE_ViewOrientation& orientation) {
    Views().GetViewOrientation(viewId, orientation);
}

void CLumarexController::GetSliceNumber(int viewId, int& count) {
    Views().GetSliceNumber(viewId, count);
}

// The index is not compared here with the count from GetSliceNumber.
void CLumarexController::SetImageIndex(int viewId, int index) {
    Views().SetImageIndex(viewId, index);
}

void CLumarexController::GetImageIndex(int viewId, int& index) {
    Views().GetImageIndex(viewId, index);
}

// A relative step that reports nothing back, so a caller that displays the slice number has to
// read it with GetImageIndex afterwards.
void CLumarexController::MoveToNextSlice(int viewId) {
    Views().MoveToNextSlice(viewId);
}

void CLumarexController::MoveToPriorSlice(int viewId) {
    Views().MoveToPriorSlice(viewId);
}

// The overload without a sub-view index; the layout version takes one between the id and the
// point. The point has to address three doubles.
void CLumarexController::SetSliceIndexByNearPoint(int viewId, const double point[3]) {
    Views().SetSliceIndexByNearPoint(viewId, point);
}

// Writes through the caller's pointer, so the array needs room for three doubles.
void CLumarexController::GetSliceCenterPoint(int viewId, double point[3]) {
    Views().GetSliceCenterPoint(viewId, point);
}

// The point is const and only read, while GetCrossPosition fills the caller's array.
void CLumarexController::SetCrossPosition(int viewId, const double point[3]) {
    Views().SetCrossPosition(viewId, point);
}

void CLumarexController::GetCrossPosition(int viewId, double point[3]) {
    Views().GetCrossPosition(viewId, point);
}

// Window, colour, camera and capture.

void CLumarexController::SetWWWL(int viewId, int width, int level) {
    // Width comes before level and both are int, so swapped arguments still compile: 400, 40 means
    // width 400 and level 40.
    Views().SetWWWL(viewId, width, level);
}

// The outputs follow the same order as the setter, width first.
void CLumarexController::GetWWWL(int viewId, int& width, int& level) {
    Views().GetWWWL(viewId, width, level);
}

void CLumarexController::SetDefaultWWWL(int viewId) {
    Views().SetDefaultWWWL(viewId);
}

// Fusion settings have methods of their own instead of a flag, so a change meant for both has to
// be requested twice.
void CLumarexController::SetFusionWWWL(int viewId, int width, int level) {
    Views().SetFusionWWWL(viewId, width, level);
}

void CLumarexController::GetFusionWWWL(int viewId, int& width, int& level) {
    Views().GetFusionWWWL(viewId, width, level);
}

// The argument type selects the overload: an enumeration value comes here, a KVS_LookupTable
// struct goes to the next one.
void CLumarexController::SetLookupTable(int viewId, KVE_LookupTable table) {
    Views().SetLookupTable(viewId, table);
}

void CLumarexController::SetLookupTable(int viewId, KVS_LookupTable table) {
    Views().SetLookupTable(viewId, table);
}

// Has the same pair of overloads as SetLookupTable, again chosen by the type of the table
// argument.
void CLumarexController::SetFusionLookupTable(int viewId, KVE_LookupTable table) {
    Views().SetFusionLookupTable(viewId, table);
}

void CLumarexController::SetFusionLookupTable(int viewId, KVS_LookupTable table) {
    Views().SetFusionLookupTable(viewId, table);
}

void CLumarexController::SetImageFilter(int viewId, KVE_ImageFilter filter) {
    Views().SetImageFilter(viewId, filter);
}

void CLumarexController::SetOpacityMode(int viewId, KVE_OpacityMode mode) {
    Views().SetOpacityMode(viewId, mode);
}

void CLumarexController::SetFusionOpacityMode(int viewId, KVE_OpacityMode mode) {
    Views().SetFusionOpacityMode(viewId, mode);
}

// The ratio is passed on without being limited to a range here.
void CLumarexController::SetFusionRatio(int viewId, float ratio) {
    Views().SetFusionRatio(viewId, ratio);
}

void CLumarexController::ShowRuler(int viewId, bool show) {
    Views().ShowRuler(viewId, show);
}

void CLumarexController::ShowGreyBar(int viewId, bool show) {
    Views().ShowGreyBar(viewId, show);
}

void CLumarexController::ShowFusionGreyBar(int viewId, bool show) {
    Views().ShowFusionGreyBar(viewId, show);
}

void CLumarexController::ShowSelectionBox(int viewId, bool show) {
    Views().ShowSelectionBox(viewId, show);
}

// There is no on or off argument, so a caller can ask for a flip but not for a particular final
// state.
void CLumarexController::FlipX(int viewId) {
    Views().FlipX(viewId);
}

void CLumarexController::FlipY(int viewId) {
    Views().FlipY(viewId);
}

// Whole degrees only: a caller that passes 22.5 has it converted to 22 before this method runs.
void CLumarexController::Rotate(int viewId, int degrees) {
    Views().Rotate(viewId, degrees);
}

// The camera is read through a const pointer, which is not tested for null here.
void CLumarexController::SetCamera(int viewId, const KVS_Status_CameraProperty* camera) {
    Views().SetCamera(viewId, camera);
}

// The struct belongs to the caller and is filled through the pointer.
void CLumarexController::GetCamera(int viewId, KVS_Status_CameraProperty* camera) {
    Views().GetCamera(viewId, camera);
}

void CLumarexController::SetImageProperty(int viewId, const KVS_Status_ImageProperty* property) {
    Views().SetImageProperty(viewId, property);
}

void CLumarexController::GetImageProperty(int viewId, KVS_Status_ImageProperty* property) {
    Views().GetImageProperty(viewId, property);
}

// The kind selects the capture, and the result comes back through the struct that the caller
// supplies.
void CLumarexController::CaptureView(int viewId, KVE_CaptureView kind, KVS_CaptureView* capture) {
    Views().CaptureView(viewId, kind, capture);
}

// Pixel units.

void CLumarexController::SetPixelUnit(int viewId, KVE_PixelWWWLUnit unit) {
    // The display unit is set apart from the window values, which SetWWWL takes as ints without a
    // unit.
    Views().SetPixelUnit(viewId, unit);
}

void CLumarexController::GetPixelUnit(int viewId, KVE_PixelWWWLUnit& unit) {
    Views().GetPixelUnit(viewId, unit);
}

void CLumarexController::SetFusionPixelUnit(int viewId, KVE_PixelWWWLUnit unit) {
    Views().SetFusionPixelUnit(viewId, unit);
}

void CLumarexController::GetFusionPixelUnit(int viewId, KVE_PixelWWWLUnit& unit) {
    Views().GetFusionPixelUnit(viewId, unit);
}

// Both bounds are doubles in the order low, high, and that order is not checked here.
void CLumarexController::SetPETDoseRange(int viewId, double low, double high) {
    Views().SetPETDoseRange(viewId, low, high);
}

void CLumarexController::SetFusionPETDoseRange(int viewId, double low, double high) {
    Views().SetFusionPETDoseRange(viewId, low, high);
}

// Arguments are grouped as source unit with its pair, then target unit with its pair. Inputs are
// copies and outputs are references, so the same variables may serve as both: width is already
// copied when widthOut is written.
int CLumarexController::ConvertWWWLByUnit(int viewId, KVE_PixelWWWLUnit from, double width, double level,
                                          KVE_PixelWWWLUnit to, double& widthOut, double& levelOut) {
    return Views().ConvertWWWLByUnit(viewId, from, width, level, to, widthOut, levelOut);
}

// Grouped like ConvertWWWLByUnit, with low and high in place of width and level.
int CLumarexController::ConvertPETDoseRangeByUnit(int viewId, KVE_PixelWWWLUnit from, double low, double high,
                                                  KVE_PixelWWWLUnit to, double& lowOut, double& highOut) {
    return Views().ConvertPETDoseRangeByUnit(viewId, from, low, high, to, lowOut, highOut);
}

// Takes a series record instead of a view id, so a unit can be tested before the series is given
// to a view.
int CLumarexController::ValidateUnit(const MED_STRUCT_SERIES* series, KVE_PixelWWWLUnit unit) {
    return Views().ValidateUnit(series, unit);
}

// Overlay texts.

void CLumarexController::SetOverlay(int viewId, const KVS_OverlayText* text) {
    Views().SetOverlay(viewId, text);
}

// Both arguments are ints, the view first and the overlay second, so swapping them still compiles.
void CLumarexController::RemoveOverlay(int viewId, int id) {
    Views().RemoveOverlay(viewId, id);
}

void CLumarexController::RemoveAllOverlay(int viewId) {
    Views().RemoveAllOverlay(viewId);
}

// Hiding and showing take no overlay id, so a single text cannot be addressed this way, as it can
// be in RemoveOverlay.
void CLumarexController::HideOverlay(int viewId) {
    Views().HideOverlay(viewId);
}

void CLumarexController::ShowOverlay(int viewId) {
    Views().ShowOverlay(viewId);
}

// One call carries both the switch and the kind of value, so a kind has to be named even when
// switching off.
void CLumarexController::ShowCursorRalativeValue(int viewId, bool show, KVE_CursorValue what) {
    Views().ShowCursorRalativeValue(viewId, show, what);
}

// Regions of interest.

void CLumarexController::CreateROI(int viewId, KVE_ROIType type) {
    // No handle to the new region is returned. The calls that follow name their target as the
    // selected region or as all regions of the view.
    Views().CreateROI(viewId, type);
}

void CLumarexController::RemoveSelectedROI(int viewId) {
    Views().RemoveSelectedROI(viewId);
}

void CLumarexController::RemoveAllROI(int viewId) {
    Views().RemoveAllROI(viewId);
}

// Takes no source or target: the source is the selection in the view, so something has to be
// selected first.
void CLumarexController::CopySelectedROI(int viewId) {
    Views().CopySelectedROI(viewId);
}

void CLumarexController::ShowROI(int viewId) {
    Views().ShowROI(viewId);
}

void CLumarexController::HideROI(int viewId) {
    Views().HideROI(viewId);
}

// Captions have their own pair of calls, apart from showing and hiding the regions.
void CLumarexController::ShowROICaption(int viewId) {
    Views().ShowROICaption(viewId);
}

void CLumarexController::HideROICaption(int viewId) {
    Views().HideROICaption(viewId);
}

// The style is passed by value, so the caller's struct is not written to.
void CLumarexController::SetROICommonViewStyle(int viewId, KVS_ROI_Common_ViewStyle style) {
    Views().SetROICommonViewStyle(viewId, style);
}

void CLumarexController::SetROIViewStyle(int, KVS_ROI_ViewStyle) {}

// The 3-D regions have their own set of calls, which mirrors the selected and all pattern used
// above.
void CLumarexController::RemoveSelected3DROI(int viewId) {
    Views().RemoveSelected3DROI(viewId);
}

void CLumarexController::RemoveAll3DROI(int viewId) {
    Views().RemoveAll3DROI(viewId);
}

void CLumarexController::CopySelected3DROI(int viewId) {
    Views().CopySelected3DROI(viewId);
}

void CLumarexController::Show3DROI(int viewId) {
    Views().Show3DROI(viewId);
}

void CLumarexController::Hide3DROI(int viewId) {
    Views().Hide3DROI(viewId);
}

void CLumarexController::SetSelected3DROIColor(int viewId, KVS_RGB color) {
    Views().SetSelected3DROIColor(viewId, color);
}

// The colour is returned by reference, whereas the setter receives a copy.
void CLumarexController::GetSelected3DROIColor(int viewId, KVS_RGB& color) {
    Views().GetSelected3DROIColor(viewId, color);
}

// Takes only the property, while the getter below reports type and property together.
void CLumarexController::SetSelected3DROIProperty(int viewId, KVS_3DROI_Property property) {
    Views().SetSelected3DROIProperty(viewId, property);
}

void CLumarexController::GetSelected3DROIProperty(int viewId, KVE_3DROI_Type& type,
                                                  KVS_3DROI_Property& property) {
    Views().GetSelected3DROIProperty(viewId, type, property);
}

// For callers that need the type alone and have no property struct at hand.
void CLumarexController::GetSelected3DROIType(int viewId, KVE_3DROI_Type& type) {
    Views().GetSelected3DROIType(viewId, type);
}

// Mouse actions.

void CLumarexController::SetBrowserViewMouseAction(int viewId, KVE_MouseButton button,
                                                   KVE_BrowserMouseAction action) {
    // Each family of views has its own method and action type, so an MPR action does not fit this
    // call. The button type is shared by all of them.
    Views().SetBrowserViewMouseAction(viewId, button, action);
}

void CLumarexController::SetMPRViewMouseAction(int viewId, KVE_MouseButton button,
                                               KVE_MPRMouseAction action) {
    Views().SetMPRViewMouseAction(viewId, button, action);
}

void CLumarexController::SetCPRViewMouseAction(int viewId, KVE_MouseButton button,
                                               KVE_CPRMouseAction action) {
    Views().SetCPRViewMouseAction(viewId, button, action);
}

void CLumarexController::SetAlignmentViewMouseAction(int viewId, KVE_MouseButton button,
                                                     KVE_AlignmentMouseAction action) {
    Views().SetAlignmentViewMouseAction(viewId, button, action);
}

// Cine.

void CLumarexController::SetCineParam(int viewId, KVE_CineMode mode, KVS_Cine_Param param) {
    // The mode and the parameter struct travel together, so a change of one means passing both
    // again.
    Views().SetCineParam(viewId, mode, param);
}

// Three ints in the order begin, end, step, passed on with no check here that begin comes before
// end.
void CLumarexController::CineRange(int viewId, int begin, int end, int step) {
    Views().CineRange(viewId, begin, end, step);
}

void CLumarexController::CineEnableCyclePlay(int viewId, bool cycle) {
    Views().CineEnableCyclePlay(viewId, cycle);
}

void CLumarexController::CineStart(int viewId) {
    Views().CineStart(viewId);
}

// The direction is chosen by calling this instead of CineStart; neither takes a direction
// argument.
void CLumarexController::CineStartInverse(int viewId) {
    Views().CineStartInverse(viewId);
}

void CLumarexController::CineStop(int viewId) {
    Views().CineStop(viewId);
}

void CLumarexController::CinePause(int viewId) {
    Views().CinePause(viewId);
}

// Resuming after CinePause is a request of its own and does not go through CineStart here.
void CLumarexController::CinePauseResume(int viewId) {
    Views().CinePauseResume(viewId);
}

void CLumarexController::CineGoBegin(int viewId) {
    Views().CineGoBegin(viewId);
}

// This and CineBackward take no step size; the step is an argument of CineRange.
void CLumarexController::CineForward(int viewId) {
    Views().CineForward(viewId);
}

void CLumarexController::CineBackward(int viewId) {
    Views().CineBackward(viewId);
}

// Volume rendering.

void CLumarexController::SetVRMode(int viewId, KVE_VRMode mode) {
    Views().SetVRMode(viewId, mode);
}

// Accepts only the struct form; SetLookupTable also has an overload for the enumeration.
void CLumarexController::SetVRClut(int viewId, KVS_LookupTable table) {
    Views().SetVRClut(viewId, table);
}

void CLumarexController::SetVROpacity(int viewId, KVS_VROpacity opacity) {
    Views().SetVROpacity(viewId, opacity);
}

// The level is a double and is passed on without being limited or rounded here.
void CLumarexController::SetVRLOD(int viewId, double level) {
    Views().SetVRLOD(viewId, level);
}

}  // namespace KELOLUMAREX
