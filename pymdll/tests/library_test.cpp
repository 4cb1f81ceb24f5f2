/*
 * Opens the toolkit by path at run time, as the viewer does, finds its functions by name and burns
 * one text through such a pointer.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "pymdll/viewer_services.h"

namespace {

TEST(Library, ServesTheViewerWithoutADisplayAndStaysLoaded) {
    void* library = dlopen(PYMDLL_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char* name :
         {"pymCpr", "pymPartialMPR", "EliminateBedplateB", "EliminateBedplateA", "pymZoom2DGray",
          "pymZoom2DGrayRGB", "pymZoom2DGrayLookUpTable", "pymZoom2DIntegration"})
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    const auto burn =
        reinterpret_cast<decltype(&pymoverlay2DIntegration)>(dlsym(library, "pymoverlay2DIntegration"));
    ASSERT_NE(burn, nullptr);

    uint8_t black[3] = {};
    std::vector<uint8_t> pixels(64 * 64 * 3);
    const PymRGB8Image image{black, 1, 1};
    PymRGB8Image result{pixels.data()};
    const PymOverlayText text{PymAnchor_TopLeft, 0, "HU"};
    burn(&text, &image, 64, 64, 0, 1, 24, &result, black);
    // The image and background are black and a ruler step of 0 leaves out the ruler, so bytes of
    // 255 can only come from the text.
    EXPECT_GT(std::ranges::count(pixels, 255), 30);

    dlclose(library);
    // RTLD_NOLOAD loads nothing, so a handle here means that the library survived dlclose.
    EXPECT_NE(dlopen(PYMDLL_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr);
}

}  // namespace
