#pragma once

#include "glasspane/command_records.h"
#include "interaction/interactor_style.h"
#include "keelbase/pixel_unit.h"

namespace KELOLUMAREX {

class CKeloSeries;

/// Keeps the live overlay texts of its view up to date, by following the view's messages.
class CInteractorStyleOverlay final : public CInteractorStyle {
public:
    CInteractorStyleOverlay() : CInteractorStyle(InteractorStyleType::Overlay) {}

    void OnMessage(const ViewMessage& message) override;
    /// `UICommand::PickPixel` switches the cursor's texts; without a choice in `param` it switches them on.
    void OnUICommand(UICommand command, const UICommandParam& param) override;
    void OnWindowSize(int width, int height) override;

private:
    void OnEnter() override { pointerInside = true; }
    void OnLeave() override;

    /// Calls `show` with the message's payload.
    template <class... Items>
    void Handle(const ViewMessage& message, void (CInteractorStyleOverlay::*show)(Items...));
    void ShowSlice(int index, int count);
    void ShowWindow(double width, double level);
    void ShowFusionWindow(double width, double level);
    void ShowDose(double width, double level, const CKeloSeries* series, KVE_PixelWWWLUnit unit);
    void ShowUnit();
    void ShowCursor(const PixelPickParam* pick);
    void FollowCursor();
    void ClearCursor();
    void ShowOrientation();
    void ShowLabels(const OrientationLabels* labels);
    void ShowThickness(double thickness);
    void ShowScale();

    bool Has(KVE_OverlayTextInterMode mode) const;
    void Set(KVE_OverlayTextInterMode mode, std::string_view text) const;

    bool pointerInside = false;
    bool showCursorValue = false;
    KVE_CursorValue cursorValue = KVECursorValueBoth;
};

}  // namespace KELOLUMAREX
