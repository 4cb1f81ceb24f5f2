/// How a view tells its own styles, and the views around it, that something changed.
#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>

#include "keelbase/hybird_data.h"

namespace KELOLUMAREX {

class CKeloViewBase;

/// Each comment lists the payload's items. An address is valid only while the message is being delivered.
enum ViewMessageKind : int32_t {
    VM_None = 0,
    VM_ImageIndexChanged = 1,           ///< int index, int count
    VM_NextSlice = 2,                   ///< none: a wheel step that the composite carries out
    VM_PriorSlice = 3,                  ///< none
    VM_WWWLChanged = 4,                 ///< double width, level, int 1 while each image has its own window
    VM_CursorValue = 5,                 ///< const PixelPickParam*
    VM_OrientationChanged = 6,          ///< KVE_ViewOrientation
    VM_ZoomChanged = 7,                 ///< double: the thickness of the shown slice or slab, in millimetres
    VM_OrientationLabelsChanged = 8,    ///< const OrientationLabels*
    VM_CameraChanged = 9,               ///< const KVS_Status_CameraProperty*
    VM_PointPicked = 21,                ///< double x, y, z in the world
    VM_OrthoPlaneSelected = 22,         ///< int: the vertices of the curved path after one was added
    VM_ROIModified = 23,                ///< the address of the sender's list of selected ROIs
    VM_ROICreated = 24,                 ///< const ROIIDPair*
    VM_ROIRemoved = 25,                 ///< const ROIIDPair*
    VM_ROIEditStarted = 26,             ///< as VM_ROIModified
    VM_DynamicPETSubViewSelected = 27,  ///< int index
    VM_ROI3DCreated = 29,               ///< const ROIIDPair*
    VM_ROI3DChanged = 30,               ///< const ROIIDPair*
    VM_ROI3DRemoved = 33,               ///< const ROIIDPair*
    VM_FusionWWWLChanged = 34,          ///< double width, level, int 1 after a drag and -1 after a set
    VM_PixelUnitChanged = 35,           ///< KVE_PixelWWWLUnit of the image, and of the fusion image
    VM_SliceDragged = 36,               ///< none
};

/// The next item of a buffer as an int, an enumeration, a double or a pointer; zero when it is missing.
template <class Item>
Item PopItem(CHybirdData& data) {
    if constexpr (std::is_pointer_v<Item>) {
        return data.PopPointer<std::remove_pointer_t<Item>>();
    } else if constexpr (std::is_floating_point_v<Item>) {
        return data.PopDouble().value_or(0);
    } else {
        return static_cast<Item>(data.PopInt().value_or(0));
    }
}

/// The first items of a buffer, whatever was popped before.
template <class... Items>
std::tuple<Items...> ReadItems(CHybirdData& data) {
    data.Reset();
    return {PopItem<Items>(data)...};
}

/// Delivered synchronously, from the sender up the view tree. No receiver may keep it or its payload.
struct ViewMessage {
    ViewMessageKind kind = VM_None;
    CKeloViewBase* source = nullptr;  ///< The view that last passed it on.
    CHybirdData* payload = nullptr;

    /// The payload's first items, as in `auto [width, level] = message.Read<double, double>()`.
    template <class... Items>
    std::tuple<Items...> Read() const {
        return payload ? ReadItems<Items...>(*payload) : std::tuple<Items...>{};
    }
};

/// Sends a message with these payload items into `view`, as that view's own.
template <class View, class... Items>
void SendMessageFrom(View& view, ViewMessageKind kind, Items... items) {
    CHybirdData payload = CHybirdData::Of(items...);
    ViewMessage message{kind, &view, &payload};
    view.SendViewMessage(message);
}

}  // namespace KELOLUMAREX
