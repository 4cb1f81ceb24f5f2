/// Pictures of a view, handed to the host.
#pragma once

#include "keelbase/api.h"

KIT_BEGIN_NAMESPACE

/// What to capture. A view of one pane gives its picture for every kind but a turntable of its volume.
KIT_ENUM(KVE_CaptureView){
    KVECaptureWholeView, KVECaptureSelectedPane,
    KVECaptureTurntable,    ///< 36 frames of a rendered volume, 10 degrees apart
    KVECaptureCurrentPane,  ///< the same as KVECaptureSelectedPane
};

/// A captured picture. Start from a zeroed record: a capture that fails leaves it as it was.
///
/// No capture hands over more than 2 GiB (2^31 bytes) of pixels, all its frames together, nor a frame wider
/// or higher than 8192 pixels. A larger one is refused before anything is allocated: a square turntable of 36
/// frames may be 4459 x 4459 at most (4096 x 4096 is 1.8 GB), and one at 8192 x 8192 (7.2 GB) delivers
/// nothing.
typedef struct KVS_CaptureView {
    /// Frames in `pixel`. A whole-view capture of several panes counts the panes but holds one frame.
    int32_t count KIT_DEFAULT(0);
    /// RGB bytes, top row first, unpadded, frame after frame. The host frees them with delete[] or
    /// KH_FreeCapture.
    uint8_t* pixel KIT_DEFAULT(nullptr);
    /// In: the size wanted of a composed capture or a turntable, or 0 for the view's own. Out: a frame's.
    int32_t width KIT_DEFAULT(0);
    int32_t height KIT_DEFAULT(0);
} KVS_CaptureView;
KIT_ASSERT_SIZE(KVS_CaptureView, 24);
KIT_ASSERT_OFFSET(KVS_CaptureView, width, 16);

KIT_END_NAMESPACE
