/// Builds and keeps the interaction of every single view.
#pragma once

#include <map>
#include <memory>

#include "interaction/window_interactor.h"

namespace KELOLUMAREX {

class CInteractorFactory {
public:
    /// The library's one factory. It outlives every view, also at process exit.
    static CInteractorFactory& GetInstance();

    /// Builds an enabled interactor with its render bridge and the default chain of styles.
    /// Answers its id: the first is 1, and none is used twice.
    int Create(CKeloViewObject& view, int renderViewIndex);
    /// Nothing happens for an unknown id, here and below.
    void Delete(int interactorId);
    CWindowInteractor* GetWindowInteractor(int interactorId) const;
    void SetStatusNotifier(int interactorId, CStatusNotifier* notifier) const;

private:
    int nextInteractorId = 1;
    std::map<int, std::unique_ptr<CWindowInteractor>> interactors;
};

}  // namespace KELOLUMAREX
