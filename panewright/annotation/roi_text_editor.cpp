/*
 * Keeps one edit box that the views share for typing annotation text, and places it over the view
 * being edited. `Show` builds the box on first use and later hands the same one to the new parent,
 * so the moves and settings take effect only after it. `LoadConfig` fills the size that `MoveTo`
 * applies.
 */
#include "annotation/roi_text_editor.h"

#include "keelbase/clamp.h"
#include "keelbase/config_mgr.h"

namespace KELOLUMAREX {

CROITextEditor* CROITextEditor::GetInstance() {
    // Never deleted: views still use it while the process exits.
    static auto* const editor = new CROITextEditor;
    return editor;
}

void CROITextEditor::LoadConfig() {
    constexpr int kDefaultExtent = 80;
    CConfigMgr config;
    size_ = {config.Read("General", "MagnifierWeight", kDefaultExtent),
             config.Read("General", "MagnifierHeight", kDefaultExtent)};
}

void CROITextEditor::Show(const CKeloViewBase* view, windowing::Window& parent) {
    view_ = view;
    const bool isFirst = !box_;
    if (isFirst) box_.emplace();
    box_->SetParent(parent);
    box_->SetText(isFirst ? "Text" : "");
    box_->SetVisible(true);
    box_->SetFocus();
}

// The anchor's y counts up from the pane's bottom edge: a pane with left 100 and bottom 500, an
// anchor of (50, 40) and a box of 80 by 80 give left 110 and top 420.
void CROITextEditor::MoveTo(windowing::Point anchor, const windowing::Rect& viewRect) {
    if (!box_) return;
    anchor_ = anchor;
    // In doubles, because an anchor far outside the pane lies at the limits of an int.
    const double left = static_cast<double>(viewRect.left) + anchor.x - size_.width / 2;
    const double top = static_cast<double>(viewRect.bottom) - anchor.y - size_.height / 2;
    box_->Move(ClampedCast(left), ClampedCast(top), size_.width, size_.height);
    box_->SetVisible(true);
    box_->SetFocus();
}

void CROITextEditor::SetVisible(bool visible) {
    if (box_) box_->SetVisible(visible);
}

void CROITextEditor::SetText(const std::string& text) {
    if (box_) box_->SetText(text);
}

}  // namespace KELOLUMAREX
