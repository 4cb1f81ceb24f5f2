/*
 * Assembles the interaction of a single view and hands out an id for it. Create builds a
 * CWindowInteractor with its CViewAgency, hangs six styles on it, enables it and stores it in a
 * map that owns it. The other methods take the id and go through that map, so a pointer from
 * GetWindowInteractor is good until Delete is called for its id.
 */
#include "interaction/interactor_factory.h"

#include "annotation/interactor_style_overlay.h"
#include "annotation/interactor_style_roi.h"
#include "annotation/interactor_style_roi3d.h"
#include "control/view_agency.h"
#include "interaction/interactor_style_image.h"
#include "interaction/interactor_style_volume.h"
#include "localizer/interactor_style_locator.h"

namespace KELOLUMAREX {
namespace {

template <class Style>
void Append(CWindowInteractor& interactor, StyleRole role, int priority) {
    auto style = std::make_unique<Style>();
    style->SetPriority(priority);
    // Ownership passes to the interactor here, so the priority has to be set while the local
    // pointer still holds the style.
    interactor.AddInteractorStyle(role, std::move(style));
}

/// In the order of `StyleRole`; the priority does not reorder the chain.
void AppendDefaultChain(CWindowInteractor& interactor) {
    Append<CInteractorStyleImage>(interactor, StyleRole::Image, 1);
    Append<CInteractorStyleOverlay>(interactor, StyleRole::Overlay, 2);
    Append<CInteractorStyleROI>(interactor, StyleRole::ROI, 3);
    Append<CInteractorStyleROI3D>(interactor, StyleRole::ROI3D, 3);
    Append<CInteractorStyleLocator>(interactor, StyleRole::Locator, 4);
    Append<CInteractorStyleVolume>(interactor, StyleRole::Volume, 5);
}

}  // namespace

CInteractorFactory& CInteractorFactory::GetInstance() {
    // Nothing deletes this object, so its destructor does not run at process exit and a view that
    // is destroyed late can still call Delete.
    static auto* const factory = new CInteractorFactory;
    return *factory;
}

int CInteractorFactory::Create(CKeloViewObject& view, int renderViewIndex) {
    auto interactor =
        std::make_unique<CWindowInteractor>(view, std::make_unique<CViewAgency>(&view, renderViewIndex));
    AppendDefaultChain(*interactor);
    interactor->Enable();
    interactors.emplace(nextInteractorId, std::move(interactor));
    // The first call stores and returns 1 and leaves 2 for the next; Delete does not give a number
    // back.
    return nextInteractorId++;
}

void CInteractorFactory::Delete(int interactorId) {
    interactors.erase(interactorId);
}

CWindowInteractor* CInteractorFactory::GetWindowInteractor(int interactorId) const {
    const auto found = interactors.find(interactorId);
    return found == interactors.end() ? nullptr : found->second.get();
}

void CInteractorFactory::SetStatusNotifier(int interactorId, CStatusNotifier* notifier) const {
    if (CWindowInteractor* interactor = GetWindowInteractor(interactorId))
        interactor->SetStatusNotifier(notifier);
}

}  // namespace KELOLUMAREX
