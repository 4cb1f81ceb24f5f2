// How a composite places, frames and captures its sub-views.

#include "views/layouts.h"
#include "views/view_multi.h"

namespace KELOLUMAREX {
namespace {

void Place(CKeloViewBase& view, const KVS_RECT& rect) {
    view.SetViewRect(rect.x, rect.y, rect.width, rect.height);
}

/// Copies what fits of a sub-view's picture into its rectangle of the composite's.
void Paste(const KVS_CaptureView& part, const windowing::Rect& place, KVS_CaptureView& whole) {
    if (!part.pixel || place.left < 0 || place.top < 0) return;
    // The copied area is the smallest of what the part has, what its place holds and what is left
    // of the whole. A part 300 wide, put into a place 300 wide at left 400 of a picture 600 wide,
    // is cut to 200 columns. A result of zero or less copies nothing.
    const int width = std::min({part.width, place.Width(), whole.width - place.left});
    const int height = std::min({part.height, place.Height(), whole.height - place.top});
    for (int row = 0; width > 0 && row < height; ++row) {
        // The two pictures have different row lengths: the source steps by part.width and the
        // target by whole.width, even when fewer columns are copied.
        std::copy_n(part.pixel + kBytesPerPixel * row * part.width, kBytesPerPixel * width,
                    whole.pixel + kBytesPerPixel * ((place.top + row) * whole.width + place.left));
    }
}

}  // namespace

// The current layout, or one without an arrangement, changes nothing. Going from four panes to two
// parks two sub-views; going back calls CreateSubView until the count is right.
void CKeloViewMulti::SetLayout(KVE_Layout layout) {
    const std::optional<Arrangement> arrangement = ArrangementOf(layout);
    if (layout == m_nLayout || !arrangement) return;
    // Stored before the sub-views are arranged, since ArrangeSubViews looks the arrangement up
    // from this member.
    m_nLayout = layout;
    ParkSubViewsBeyond(arrangement->panes);
    while (GetSubViewCount() < arrangement->panes) CreateSubView();
    ArrangeSubViews();
    // Brings sub-views that have just joined in line with what the composite has been told so far.
    ReapplySettings();
}

// Works from the back, so the sub-views that stay are the first ones and keep their order. A
// parked view keeps its entry in m_handlers and is merely marked invalid; that mark lowers
// GetSubViewCount and so ends the loop.
void CKeloViewMulti::ParkSubViewsBeyond(int count) {
    const MessageSuspension quiet(*this);
    for (int position = static_cast<int>(m_handlers.size()) - 1; GetSubViewCount() > count; --position) {
        if (!m_handlers[position].valid) continue;
        CKeloViewBase& view = *m_handlers[position].view;
        view.CineStop();  // the host could not reach it any more
        view.ShowSelectionBox(false);
        // Makes the view let go of its series, which the host may free while the view is parked.
        view.SetViewData(nullptr);
        view.Deactivate();
        m_handlers[position].valid = false;
    }
    // The selection must name a sub-view that is still there. With two left, an index of 3 falls
    // back to 0.
    if (m_nSelectedIndex >= count) m_nSelectedIndex = 0;
}

// Moves nothing unless the number of sub-views matches the arrangement exactly. The cells are
// worked out from the composite's size alone, so they are relative to its own corner and not to
// the window.
void CKeloViewMulti::ArrangeSubViews() {
    const std::optional<Arrangement> arrangement = ArrangementOf(m_nLayout);
    const std::vector<CKeloViewBase*> views = SubViews();
    if (!arrangement || std::ssize(views) != arrangement->panes) return;
    for (int i = 0; i < arrangement->panes; ++i) {
        Place(*views[i], arrangement->Cell(i, {m_rcView.Width(), m_rcView.Height()}));
    }
    MatchCameras();
}

// The first sub-view is the model for the others, and it must have a series before its camera is
// copied. Does nothing unless the composite is set to one camera.
void CKeloViewMulti::MatchCameras() {
    CKeloViewBase* first = ValidAt(0);
    if (!m_bOneCamera || !first || !first->GetSeries()) return;
    KVS_Status_CameraProperty camera{};
    first->GetCamera(camera);
    EachQuietly([&](Base& view) {
        if (&view != first) view.SetCamera(camera);
    });
}

// Sends the remembered values through the ordinary setters, so they reach old and new sub-views
// alike. A setting that should survive a change of layout needs a member and a line here.
void CKeloViewMulti::ReapplySettings() {
    ShowSelectionBox(m_bSelectionBoxShown);
    for (const KVE_MouseButton button : {KVELeftMouseButton, KVEMouseWheelButton, KVERightMouseButton}) {
        SetMouseAction(m_buttonCommands[button], {button});
    }
    SetPixelUnit(m_nPixelUnit);
    ReapplyLookupTable();
    ShowGreyBar(m_bGreyBarVisible);
    ShowRuler(m_bRulerVisible);
    ShowFusionGreyBar(m_bFusionGreyBarVisible);
}

void CKeloViewMulti::ReapplyLookupTable() {
    // Works on a copy, because SetLookupTable writes m_customTable itself and would otherwise be
    // handed a reference into the member it is assigning.
    if (const std::optional<KVS_LookupTable> custom = m_customTable) {
        SetLookupTable(*custom);
    } else {
        SetLookupTable(m_nLookupTable);
    }
}

// Leaves rows and columns untouched for KVEFusion2x2 or a layout without an arrangement, so the
// caller must give them values beforehand.
void CKeloViewMulti::GetLayoutProperty(int& rows, int& columns) const {
    const std::optional<Arrangement> arrangement = ArrangementOf(m_nLayout);
    if (!arrangement || m_nLayout == KVEFusion2x2) return;
    rows = arrangement->rows;
    columns = arrangement->columns;
}

// The camera is read before the view changes size and set again afterwards, so the new rectangle
// does not decide what is seen.
void CKeloViewMulti::MaximizeSelectedView(bool maximize, KVS_RECT& rect) {
    CKeloViewBase* selected = GetSelectedSubView();
    if (!selected) return;
    KVS_Status_CameraProperty camera{};
    selected->GetCamera(camera);
    PlaceSelectedView(maximize, rect);
    // On the way back every sub-view gets the camera, which carries over what was done while one
    // of them filled the composite.
    maximize ? selected->SetCamera(camera) : Each(&Base::SetCamera, camera);
}

// When maximizing, rect is filled with the old place; when restoring, it is read, so the caller
// must hand the same record back. In a composite of 800 by 600, a pane at (400, 0) sized 400 by
// 300 is recorded as {400, 0, 400, 300} and then fills {0, 0, 800, 600}. The others can simply be
// activated again, since a single view keeps its rectangle while inactive.
void CKeloViewMulti::PlaceSelectedView(bool maximize, KVS_RECT& rect) {
    CKeloViewBase* selected = GetSelectedSubView();
    if (!selected) return;
    for (CKeloViewBase* view : SubViews()) {
        if (view != selected) maximize ? view->Deactivate() : view->Activate();
    }
    if (maximize) {
        const windowing::Rect was = selected->GetViewRect();
        rect = {was.left, was.top, was.Width(), was.Height()};
        selected->SetViewRect(0, 0, m_rcView.Width(), m_rcView.Height());
    } else {
        // The record has been in the host's hands.
        const auto limit = [](int value) { return std::clamp(value, 0, windowing::kMaxWindowExtent); };
        Place(*selected, {limit(rect.x), limit(rect.y), limit(rect.width), limit(rect.height)});
    }
    RequestRender();
}

// At most one sub-view ends up framed, and none if nothing is selected. The wish itself is
// remembered, so the frame can move along when the selection changes.
void CKeloViewMulti::ShowSelectionBox(bool show) {
    const CKeloViewBase* selected = GetSelectedSubView();
    Each([&](Base& view) { view.ShowSelectionBox(show && &view == selected); });
    m_bSelectionBoxShown = show;
}

void CKeloViewMulti::ShowMultiViewSelectionBox(int index, bool show) {
    if (CKeloViewBase* view = ValidAt(index)) view->ShowSelectionBox(show);
}

// Selection frames must not appear in the picture. Hiding them also overwrites
// m_bSelectionBoxShown, here and in nested composites, so the flags are recorded first and put
// back afterwards.
void CKeloViewMulti::CaptureView(KVE_CaptureView kind, KVS_CaptureView& capture) {
    const std::vector<FrameFlag> frames = SelectionFrames();
    ShowSelectionBox(false);
    if (kind == KVECaptureWholeView) {
        CaptureViewRect(m_rcView.left, m_rcView.top, m_rcView.Width(), m_rcView.Height(), capture);
    } else {
        Selected(&Base::CaptureView, kind, capture);
    }
    RestoreSelectionFrames(frames);
    // Forced, so the screen shows the frames again after being drawn without them.
    Render(true);
}

// Lists the composite itself and then its sub-views, going into nested composites the same way, so
// the record covers the whole tree.
std::vector<CKeloViewMulti::FrameFlag> CKeloViewMulti::SelectionFrames() {
    std::vector<FrameFlag> frames{{this, m_bSelectionBoxShown}};
    for (Base* view : SubViews()) {
        if (auto* composite = dynamic_cast<CKeloViewMulti*>(view)) {
            const std::vector<FrameFlag> inner = composite->SelectionFrames();
            frames.insert(frames.end(), inner.begin(), inner.end());
        } else {
            frames.push_back({view, view->IsSelectionBoxShown()});
        }
    }
    return frames;
}

void CKeloViewMulti::RestoreSelectionFrames(const std::vector<FrameFlag>& frames) {
    for (const auto& [view, shown] : frames) {
        // A composite's flag stands for what its sub-views show, and they are restored one by one.
        if (auto* composite = dynamic_cast<CKeloViewMulti*>(view)) {
            composite->m_bSelectionBoxShown = shown;
        } else {
            view->ShowSelectionBox(shown);
        }
    }
}

// A zero width or height in capture accepts whatever size comes; otherwise both must equal cx and
// cy. If they do not, or the size does not fit, capture stays as it was.
void CKeloViewMulti::CaptureViewRect(int, int, int cx, int cy, KVS_CaptureView& capture) {
    const bool anySize = capture.width == 0 || capture.height == 0;
    if (!CaptureFits(1, {cx, cy}) || !(anySize || (capture.width == cx && capture.height == cy))) return;

    // The array starts zeroed, so areas no sub-view covers are zero in the picture.
    auto pixels = std::make_unique<uint8_t[]>(kBytesPerPixel * cx * cy);
    KVS_CaptureView whole{.count = GetSubViewCount(), .pixel = pixels.get(), .width = cx, .height = cy};
    for (CKeloViewBase* view : SubViews()) {
        if (!view->IsActive()) continue;
        KVS_CaptureView part;
        view->CaptureView(view->IsMultiView() ? KVECaptureWholeView : KVECaptureSelectedPane, part);
        // Takes ownership of the sub-view's pixels at once, so they are freed on each pass even
        // when Paste copies nothing.
        const std::unique_ptr<uint8_t[]> partPixels(part.pixel);
        Paste(part, view->GetViewRect(), whole);
    }
    // The caller's old pixels are given up once the new picture is complete. The new array then
    // belongs to the caller, who must free it with delete[].
    delete[] capture.pixel;
    capture = whole;
    capture.pixel = pixels.release();
}

}  // namespace KELOLUMAREX
