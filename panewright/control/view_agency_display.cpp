/// The bridge's windows and colours.
#include <algorithm>

#include "control/view_agency_commands.h"
#include "keelbase/clamp.h"
#include "keelbase/unit_conversion.h"

namespace KELOLUMAREX {
namespace {

/// PET's stored values span far more than CT's, so a drag in them moves this many times faster.
constexpr double kPETDragGain = 50;
// Added to the width for each pixel dragged upwards, so 30 pixels widen the window by 3.
constexpr double kNMWidthPerPixel = 0.1;

}  // namespace

// A refused command leaves the window as it was, so cached values survive, and the result tells
// the caller whether they are fresh.
bool CViewAgency::ReadWindow(ViewCommand command, Window& window) {
    const auto answer = Ask<double, double>(command);
    if (answer) std::tie(window.width, window.level) = *answer;
    return answer.has_value();
}

void CViewAgency::ReadWindows() {
    ReadWindow(ViewCommand::GetWWWL, window_);
    ReadWindow(ViewCommand::GetFusionWWWL, fusionWindow_);
}

void CViewAgency::GetWWWL(double& width, double& level) {
    // Reading also refreshes the cached window, which SetWWWL compares against and from which the
    // next drag starts.
    if (!ReadWindow(ViewCommand::GetWWWL, window_)) return;
    width = window_.width;
    level = window_.level;
}

void CViewAgency::GetFusionWWWL(double& width, double& level) {
    if (!ReadWindow(ViewCommand::GetFusionWWWL, fusionWindow_)) return;
    width = fusionWindow_.width;
    level = fusionWindow_.level;
}

void CViewAgency::SetWWWL(double width, double level) {
    // The comparison is exact and against the cached pair. SetFusionWWWL has no such check and
    // sends a repeated pair again.
    if (Window{width, level} != window_) SendWindow({width, level});
}

void CViewAgency::SetFusionWWWL(double width, double level) {
    SendFusionWindow({width, level}, false);
}

// The render view refuses a window that is not finite or far too large, and then the cached one stays true.
void CViewAgency::SendWindow(Window window) {
    if (!Send(ViewCommand::SetWWWL, window.width, window.level)) return;
    // The cache has to change before the notification, which posts its values from there.
    // SendFusionWindow keeps the same order.
    window_ = window;
    NotifyWWWL();
}

void CViewAgency::SendFusionWindow(Window window, bool byDrag) {
    if (!Send(ViewCommand::SetFusionWWWL, window.width, window.level)) return;
    fusionWindow_ = window;
    NotifyFusionWWWL(byDrag);
}

void CViewAgency::SetDefaultWWWL() {
    if (!Send(ViewCommand::SetDefaultWWWL)) return;
    // The render view chooses the defaults, so both windows are read back before they are posted.
    ReadWindows();
    NotifyWWWL();
    NotifyFusionWWWL(false);
}

void CViewAgency::AdjustWWWL(int dx, int dy) {
    if (!view_ || !RenderView()) return;
    // Comes before the window is sent, because NotifyWWWL reads this flag from the view for its
    // message.
    view_->SetPerImageWindow(false);
    if (const CKeloSeries* fusion = view_->GetFusionSeries()) {
        SendFusionWindow(DragPETWindow(fusionWindow_, fusion, view_->GetFusionPixelUnit(), dx, dy), true);
    } else {
        SendWindow(DragWindow(dx, dy));
    }
}

// Relies on AdjustWWWL having checked the view. Each step starts from the cached window, so
// successive steps of a drag add up.
CViewAgency::Window CViewAgency::DragWindow(int dx, int dy) const {
    if (view_->GetImageKind() == ViewModality::PET) {
        return DragPETWindow(window_, view_->GetSeries(), view_->GetPixelUnit(), dx, dy);
    }
    if (view_->GetImageKind() == ViewModality::NM) {
        // Counts are shown from zero upwards, so the level follows the width.
        const double width = std::max(0.0, window_.width + kNMWidthPerPixel * dy);
        // From a width of 10, a drag of 20 pixels up gives width 12 and level 6. A long drag down
        // stops at zero for both.
        return {width, width / 2};
    }
    // With a ratio of 2, a drag of 3 right and 5 down widens the window by 6 and lowers the level
    // by 10.
    return window_.Moved(dx * pixelScaleRatioCT_, dy * pixelScaleRatioCT_);
}

CViewAgency::Window CViewAgency::DragPETWindow(Window window, const CKeloSeries* series,
                                               KVE_PixelWWWLUnit unit, int dx, int dy) const {
    // Windows on PET are kept exactly, so that steps of less than one sample add up.
    if (unit == KVEPixelUnitBase) {
        // With a ratio of 1, each pixel changes the width or the level by 50 stored values.
        const double gain = pixelScaleRatioCT_ * kPETDragGain;
        return {window.width + dx * gain, window.level + dy * gain};
    }
    // In a unit only the top of the display range moves.
    double low, high;
    // The window becomes a low and a high end in the display unit, is changed there and is
    // converted back at the end. The vertical movement has no effect on this path.
    WindowToRange(window.width, window.level, series, unit, &low, &high);
    low = std::max(low, 0.0);
    high += dx * pixelScaleRatioPET_;
    // A top dragged to zero or below collapses onto the low end. One that stays positive but
    // passes below it trades places with it: 1 to 10 with the top moved down by 9.5 becomes 0.5 to
    // 1, so the low end never exceeds the high one.
    if (high <= 0) high = low;
    if (high < low) std::swap(low, high);
    RangeToWindow(low, high, series, unit, &window.width, &window.level);
    return window;
}

// The fraction is dropped at each step: 400 moved by 1.5 gives 401, and the next step starts from
// 401.
CViewAgency::Window CViewAgency::Window::Moved(double byWidth, double byLevel) const {
    return {static_cast<double>(ClampedCast(width + byWidth)),
            static_cast<double>(ClampedCast(level + byLevel))};
}

void CViewAgency::NotifyWWWL() {
    // The view is checked here although Post checks it too, because the arguments are evaluated
    // before Post runs.
    if (view_) Post(VM_WWWLChanged, window_.width, window_.level, view_->HasPerImageWindow());
}

void CViewAgency::NotifyFusionWWWL(bool byDrag) {
    Post(VM_FusionWWWLChanged, fusionWindow_.width, fusionWindow_.level, byDrag ? 1 : -1);
}

void CViewAgency::NotifyPixelUnit() {
    if (view_) Post(VM_PixelUnitChanged, view_->GetPixelUnit(), view_->GetFusionPixelUnit());
}

void CViewAgency::SetImageFilter(KVE_ImageFilter filter) {
    Send(ViewCommand::SetImageFilter, &filter);
}

void CViewAgency::SetOpacityMode(KVE_OpacityMode mode) {
    Send(ViewCommand::SetOpacityMode, mode);
}

void CViewAgency::SetFusionOpacityMode(KVE_OpacityMode mode) {
    Send(ViewCommand::SetFusionOpacityMode, mode);
}

void CViewAgency::SetFusionRatio(float ratio) {
    Send(ViewCommand::SetFusionRatio, ratio);
}

void CViewAgency::SetLookupTable(KVE_LookupTable table) {
    colors_.LoadLookupTable(table);
    SendColors(ViewCommand::SetLookupTable, colors_);
}

void CViewAgency::SetFusionLookupTable(KVE_LookupTable table) {
    fusionColors_.LoadLookupTable(table);
    SendColors(ViewCommand::SetFusionLookupTable, fusionColors_);
}

void CViewAgency::SetLookupTableRGB(const KVS_LookupTable& table) {
    colors_ = ColorTable(table);
    SendColors(ViewCommand::SetLookupTable, colors_);
}

void CViewAgency::SetFusionLookupTableRGB(const KVS_LookupTable& table) {
    fusionColors_ = ColorTable(table);
    SendColors(ViewCommand::SetFusionLookupTable, fusionColors_);
}

void CViewAgency::SendColors(ViewCommand command, const ColorTable& colors) {
    // Sends the address of the entries and their count, not the table itself.
    Send(command, colors.entries.data(), colors.count);
}

KVS_LookupTable CViewAgency::GetLookupTableRGB() const {
    // Answered from the bridge's own copy, without asking the render view.
    return colors_.ToRGB();
}

void CViewAgency::SetBackgroundColor(uint32_t color) {
    // The lowest byte is red: 0x000080FF unpacks to red 255, green 128 and blue 0.
    const KVS_RGB rgb = UnpackColor(color);
    Send(ViewCommand::SetBackgroundColor, rgb.r, rgb.g, rgb.b);
}

void CViewAgency::GetImageProperty(KVS_Status_ImageProperty& property) {
    Send(ViewCommand::GetImageProperty, &property);
}

void CViewAgency::GetPropertyBlock(KVS_Status_ImageProperty& property) {
    Send(ViewCommand::GetFusionProperty, &property);
}

void CViewAgency::SetImageProperty(const KVS_Status_ImageProperty& property) {
    // The record replaces colours and camera together, so the cached colours are taken from it and
    // the windows are read back, but only once the command is accepted. Otherwise the caches would
    // no longer describe what is shown.
    if (!Send(ViewCommand::SetImageProperty, &property)) return;
    colors_ = ColorTable(property.colours);
    ReadWindows();
    Post(VM_CameraChanged, &property.camera);
    NotifyOrientationLabels();
}

void CViewAgency::SetPropertyBlock(const KVS_Status_ImageProperty& property) {
    if (!Send(ViewCommand::SetFusionProperty, &property)) return;
    fusionColors_ = ColorTable(property.colours);
    // Reads both windows again, as the main image's setter does, and leaves it to the caller to
    // announce them.
    ReadWindows();
}

}  // namespace KELOLUMAREX
