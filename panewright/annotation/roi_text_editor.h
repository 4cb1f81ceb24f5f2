#pragma once

#include <optional>
#include <string>

#include "keelbase/object.h"
#include "windowing/edit_box.h"

namespace KELOLUMAREX {

class CKeloViewBase;

/// The one box, shared by all views, in which the text of an annotation is typed. Until the first `Show`
/// there is no box: the text is empty, and moving, showing and setting do nothing.
class CROITextEditor : public CKeloObject {
public:
    static CROITextEditor* GetInstance();

    /// Reads the box's size, which it shares with the magnifier.
    void LoadConfig();

    /// Brings the box into that window and gives it the keys. It reads "Text" the first time, and is empty
    /// after that.
    void Show(const CKeloViewBase* view, windowing::Window& parent);
    /// The view of the last `Show`; to compare with, since it may be gone.
    const CKeloViewBase* GetView() const { return view_; }

    /// Centres the box on a display point of the view that occupies `viewRect` of the window.
    void MoveTo(windowing::Point anchor, const windowing::Rect& viewRect);
    windowing::Point GetPosition() const { return anchor_; }
    void SetVisible(bool visible);
    bool HasFocus() const { return box_ && box_->HasFocus(); }

    std::string GetText() const { return box_ ? box_->GetText() : ""; }
    void SetText(const std::string& text);

    void Destroy() { box_.reset(); }

private:
    std::optional<windowing::EditBox> box_;
    windowing::Size size_;
    const CKeloViewBase* view_ = nullptr;
    windowing::Point anchor_;
};

}  // namespace KELOLUMAREX
