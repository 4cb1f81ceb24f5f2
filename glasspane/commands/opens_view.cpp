/*
 * Passes the calls made on a view to the pane it owns: commands go to the shared dispatcher,
 * series and slices to the pane's scene, sizes and painting to its surface. OnDestroy releases the
 * pane while the view object lives on, so the methods that use the pane test for it first, and
 * without it they do nothing or answer with a default.
 */
#include "glasspane/opens_view.h"

#include "commands/dispatcher.h"
#include "windowing/application.h"

void init_Glasspane() {
    windowing::EnsureApplication();
}

COpensView::COpensView(windowing::Window* parent) : m_pane(std::make_unique<glasspane::Pane>(parent)) {}

// Defined where Pane is a complete type, which unique_ptr needs in order to delete it.
COpensView::~COpensView() = default;

ENUM_VIEW_TYPE COpensView::GetViewType() const {
    return m_pane && m_pane->View().ShowsVolume() ? VIEW_TYPE_VOLUME : VIEW_TYPE_SLICE;
}

int COpensView::SendCommand(ENUM_VIEW_COMMAND command, KELOLUMAREX::CHybirdData* data) {
    // The result is 1 or 0, and 0 also covers a pane that is gone.
    return m_pane && glasspane::Dispatcher::Instance().Run(*m_pane, command, data);
}

void COpensView::SetImage(KELOLUMAREX::CKeloSeries* series, bool redraw) {
    if (m_pane) m_pane->Edit().SetSeries(series);
    if (redraw) OnPaint();
}

void COpensView::SetFusionImage(KELOLUMAREX::CKeloSeries* series, bool redraw) {
    if (m_pane) m_pane->Edit().SetFusionSeries(series);
    if (redraw) OnPaint();
}

void COpensView::UpdatePixelData(const char*, const char*, const short* pixels, int columns, int rows,
                                 double spacingX, double spacingY, const double matrix[4][4]) {
    if (!m_pane || !matrix) return;
    // The pointer to the first row stands for the whole matrix, whose sixteen numbers lie in one
    // run.
    m_pane->Edit().SetSlice(pixels, {columns, rows}, spacingX, spacingY,
                            mv_math::Matrix::FromRows(matrix[0]));
}

void COpensView::OnWindowSize(int cx, int cy) {
    if (m_pane) m_pane->GetSurface().SetSize({cx, cy});
}

void COpensView::OnPaint() {
    if (m_pane) m_pane->GetSurface().Paint(glasspane::Quality::Interactive);
}

std::vector<std::string> COpensView::GetShownCaptions() const {
    std::vector<std::string> captions;
    if (!m_pane) return captions;
    // A caption is listed only if it is switched on, has been given a place and has some text.
    for (const auto& [id, caption] : m_pane->View().primitives.All(glasspane::Kind::Text3D)) {
        const std::string& content = caption.text.Content();
        if (caption.visible && !caption.points.empty() && !content.empty()) captions.push_back(content);
    }
    return captions;
}

void COpensView::OnDestroy() {
    m_pane.reset();
}
