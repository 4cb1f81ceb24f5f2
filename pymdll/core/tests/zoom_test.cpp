/*
 * Checks the 2D zoom functions for geometry, grey window and colour output. Magnifier holds a
 * default view and passes it to pymZoom2DGray; the colour test uses only its view and calls the
 * RGB functions directly. Ramps serve as sources, since a pixel's value then tells which source
 * position it came from.
 */
#include <gmock/gmock.h>

#include "core/tests/test_image.h"
#include "pymdll/viewer_services.h"

using namespace PYM;
using testing::ElementsAre;

namespace {

struct Magnifier {
    double right[3] = {1, 0, 0};
    double down[3] = {0, 1, 0};
    PymPoint2F centre = {32, 32};
    PymRect viewport = {0, 0, 80, 80};
    TestImage output{ImageType_UInt8, 80, 80, 1, [](int, int, int) { return 7; }};

    // The call may rewrite `right` and `down`, so a test that needs the original directions takes
    // a new Magnifier.
    int Run(const PymImage& source, float zoom, int16_t width, int16_t level) {
        return pymZoom2DGray(right, down, &source, &output, centre, &viewport, zoom, width, level);
    }
};

TEST(Zoom, MagnifiesAndWindowsARamp) {
    for (const ImageType kind : {ImageType_Float, ImageType_Int16, ImageType_UInt8}) {
        const TestImage source(kind, 64, 64, 1, [](int x, int, int) { return 4 * x; });
        Magnifier magnifier;
        ASSERT_EQ(magnifier.Run(source, 2, 255, 128), 0);
        // Pixel k shows x = 32 + (k - 40.5) / 2, so the source gives 47 + 2k. The window starts at
        // 128 - 127.5 = 0.5, which leaves 46.5 + 2k.
        EXPECT_LE(LargestError(magnifier.output, [](int k, int) { return 46 + 2 * k; }), 1);

        ASSERT_EQ(magnifier.Run(source, 2, 0, 101), 0);
        const auto expected = [&](int k, int) {
            // Width 0 makes the level a threshold, except for bytes, which pass unwindowed. Pixel
            // 27 has exactly 101 and stays black; pixel 28 has 103.
            return kind == ImageType_UInt8 ? 47 + 2 * k : k >= 28 ? 255 : 0;
        };
        EXPECT_LE(LargestError(magnifier.output, expected), 1);
    }
}

TEST(Zoom, FollowsTheMatrixAndUnequalSpacings) {
    // Rows of the source run along the world's -x, and its columns along z.
    TestImage source(ImageType_Float, 64, 64, 1, [](int x, int y, int) { return x + 2 * y; });
    std::ranges::copy(std::array<float, 12>{0, -2, 0, 0, 0, 0, 2, 0, 2, 0, 0, 0}, source.matrix);
    source.spacing[0] = 0.5;
    Magnifier magnifier{.down = {0, 0, 1}, .centre = {30, 20}};
    ASSERT_EQ(magnifier.Run(source, 2, 255, 127), 0);
    // The world directions come back as unit directions in the source's own axes, despite the
    // matrix's factor of 2.
    EXPECT_THAT(magnifier.right, ElementsAre(0, -1, 0));
    EXPECT_THAT(magnifier.down, ElementsAre(1, 0, 0));
    // Spacing 0.5 at zoom 2 makes pixels of 0.25: half a sample along the source's x, a quarter
    // along its y.
    EXPECT_EQ(magnifier.output.spacing[1], 0.25);
    const auto expected = [](int k, int i) { return 30 + (i - 40.5) / 2 + 2 * (20 - (k - 40.5) / 4); };
    EXPECT_LE(LargestError(magnifier.output, expected), 1.01);
}

TEST(Zoom, ColoursTheWholeViewportWithTheFillThroughTheWindow) {
    const TestImage source(ImageType_Int16, 2, 2, 1, [](int, int, int) { return 241; });
    uint8_t table[256][3] = {};
    // Only the two grey levels expected below get a colour; a wrong index would show as black.
    std::ranges::copy(std::array<uint8_t, 3>{1, 2, 3}, table[101]);
    std::ranges::copy(std::array<uint8_t, 3>{4, 5, 6}, table[255]);
    Magnifier m{.centre = {1, 1}, .viewport = {0, 0, 4.9f, 1}};
    std::vector<uint8_t> pixels(12, 9);
    PymRGB8Image result{pixels.data()};

    // Zoom 0 is refused with 1 and leaves the pixels alone, yet the size is already set, with 4.9
    // cut to 4.
    EXPECT_EQ(pymZoom2DGrayRGB(m.right, m.down, &source, m.centre, &m.viewport, 0, 400, 40, &result), 1);
    EXPECT_THAT(pixels, testing::Each(9));
    EXPECT_EQ(std::pair(result.width, result.height), std::pair(4, 1));
    EXPECT_EQ(pymZoom2DGrayRGB(m.right, m.down, &source, m.centre, &m.viewport, 1, 400, 40, &result), 0);
    // Only the first pixel misses the source. The window ends at 40 + 200 = 240, so 241 saturates.
    EXPECT_THAT(pixels, ElementsAre(101, 101, 101, 255, 255, 255, 255, 255, 255, 255, 255, 255));
    EXPECT_EQ(
        pymZoom2DGrayLookUpTable(m.right, m.down, &source, table, m.centre, &m.viewport, 1, 400, 40, &result),
        0);
    EXPECT_THAT(pixels, ElementsAre(1, 2, 3, 4, 5, 6, 4, 5, 6, 4, 5, 6));
}

}  // namespace
