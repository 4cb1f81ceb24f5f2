#pragma once

#include "views/view_base.h"

namespace KELOLUMAREX {

/// The camera, windows, colours and filter of one pane, for others to take over.
class PaneLook {
public:
    explicit PaneLook(CKeloViewBase& pane) {
        pane.GetImageProperty(m_image);
        pane.GetImageProperty2(m_fusionImage);
    }

    /// The pane keeps its slice. Nothing for a pane without data.
    void GiveTo(CKeloViewBase& pane) const {
        pane.SetImageProperty(m_image);
        pane.SetImageProperty2(m_fusionImage);
    }

private:
    KVS_Status_ImageProperty m_image{};  ///< includes the camera
    KVS_Status_ImageProperty m_fusionImage{};
};

}  // namespace KELOLUMAREX
