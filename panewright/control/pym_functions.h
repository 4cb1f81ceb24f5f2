#pragma once

#include "pymdll/image.h"
#include "pymdll/viewer_services.h"

namespace KELOLUMAREX {

/// The toolkit's entry points, bound at run time from the library beside the viewer's. The viewer works
/// without the toolkit: test an entry for null before calling it.
class PymFunctions {
public:
    /// The toolkit stays loaded while any table lives.
    PymFunctions();
    PymFunctions(const PymFunctions&) = delete;
    PymFunctions& operator=(const PymFunctions&) = delete;
    ~PymFunctions();

    decltype(&::pymCpr) pymCpr = nullptr;
    decltype(&::pymPartialMPR) pymPartialMPR = nullptr;
    decltype(&::EliminateBedplateB) EliminateBedplateB = nullptr;
    decltype(&::EliminateBedplateA) EliminateBedplateA = nullptr;
    decltype(&::pymZoom2DGray) pymZoom2DGray = nullptr;
    decltype(&::pymZoom2DGrayRGB) pymZoom2DGrayRGB = nullptr;
    decltype(&::pymZoom2DGrayLookUpTable) pymZoom2DGrayLookUpTable = nullptr;
    decltype(&::pymZoom2DIntegration) pymZoom2DIntegration = nullptr;
    decltype(&::pymoverlay2DIntegration) pymoverlay2DIntegration = nullptr;

private:
    void* module_;
};

}  // namespace KELOLUMAREX
