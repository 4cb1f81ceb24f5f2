// A composite's life cycle, its data and its list of sub-views.

#include "views/view_multi.h"

#include "annotation/roi3d_manager.h"
#include "control/status_notifier.h"
#include "control/view_agency.h"
#include "interaction/interactor_style.h"
#include "views/view_object.h"

namespace KELOLUMAREX {

CKeloViewMulti::CKeloViewMulti(CKeloView* window) : CKeloViewBase(window) {
    m_bMultiView = true;
    m_bSelectionBoxShown = true;
}

// Defined here because the header only declares `CInteractorStyle`, and deleting it through
// `m_pStyle` needs the full type.
CKeloViewMulti::~CKeloViewMulti() = default;

bool CKeloViewMulti::Initialize() {
    CreateSubView();
    return true;
}

void CKeloViewMulti::Destroy() {
    // Out of the list first: a sub-view that is being destroyed may still send messages.
    for (Handler& handler : std::exchange(m_handlers, {})) {
        // Without a parent, a sub-view's last messages cannot climb into this half-destroyed
        // composite.
        handler.view->SetParentView(nullptr);
        handler.view->Destroy();
    }
    // Or a later view at the same address would inherit them.
    CROI3DManager::GetInstance()->Remove3DROIsOfView(this);
    m_pSeries = nullptr;
    m_pFusionSeries = nullptr;
    m_pStyle.reset();
    CKeloViewBase::Destroy();
}

void CKeloViewMulti::DiscardROIs() {
    for (Handler& handler : m_handlers) handler.view->DiscardROIs();
    CROI3DManager::GetInstance()->Remove3DROIsOfView(this);
}

void CKeloViewMulti::SetViewData(CKeloSeries* series, bool update) {
    // Keeps the series alive while the sub-views let go of their old data, even if the caller's
    // pointer came from one of them or from `m_pSeries`.
    const SeriesRef held(series);
    Each([&](Base& view) { view.SetViewData(series, update); });
    m_pSeries = held;
    // A host's own table lasts only until the next call; a new series starts with the table
    // configured for its image type.
    m_customTable.reset();
    if (series) {
        m_nLookupTable = ConfiguredLookupTable(series->GetImageType());
    } else {
        m_pFusionSeries = nullptr;
    }
}

void CKeloViewMulti::SetFusionViewData(CKeloSeries* series, bool update) {
    const SeriesRef held(series);
    Each([&](Base& view) { view.SetFusionViewData(series, update); });
    m_pFusionSeries = held;
    KeepFusionUnitFor(series);
}

void CKeloViewMulti::Adopt(std::unique_ptr<CKeloViewBase> view) {
    // Counts up for each adopted view, even where `AddPane` does not hand the number out. The
    // first one gets 1001.
    NextSubViewID();
    view->SetParentView(this);
    // Brings the newcomer in line with the composite, so that a view added during a
    // `MessageSuspension` is quiet as well.
    m_nSuspendDepth > 0 ? view->SuspendMessage() : view->ResumeMessage();
    m_handlers.push_back({std::move(view)});
}

CKeloViewObject& CKeloViewMulti::CreatePane() {
    auto pane = std::make_unique<CKeloViewObject>(m_pWindow);
    // Stays valid after the move, since the list holds panes by pointer and its growth does not
    // relocate them.
    CKeloViewObject& made = *pane;
    made.Initialize();
    made.Deactivate();
    AddPane(std::move(pane));
    return made;
}

// Unlike `AddSubView`, it passes the status callback on even when that is null, and sets no view
// ID.
void CKeloViewMulti::AddPane(std::unique_ptr<CKeloViewBase> pane) {
    m_pStatusNotifier->AddChildLikeFirst(pane->GetStatusNotifier());
    pane->SetStatusNotifyCallBack(m_pStatusNotifier->GetCallBack());
    pane->SetContextMenuCallBack(m_contextMenuCallback);
    pane->SetCursorCallBack(m_cursorCallback);
    Adopt(std::move(pane));
}

void CKeloViewMulti::CreateSubView() {
    // Takes the first parked entry. As parked ones come last, the valid ones stay together at the
    // front.
    const auto parked = std::find_if(m_handlers.begin(), m_handlers.end(), std::not_fn(&Handler::valid));
    if (parked != m_handlers.end()) {
        parked->valid = true;
        NextSubViewID();
    } else if (!m_handlers.empty()) {
        CreatePane();
    } else {
        if (CViewAgency* agency = CreatePane().GetViewAgency()) agency->SetSelectionBoxFlag();
        // Fills the list with spare panes. With `m_nInitialSubViews` at 4, one valid and three
        // parked panes exist and the last ID is 1004; the next call revives the second pane and
        // counts on to 1005.
        for (int i = 1; i < m_nInitialSubViews; ++i) {
            CreatePane();
            // `CreatePane` appends, so the last entry is the pane just made.
            m_handlers.back().valid = false;
        }
    }
}

void CKeloViewMulti::AddSubView(std::unique_ptr<CKeloViewBase> view) {
    CKeloViewBase& added = *view;
    m_pStatusNotifier->AddChild(added.GetStatusNotifier());
    Adopt(std::move(view));
    if (const StatusCallback callback = m_pStatusNotifier->GetCallBack()) {
        added.SetStatusNotifyCallBack(callback);
        // `Adopt` has just raised this counter, so it is the new view's own number.
        added.SetViewID(m_nLastSubViewID);
    }
}

// The removed view keeps its parent pointer and its callbacks. Whoever takes it over must clear
// the parent before destroying it, as `CKeloViewMPR::Destroy` does.
std::unique_ptr<CKeloViewBase> CKeloViewMulti::RemoveSubView(const CKeloViewBase* view) {
    const auto found = std::find_if(m_handlers.begin(), m_handlers.end(),
                                    [view](const Handler& handler) { return handler.view.get() == view; });
    if (found == m_handlers.end()) return nullptr;
    // Moved out before the erase, which would otherwise delete the view along with its entry.
    std::unique_ptr<CKeloViewBase> removed = std::move(found->view);
    m_handlers.erase(found);
    m_pStatusNotifier->RemoveChild(removed->GetStatusNotifier());
    return removed;
}

std::vector<CKeloViewBase*> CKeloViewMulti::SubViews() const {
    std::vector<CKeloViewBase*> views;
    for (const Handler& handler : m_handlers) {
        if (handler.valid) views.push_back(handler.view.get());
    }
    return views;
}

std::vector<CKeloViewBase*> CKeloViewMulti::AllSubViews() const {
    std::vector<CKeloViewBase*> views;
    for (const Handler& handler : m_handlers) views.push_back(handler.view.get());
    return views;
}

std::vector<CKeloViewObject*> CKeloViewMulti::Panes() const {
    std::vector<CKeloViewObject*> panes;
    for (CKeloViewBase* view : SubViews()) {
        if (auto* pane = dynamic_cast<CKeloViewObject*>(view)) panes.push_back(pane);
    }
    return panes;
}

CKeloViewBase* CKeloViewMulti::FirstWithSeries() const {
    for (const Handler& handler : m_handlers) {
        if (handler.valid && handler.view->GetSeries()) return handler.view.get();
    }
    return nullptr;
}

CKeloViewBase* CKeloViewMulti::ValidAt(int index) const {
    for (const Handler& handler : m_handlers) {
        // The index counts down on valid entries only. For valid, parked, valid and index 1, the
        // first lowers it to 0, the parked one is skipped before the decrement, and the third is
        // returned. The check against 0 rejects negative indices.
        if (handler.valid && index >= 0 && index-- == 0) return handler.view.get();
    }
    return nullptr;
}

CKeloViewBase* CKeloViewMulti::GetSubView(int index) const {
    return ValidAt(index);
}

CKeloViewObject* CKeloViewMulti::GetPane(int index) const {
    // Uses `ValidAt` and not the virtual `GetSubView`, so a kind that renumbers its panes does not
    // change this result.
    return dynamic_cast<CKeloViewObject*>(ValidAt(index));
}

int CKeloViewMulti::GetSubViewIndex(const CKeloViewBase* view) const {
    const std::vector<CKeloViewBase*> views = SubViews();
    const auto found = std::find(views.begin(), views.end(), view);
    // A parked sub-view gives -1, just like a foreign one, although `ContainsSubView` is true for
    // it.
    return found == views.end() ? -1 : static_cast<int>(found - views.begin());
}

bool CKeloViewMulti::ContainsSubView(const CKeloViewBase* view) const {
    return std::any_of(m_handlers.begin(), m_handlers.end(),
                       [view](const Handler& handler) { return handler.view.get() == view; });
}

void CKeloViewMulti::Render(bool force) {
    bool painted = false;
    for (CKeloViewBase* view : SubViews()) {
        // The first view that asks for it paints, or simply the first one under `force`. If only
        // the second of three asks, the calls are `EndRender`, `Render(true)`, `EndRender`.
        if (!painted && (force || view->IsRenderRequested())) {
            view->Render(true);
            painted = true;
        } else {
            view->EndRender();
        }
    }
}

void CKeloViewMulti::SetViewRect(int x, int y, int cx, int cy) {
    // Stored as edges, not as a size: (10, 20, 100, 50) becomes left 10, top 20, right 110, bottom
    // 70.
    m_rcView = {x, y, x + cx, y + cy};
    ArrangeSubViews();
}

bool CKeloViewMulti::PtInView(windowing::Point point) const {
    // Tests the sub-views and not `m_rcView`, so a point in a gap between them is outside. With
    // the corner at (10, 20), the point (15, 30) is tested as (5, 10).
    return Any(&Base::PtInView, ToOwn(point));
}

}  // namespace KELOLUMAREX
