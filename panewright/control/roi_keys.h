/// What names an ROI, and the keys under which the ROI stores file it.
#pragma once

#include <cstdint>

#include "glasspane/view_properties.h"

namespace KELOLUMAREX {

class CKeloViewBase;

/// The identity of a 2-D or 3-D ROI. Empty as constructed.
struct ROIIDPair {
    static constexpr int32_t kTypeCount = 25;

    int32_t id = -1;   ///< Within the ROI's store.
    int32_t type = 0;  ///< A KELOGEOMETRY::ROIType.

    bool IsValid() const { return id >= 0 && type >= 0 && type < kTypeCount; }
    void Reset() { *this = {}; }
    bool operator==(const ROIIDPair&) const = default;
};

/// The image that a 2-D ROI belongs to.
struct ROIOwnerKey {
    int32_t seriesIndex = 0;
    int32_t sliceIndex = -1;
    int32_t orientation = KVEAxial;
    bool renderTypeIs1 = false;  ///< The view reslices.
    const CKeloViewBase* view = nullptr;

    bool IsValid() const { return orientation >= KVEAxial && orientation <= KVECoronal; }
    bool operator==(const ROIOwnerKey&) const = default;
};

/// The owner of a 3-D ROI: the composite view, so that its panes share their solids.
struct ROI3DOwnerKey {
    int32_t seriesIndex = 0;
    const CKeloViewBase* owner = nullptr;

    bool IsValid() const { return seriesIndex >= 0 && owner != nullptr; }
    bool operator==(const ROI3DOwnerKey&) const = default;
};

}  // namespace KELOLUMAREX
