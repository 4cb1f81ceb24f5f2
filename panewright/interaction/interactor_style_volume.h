#pragma once

#include "interaction/interactor_style.h"

namespace KELOLUMAREX {

/// The last style of every view. Choosing the selector hides the volume seed.
class CInteractorStyleVolume final : public CInteractorStyle {
public:
    CInteractorStyleVolume() : CInteractorStyle(InteractorStyleType::Volume) {}

    void OnUICommand(UICommand command, const UICommandParam& param) override;

private:
    void OnEnter() override;
    void OnLeave() override;
};

}  // namespace KELOLUMAREX
