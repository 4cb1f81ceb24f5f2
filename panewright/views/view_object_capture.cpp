// Pictures of the single view.

#include <algorithm>

#include "control/view_agency.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

// Takes still pictures of the view through the render bridge, either one frame or a full turn of a
// volume. Each picture goes through `CaptureViewRect`, which turns a window rectangle into
// fractions of the client area for the bridge. `CaptureView` replaces the caller's record only
// once it has pixels, so a failed capture leaves the record as it was.
constexpr int kTurntableFrames = 36;

/// Copies as much of `frame` as fits into the middle of `slot`.
void CopyCentred(const KVS_CaptureView& frame, uint8_t* slot, windowing::Size size) {
    // On each axis the smaller length wins, so a larger frame is cropped and a smaller one gets a
    // border. With a frame 100 wide and a slot 80 wide, 80 pixels are copied from column 10 of the
    // frame to column 0 of the slot.
    const int width = std::min(frame.width, size.width), height = std::min(frame.height, size.height);
    const auto offset = [&](int outerWidth, int outerHeight, int row) {
        const std::size_t top = (outerHeight - height) / 2, left = (outerWidth - width) / 2;
        return ((top + row) * outerWidth + left) * kBytesPerPixel;
    };
    for (int row = 0; row < height; ++row) {
        std::copy_n(frame.pixel + offset(frame.width, frame.height, row), width * kBytesPerPixel,
                    slot + offset(size.width, size.height, row));
    }
}

}  // namespace

void CKeloViewObject::CaptureViewRect(int x, int y, int cx, int cy, KVS_CaptureView& capture) {
    if (!CaptureFits(1, {cx, cy})) return;
    if (const auto port = ViewportOf({x, y, x + cx, y + cy})) {
        GetViewAgency()->CaptureImage(port->left, port->bottom, port->right, port->top, capture);
    }
}

KVS_CaptureView CKeloViewObject::CaptureFrame(windowing::Size size) {
    KVS_CaptureView frame{.count = 1, .width = size.width, .height = size.height};
    const windowing::Rect rect = GetRectInWindow();
    CaptureViewRect(rect.left, rect.top, rect.Width(), rect.Height(), frame);
    return frame;
}

void CKeloViewObject::CaptureView(KVE_CaptureView kind, KVS_CaptureView& capture) {
    if (kind < KVECaptureWholeView || kind > KVECaptureCurrentPane) return;
    if (kind == KVECaptureTurntable && IsVRView()) return CaptureTurntable(capture);
    const KVS_CaptureView frame = CaptureFrame({capture.width, capture.height});
    if (frame.pixel) capture = frame;
}

// No cine tick can come between the frames, so a running cine needs no pause.
void CKeloViewObject::CaptureTurntable(KVS_CaptureView& capture) {
    windowing::Size size{capture.width, capture.height};
    if (size.width <= 0 || size.height <= 0) size = {m_rcView.Width(), m_rcView.Height()};
    if (!m_pInteractor || !CaptureFits(kTurntableFrames, size)) return;

    const std::size_t frameBytes = kBytesPerPixel * size.width * size.height;
    // The buffer starts zeroed, so borders and frames that could not be captured stay zero.
    auto pixels = std::make_unique<uint8_t[]>(kTurntableFrames * frameBytes);
    KVS_Status_CameraProperty camera{};
    GetCamera(camera);
    for (int i = 0; i < kTurntableFrames; ++i) {
        // Each step is 360 / 36 = 10 degrees and comes before its picture, so the first shows 10
        // degrees and the last the full turn.
        GetViewAgency()->StepCineMode5(360 / kTurntableFrames);
        const KVS_CaptureView frame = CaptureFrame(size);
        // Frees the frame's buffer at the end of each round, since `CopyCentred` has copied what
        // is needed.
        const std::unique_ptr<uint8_t[]> framePixels(frame.pixel);
        if (framePixels) CopyCentred(frame, pixels.get() + i * frameBytes, size);
    }
    // The turning moved the real camera, so the one saved before the loop is put back.
    SetCamera(camera);

    // The old buffer goes only now that the new one is complete; `release` then hands that one to
    // the caller's record.
    delete[] capture.pixel;
    capture = {
        .count = kTurntableFrames, .pixel = pixels.release(), .width = size.width, .height = size.height};
}

}  // namespace KELOLUMAREX
