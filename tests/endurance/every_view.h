#pragma once

#include "lumarex/lumarex.h"
#include "support/phantom.h"

inline constexpr int (*kCreators[])(HWND) = {
    KV_CreateView2,        KV_CreateSingleSliceView,   KV_CreateSingleVRView,  KV_CreateBrowser,
    KV_CreateSliceBrowser, KV_CreateOrthoMPR,          KV_CreateVRMPR,         KV_CreateViewCPR,
    KV_CreateLocatorView,  KV_CreateDynamicPETBrowser, KV_CreateAlignmentView, KV_CreateFusionView,
};

/// Small enough to be loaded and drawn thousands of times under the sanitizers.
inline support::Phantom Shrunk(support::Phantom phantom, int slices) {
    phantom.columns = 16;
    phantom.rows = 12;
    phantom.slices = slices;
    phantom.spacing = {4, 4, 5};
    return phantom;
}
