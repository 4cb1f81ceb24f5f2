#pragma once

#include "views/view_object.h"

namespace KELOLUMAREX {

/// The view that a host feeds one image at a time.
class CKeloViewSingleSlice final : public CKeloViewObject {
public:
    explicit CKeloViewSingleSlice(CKeloView* window);

    /// Unlike the base, learns the modality of each new series and always keeps the overlays current.
    void SetImageData(const MED_STRUCT_IMAGE* image, bool loadOverlay) override;
    /// Keeps the texts' colour, and hides them while there is no image.
    void LoadOverlay(bool reload) override;
};

}  // namespace KELOLUMAREX
