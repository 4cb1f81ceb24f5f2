/// The bridge's captures.
#include <algorithm>
#include <vector>

#include "annotation/overlay_manager.h"
#include "control/pym_functions.h"
#include "control/view_agency_commands.h"

namespace KELOLUMAREX {
namespace {

/// Takes the texts, the ruler and the grey bars off a view for one scope.
class UndecoratedScope {
public:
    // The flags are member initialisers, so they have recorded the visible state before this body
    // hides anything.
    explicit UndecoratedScope(CKeloViewObject& view) : view_(view) {
        view_.HideOverlay();
        ShowBars(false, false, false);
    }
    UndecoratedScope(const UndecoratedScope&) = delete;
    UndecoratedScope& operator=(const UndecoratedScope&) = delete;
    // Runs on each way out of the scope, exceptions included. An overlay that was already hidden
    // stays hidden, and each bar returns to its recorded state.
    ~UndecoratedScope() {
        if (overlay_) view_.ShowOverlay();
        ShowBars(ruler_, greyBar_, fusionGreyBar_);
    }

private:
    void ShowBars(bool ruler, bool greyBar, bool fusionGreyBar) {
        view_.ShowRuler(ruler);
        view_.ShowGreyBar(greyBar);
        view_.ShowFusionGreyBar(fusionGreyBar);
    }

    // Must stay the first member, because the initialisers below read through it in declaration
    // order.
    CKeloViewObject& view_;
    const bool overlay_ = view_.GetOverlayManager()->IsVisible();
    const bool ruler_ = view_.IsRulerVisible();
    const bool greyBar_ = view_.IsGreyBarVisible();
    const bool fusionGreyBar_ = view_.IsFusionGreyBarVisible();
};

/// The visible rows along the border. The bottom right, which follows the cursor, is left out.
std::vector<PymOverlayText> TextsToBurn(const COverlayManager& overlay) {
    std::vector<PymOverlayText> texts;
    if (!overlay.IsVisible()) return texts;
    for (uint8_t place = KVEOverlayTopLeft; place <= KVEOverlayLeft; ++place) {
        if (place == KVEOverlayBottomRight) continue;
        // The cap keeps the 8-bit row counter finite: at 256 rows it would wrap from 255 to 0 and
        // never reach the end.
        const int rows = std::min<int>(overlay.GetCornerRowCount(place), UINT8_MAX);
        for (uint8_t row = 0; row < rows; ++row)
            texts.push_back({place, row, overlay.GetCornerText(place, row)});
    }
    return texts;
}

}  // namespace

struct CViewAgency::Picture {
    std::unique_ptr<uint8_t[]> pixels;  ///< RGB; null after a failure.
    Size size;

    // Borrows the pixels, so the result is valid only while this picture lives.
    PymRGB8Image ForToolkit() const { return {pixels.get(), size.width, size.height}; }
};

void CViewAgency::CaptureImage(double left, double bottom, double right, double top,
                               KVS_CaptureView& capture) {
    const CaptureRequest area{left, bottom, right, top};
    // Composing hides the view's decorations and reads its overlay texts, so it needs both a view
    // and an overlay manager.
    const bool compose = !captureScale_ && view_ && view_->GetOverlayManager();
    Picture picture = compose ? CaptureComposed(area, {capture.width, capture.height}) : Capture(area);
    if (!picture.pixels) return;
    // Ownership passes to the caller here, after the last point at which the capture can fail.
    capture.pixel = picture.pixels.release();
    capture.width = picture.size.width;
    capture.height = picture.size.height;
}

// The request is a copy because the command writes the buffer and its size into it. The buffer is
// owned from here on and is freed unless CaptureImage releases it.
CViewAgency::Picture CViewAgency::Capture(CaptureRequest area) {
    Send(ViewCommand::Capture, &area);
    return {std::unique_ptr<uint8_t[]>(area.pixel), {area.width, area.height}};
}

CViewAgency::Picture CViewAgency::CaptureUndecorated(const CaptureRequest& area) {
    // The scope ends only after the return value is built, so the capture runs with the
    // decorations off.
    const UndecoratedScope scope(*view_);
    return Capture(area);
}

CViewAgency::Picture CViewAgency::CaptureComposed(const CaptureRequest& area, Size size) {
    const PymFunctions toolkit;
    if (!toolkit.pymoverlay2DIntegration) return Capture(area);
    // One missing dimension is enough to drop both: 800 by 0 is composed at the size of the bare
    // capture.
    const bool ownSize = size.width <= 0 || size.height <= 0;
    // The record may never have been set: nothing is composed at a size that no capture may have.
    if (!ownSize && !CaptureFits(1, size)) return {};
    const Picture bare = CaptureUndecorated(area);
    // The decorations are back by now. Redrawing before the failure check means that the window is
    // redrawn for a failed capture too.
    view_->Render(true);
    if (!bare.pixels) return {};

    if (ownSize) size = bare.size;
    // Starting from a size_t keeps the product out of int arithmetic, where three bytes for each
    // of 40000 by 40000 pixels would overflow.
    Picture composed{std::make_unique<uint8_t[]>(std::size_t{3} * size.width * size.height), size};
    const std::vector<PymOverlayText> texts = TextsToBurn(*view_->GetOverlayManager());
    const auto [red, green, blue] = UnpackColor(view_->GetBackgroundColor());
    const uint8_t background[] = {red, green, blue};
    const PymRGB8Image source = bare.ForToolkit();
    PymRGB8Image result = composed.ForToolkit();
    toolkit.pymoverlay2DIntegration(texts.data(), &source, size.width, size.height,
                                    Fill<float>(ViewCommand::GetRulerStep), static_cast<int>(texts.size()),
                                    printOverlayFontSize_, &result, background);
    return composed;
}

}  // namespace KELOLUMAREX
