/*
 * Gives the views of a tree their shared behaviour, most of it by climbing from a view through
 * m_pParent. Events and messages travel upwards that way, and the path and the window rectangle
 * are gathered on the same climb. Destroy releases the notifier ahead of the view itself, so code
 * that runs afterwards has to test for it, as SetViewID does.
 */
#include "views/view_base.h"

#include "control/status_notifier.h"
#include "control/view_message.h"
#include "keelbase/config_mgr.h"
#include "views/pet_units.h"

namespace KELOLUMAREX {

CKeloViewBase::CKeloViewBase(CKeloView* window)
    : m_pWindow(window), m_pStatusNotifier(std::make_unique<CStatusNotifier>()) {
    CConfigMgr config;
    m_bRulerVisible = config.Read("General", "RularVisible", true);
    m_bGreyBarVisible = config.Read("General", "GreyBarVisible", false);
    m_bFusionGreyBarVisible = config.Read("Fusion", "FusionGreyBarVisible", true);
}

// Defined where CStatusNotifier is complete, because the unique_ptr needs the full type to delete
// it.
CKeloViewBase::~CKeloViewBase() = default;

void CKeloViewBase::Destroy() {
    m_pStatusNotifier.reset();
}

KVE_LookupTable CKeloViewBase::ConfiguredLookupTable(ENUM_IMG_SOURCE source) {
    const char* key = source == IMG_SOURCE_PET  ? "LookupTable_PET"
                      : source == IMG_SOURCE_NM ? "LookupTable_NM"
                                                : "LookupTable_CT";
    return static_cast<KVE_LookupTable>(CConfigMgr().Read("General", key, 0));
}

std::string CKeloViewBase::GetViewPath() const {
    std::string path = m_strName;
    for (const CKeloViewBase* view = m_pParent; view; view = view->m_pParent) {
        // A view Left inside Alignment gives Alignment.Left; a view without a name starts with its
        // parent's.
        path = path.empty() ? view->m_strName : view->m_strName + '.' + path;
    }
    return path;
}

void CKeloViewBase::SetViewID(int id) {
    m_nViewID = id;
    if (m_pStatusNotifier) m_pStatusNotifier->SetViewID(id);
}

CKeloViewBase* CKeloViewBase::GetRootView() const {
    // Null for a view without a parent, although it is a root itself; GetTopViewType then answers
    // None.
    CKeloViewBase* root = m_pParent;
    while (root && root->m_pParent) root = root->m_pParent;
    return root;
}

InteractorStyleType CKeloViewBase::GetTopViewType() const {
    const CKeloViewBase* root = GetRootView();
    return root ? root->GetViewType() : InteractorStyleType::None;
}

InteractorStyleType CKeloViewBase::GetParentViewType() const {
    // Answers only for a direct child of a root; a view further down gets None.
    return m_pParent && !m_pParent->m_pParent ? m_pParent->GetViewType() : InteractorStyleType::None;
}

void CKeloViewBase::DispatchEvent(EventId id, const InteractorEvent& event) {
    // Only a view without a parent handles its own event here. Otherwise the ancestors get it, the
    // nearest first.
    if (!m_pParent) OnInteractorEvent(id, event);
    for (CKeloViewBase* view = m_pParent; view; view = view->m_pParent) view->OnInteractorEvent(id, event);
}

void CKeloViewBase::SendViewMessage(ViewMessage& message) {
    if (!m_bForwardMessage || !m_pParent) return;
    if (!IsSameView(message.source) && !ContainsSubView(message.source)) return;
    // Each level names itself as the source, so the next parent finds its own direct sub-view
    // there and not a pane further down.
    message.source = this;
    m_pParent->SendViewMessage(message);
}

windowing::Rect CKeloViewBase::GetRectInWindow() const {
    windowing::Rect rect = m_rcView;
    for (const CKeloViewBase* view = m_pParent; view; view = view->m_pParent) {
        const windowing::Rect& outer = view->m_rcView;
        // Each rectangle is relative to its parent: left 10 inside a parent at left 200 becomes
        // 210.
        rect = {rect.left + outer.left, rect.top + outer.top, rect.right + outer.left,
                rect.bottom + outer.top};
    }
    return rect;
}

void CKeloViewBase::SetPixelUnit(KVE_PixelWWWLUnit unit) {
    if (unit != KVEPixelUnitBase) m_nPixelUnit = unit;
}

void CKeloViewBase::KeepFusionUnitFor(const CKeloSeries* series) {
    // A unit that the series honours is kept. The replacement is assigned directly, so unlike with
    // SetFusionPixelUnit it can be KVEPixelUnitBase.
    if (IsPET(series) && !HonoursUnit(series, m_nFusionPixelUnit)) m_nFusionPixelUnit = StartingUnit(series);
}

void CKeloViewBase::SetFusionPixelUnit(KVE_PixelWWWLUnit unit) {
    if (unit != KVEPixelUnitBase) m_nFusionPixelUnit = unit;
}

}  // namespace KELOLUMAREX
