/*
 * Keeps the records of all views and hands out the ids by which the host knows them. A creation
 * call turns a recipe into a window with its view object, or revives a parked record with the same
 * parent and kind. Removal parks a record under id 0 or destroys its window. The other operations
 * look up the live record and act on its view object, and an id that is parked, gone or unknown
 * makes them do nothing.
 */
#include "control/view_manager.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "annotation/roi_manager.h"
#include "annotation/roi_text_editor.h"
#include "localizer/view_locator.h"
#include "views/view_single_slice.h"

namespace KELOLUMAREX {
namespace {

// The cast is unchecked, so this belongs only in recipes whose view object is a `CKeloViewObject`.
void SetUpSingleSlice(CKeloViewBase& view) {
    static_cast<CKeloViewObject&>(view).LoadOverlay(true);
}

void SetUpVolume(CKeloViewBase& view) {
    auto& volumeView = static_cast<CKeloViewObject&>(view);
    volumeView.InitVRView();
    volumeView.LoadOverlay(true);
}

}  // namespace

CKeloPanewright& CKeloPanewright::GetInstance() {
    static CKeloPanewright manager;
    return manager;
}

// The views go first, while the region manager and the text editor are still in working order for
// them; only then are those two emptied.
CKeloPanewright::~CKeloPanewright() {
    RemoveAll();
    CROIManager::GetInstance()->RemoveAll();
    CROITextEditor::GetInstance()->Destroy();
}

// Id 0 may match a parked record, but `valid` rules it out. A record whose window went with its
// parent is skipped here and erased later.
const CKeloPanewright::Record* CKeloPanewright::FindLive(int viewId) const {
    const auto found = std::ranges::find(handlers, viewId, &Record::id);
    return found != handlers.end() && found->valid && !found->IsGone() ? &*found : nullptr;
}

const KeloViewHandler* CKeloPanewright::FindViewHandler(int viewId) const {
    return FindLive(viewId);
}

int CKeloPanewright::CreateView(HWND parent) {
    return Create(parent, {.kind = ViewType_Default});
}

int CKeloPanewright::CreateSingleSliceView(HWND parent) {
    return Create(parent, {.kind = ViewType_SingleSlicer,
                           .makeObject = MakeViewObject<CKeloViewSingleSlice>,
                           .setUp = SetUpSingleSlice});
}

// Gives no `makeObject`, so the window's own plain view object is kept and then initialised for
// volume rendering.
int CKeloPanewright::CreateSingleVRView(HWND parent) {
    return Create(parent, {.kind = ViewType_SingleVR, .setUp = SetUpVolume});
}

int CKeloPanewright::Create(HWND parent, const ViewRecipe& recipe) {
    // Records whose window is gone must leave first, or the loop below could revive a parked one
    // that has no window any more.
    handlers.remove_if(std::mem_fn(&Record::IsGone));
    for (Record& old : handlers) {
        const bool fits = old.parent == parent && old.kind == recipe.kind && old.isVRMPR == recipe.isVRMPR;
        // A revived view gets a new id but no second `setUp`, since its object was kept.
        if (fits && !old.valid) return Activate(old);
    }

    const std::shared_ptr<CKeloView> window = recipe.makeWindow();
    // The object is replaced before the window is created and before the record takes its pointer,
    // which would otherwise point to the replaced one.
    if (recipe.makeObject) window->SetViewObject(recipe.makeObject(window.get()));
    // On failure nothing has been listed yet, and the window is released with its last shared
    // pointer.
    if (!window->Create(parent)) return kNoView;

    Record record{
        {.parent = parent, .view = window->GetViewObject(), .kind = recipe.kind}, window, recipe.isVRMPR};
    Activate(record);
    // The record is not in the list yet, so a lookup of the new id during `setUp` finds nothing.
    if (recipe.setUp) recipe.setUp(*record.view);
    return handlers.emplace_back(std::move(record)).id;
}

// Ids count up and are not reused: the first is 1001, and a view that is parked and revived comes
// back under another, so the host's old id stays dead.
int CKeloPanewright::Activate(Record& record) {
    record.id = NextViewID();
    record.valid = true;
    record.view->SetViewID(record.id);
    return record.id;
}

// The record changes first throughout: clearing or destroying a view may call the host, who may call back.
void CKeloPanewright::RemoveView(int viewId, bool destroy) {
    const auto record = std::ranges::find(handlers, viewId, &Record::id);
    if (record == handlers.end()) return;

    // This copy keeps the window alive after the record, which holds the other reference, is
    // erased.
    const std::shared_ptr<CKeloView> window = record->window;
    // A window that is already gone cannot be parked, so its record is erased even when the caller
    // did not ask for destruction.
    if (destroy || record->IsGone()) {
        handlers.erase(record);
        window->Destroy();
    } else if (record->valid) {
        record->id = 0;
        record->valid = false;
        window->Hide();
        // The view that is made of this one next must not inherit a patient's scan ranges.
        if (auto* localizer = dynamic_cast<CKeloViewLocator*>(window.get())) localizer->ClearLocatorImage();
        window->WithViewObject([](auto& view) {
            view.SetViewData(nullptr);
            view.CineStop();  // the host has no id left to stop it by
            view.DiscardROIs();
        });
    }
}

void CKeloPanewright::RemoveAllView(HWND parent, bool destroy) {
    // The ids are gathered first because `RemoveView` can erase records and callbacks can change
    // the list. An id that has vanished by its turn is simply not found.
    std::vector<int> ids;
    for (const Record& record : handlers) {
        if (record.valid && record.parent == parent) ids.push_back(record.id);
    }
    for (int id : ids) RemoveView(id, destroy);
}

// Starts again from the front each time, so it holds up when the list changes meanwhile. A parked
// record at the front has id 0, and the search for 0 finds that same record.
void CKeloPanewright::RemoveAll() {
    while (!handlers.empty()) RemoveView(handlers.front().id, true);
}

void CKeloPanewright::MoveView(int viewId, int x, int y, int width, int height) {
    Visit(viewId, [&](auto& view) { view.GetWindow()->MoveView(x, y, width, height); });
}

void CKeloPanewright::ShowView(int viewId) {
    Change(viewId, [](auto& view) { view.GetWindow()->ShowView(); });
}

void CKeloPanewright::HideView(int viewId) {
    Change(viewId, [](auto& view) { view.GetWindow()->HideView(); });
}

void CKeloPanewright::ResetView(int viewId) {
    Visit(viewId, kAllKinds - ViewKinds{ViewType_Alignment}, [](auto& view) {
        view.ResetView();
        view.SetImageFilter(KVEFilterNone);
    });
    // Stands outside the visit, so an alignment view, which is not reset, is still rendered.
    Render(viewId);
}

void CKeloPanewright::Render(int viewId) {
    Visit(viewId, [](auto& view) { view.Render(false); });
}

// Answers null for the other kinds of view as well as for an id of no live view.
HWND CKeloPanewright::GetSafeHWND(int viewId) {
    HWND handle = nullptr;
    Visit(viewId, {ViewType_Default, ViewType_SingleSlicer},
          [&](auto& view) { handle = view.GetWindow()->GetHandle(); });
    return handle;
}

void CKeloPanewright::SetStatusNotifyCallBack(int viewId, StatusCallback callback) {
    Visit(viewId, [&](auto& view) { view.SetStatusNotifyCallBack(callback); });
}

void CKeloPanewright::SetContextMenuCallBack(int viewId, ContextMenuCallback callback) {
    Visit(viewId, [&](auto& view) { view.SetContextMenuCallBack(callback); });
}

void CKeloPanewright::SetCursorCallBack(int viewId, CursorCallback callback) {
    Visit(viewId, [&](auto& view) { view.SetCursorCallBack(callback); });
}

// The window drops ids that are no UI command, as it does those of a menu.
void CKeloPanewright::PostViewCommand(int viewId, int command) {
    if (const Record* record = FindLive(viewId)) record->window->PostCommand(command);
}

}  // namespace KELOLUMAREX
