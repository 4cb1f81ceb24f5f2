/*
 * Moves views through their slices and reads or sets orientation, image index, slice centre and
 * cross position. The kind sets decide which views take part in a call; for other kinds a getter
 * leaves its output alone, except that GetViewOrientation supplies a default. Points cross the
 * interface as arrays of three doubles and are converted to Vec3 on the way in and back on the way
 * out.
 */
#include "control/view_manager.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

constexpr ViewKinds kIndexedKinds = kBrowserKinds + ViewKinds{ViewType_Default};
// Wider than the indexed kinds: MPR and alignment views can step to a neighbouring slice although
// they take no image index.
constexpr ViewKinds kPagedKinds =
    kIndexedKinds + ViewKinds{ViewType_MPR, ViewType_Alignment, ViewType_Fusion};
constexpr ViewKinds kCrossKinds{ViewType_Browser, ViewType_Fusion, ViewType_SingleVR};

}  // namespace

void CKeloPanewright::SetViewOrientation(int viewId, KVE_ViewOrientation orientation) {
    Change(viewId, [&](auto& view) { view.SetViewOrientation(orientation); });
}

void CKeloPanewright::GetViewOrientation(int viewId, KVE_ViewOrientation& orientation) {
    // Axial is written first, and the second visit then overwrites it for the kinds that report an
    // orientation. An MPR or dynamic PET browser view therefore reads as axial.
    Visit(viewId, [&](auto&) { orientation = KVEAxial; });
    Visit(viewId, kSingleKinds + kBrowserKinds - ViewKinds{ViewType_DynamicPETBrowser},
          [&](auto& view) { orientation = view.GetViewOrientation(); });
}

void CKeloPanewright::GetSliceNumber(int viewId, int& count) {
    Visit(viewId, kSingleKinds + kBrowserKinds, [&](auto& view) { count = view.GetSliceNumber(); });
}

void CKeloPanewright::SetImageIndex(int viewId, int index) {
    Visit(viewId, kIndexedKinds + ViewKinds{ViewType_Fusion}, [&](auto& view) { view.SetImageIndex(index); });
    Render(viewId);
}

// Fusion views accept an index in SetImageIndex but are not asked for one here, so `index` keeps
// the caller's value for them.
void CKeloPanewright::GetImageIndex(int viewId, int& index) {
    Visit(viewId, kIndexedKinds, [&](auto& view) { view.GetImageIndex(index); });
}

void CKeloPanewright::MoveToNextSlice(int viewId) {
    Visit(viewId, kPagedKinds, [](auto& view) { view.MoveToNextSlice(); });
    Render(viewId);
}

void CKeloPanewright::MoveToPriorSlice(int viewId) {
    Visit(viewId, kPagedKinds, [](auto& view) { view.MoveToPriorSlice(); });
    Render(viewId);
}

void CKeloPanewright::SetSliceIndexByNearPoint(int viewId, const double point[3]) {
    if (!point) return;
    Change(viewId, {ViewType_Default, ViewType_Fusion},
           [&](auto& view) { view.SetSliceIndexByNearPoint(Vec3::From(point)); });
}

void CKeloPanewright::GetSliceCenterPoint(int viewId, double point[3]) {
    if (!point) return;
    Visit<CKeloViewObject>(viewId, {ViewType_Default}, [&](auto& view) {
        // Starting from the caller's point means that copying back changes nothing if the view
        // leaves `centre` untouched. GetCrossPosition works the same way.
        Vec3 centre = Vec3::From(point);
        view.GetSliceCenterPoint(centre);
        centre.CopyTo(point);
    });
}

void CKeloPanewright::SetCrossPosition(int viewId, const double point[3]) {
    if (point) Visit(viewId, kCrossKinds, [&](auto& view) { view.SetCrossPosition(Vec3::From(point)); });
}

void CKeloPanewright::GetCrossPosition(int viewId, double point[3]) {
    if (!point) return;
    Visit(viewId, kCrossKinds, [&](auto& view) {
        Vec3 cross = Vec3::From(point);
        view.GetCrossPosition(cross);
        cross.CopyTo(point);
    });
}

}  // namespace KELOLUMAREX
