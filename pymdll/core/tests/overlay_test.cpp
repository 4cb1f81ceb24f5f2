/*
 * Draws texts, a ruler and overlay regions onto small pictures of one colour and judges the result
 * by counting pixels and by bounding boxes, not by stored reference images. Picture owns the
 * pixels and doubles as the record the exports take. Burn makes one overlay call and returns the
 * result, whose Beside and Count turn it into numbers to compare.
 */
#include <gmock/gmock.h>

#include "core/picture.h"
#include "pymdll/viewer_services.h"

using namespace PYM;
using testing::ElementsAre;

namespace {

constexpr Colour kBlack = {0, 0, 0}, kWhite = {255, 255, 255}, kRed = {255, 0, 0}, kTeal = {10, 120, 140};

/// Left, top, right and bottom pixel.
using Box = std::array<int, 4>;

struct Picture : PymRGB8Image {
    Picture(int columns, int rows, Colour colour) : bytes(3 * columns * rows) {
        // The base is constructed before bytes exists, so the record is filled in here. Returning
        // a Picture by value keeps the pointer valid, because a moved vector hands over its
        // storage.
        static_cast<PymRGB8Image&>(*this) = {bytes.data(), columns, rows};
        FillBox(*this, 0, 0, columns, rows, colour);
    }

    Colour At(int x, int y) const { return ColourAt(PixelAt(*this, x, y)); }

    int Count(Colour colour) const {
        int count = 0;
        for (size_t i = 0; i < bytes.size(); i += 3) count += ColourAt(&bytes[i]) == colour;
        return count;
    }

    /// The bounds of the pixels that have another colour.
    Box Beside(Colour colour) const {
        // The box starts inside out, so a picture of just that colour yields {width, height, -1,
        // -1}. Rows are visited downwards, so the latest y is the bottom without a maximum.
        Box box = {width, height, -1, -1};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y) != colour)
                    box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), y};
        return box;
    }

    std::vector<uint8_t> bytes;
};

Picture Burn(const Picture& image, int width, int height, Colour background,
             const std::vector<PymOverlayText>& texts = {}, float rulerStep = 0, int fontHeight = 20) {
    // The odd starting colour makes a pixel that the export leaves unwritten show up in the
    // counts.
    Picture result(width, height, {1, 2, 3});
    pymoverlay2DIntegration(texts.data(), &image, width, height, rulerStep, static_cast<int>(texts.size()),
                            fontHeight, &result, background.data());
    return result;
}

TEST(Fit, SameSizeIsExact) {
    Picture image(512, 512, kBlack);
    // The pattern repeats after 251 bytes, which is no multiple of a pixel or a row of 1536 bytes,
    // so a shift either way would be noticed.
    for (size_t i = 0; i < image.bytes.size(); ++i) image.bytes[i] = static_cast<uint8_t>(i * i % 251);
    EXPECT_TRUE(Burn(image, 512, 512, kWhite).bytes == image.bytes);
}

TEST(Fit, KeepsProportionsAndColourToTheLastPixel) {
    // The image takes the largest scale that fits and lies one pixel before the exact middle. For
    // 400 x 200 the scale is 2, giving 800 x 400; of the 200 spare rows 99 are above and 101
    // below.
    const struct {
        int width, height;
        Box box;
    } cases[] = {
        {400, 200, {0, 99, 799, 498}}, {512, 512, {99, 0, 698, 599}}, {1700, 170, {0, 259, 799, 338}}};
    for (const auto& [width, height, box] : cases) {
        const Picture result = Burn(Picture(width, height, kRed), 800, 600, kWhite);
        EXPECT_EQ(result.Beside(kWhite), box);
        // The two counts fill the whole picture, so no blended colour appears along the border.
        EXPECT_EQ(result.Count(kRed) + result.Count(kWhite), 800 * 600);
    }
    Picture edge(2, 1, kBlack);
    FillBox(edge, 1, 0, 1, 0, {200, 100, 0});
    // At scale 2, column 1 falls halfway between the two source pixels, so it takes half of 200
    // and half of 100.
    EXPECT_EQ(Burn(edge, 4, 2, kWhite).At(1, 1), (Colour{100, 50, 0}));
}

TEST(Texts, FillTheirCellAtEachAnchor) {
    // In Arial a cell of 20 pixels has an em of 17.9, so that four digits of 0.556 em take 40 pixels.
    const Box cells[] = {{10, 20, 49, 39},     {130, 20, 169, 39},   {250, 20, 289, 39}, {250, 90, 289, 109},
                         {250, 140, 289, 159}, {130, 180, 169, 199}, {10, 100, 49, 119}, {10, 90, 49, 109}};
    // The drawn background makes the whole cell differ from red. A text 40 wide with a margin of
    // 10 spans 10 to 49 on the left, 250 to 289 on the right and 130 to 169 in the middle.
    const Picture image(300, 200, kRed);
    for (uint8_t anchor = 0; anchor < 8; ++anchor)
        EXPECT_EQ(Burn(image, 300, 200, kBlack, {{anchor, 1, "2048"}}).Beside(kRed), cells[anchor])
            << int{anchor};
    // Anchors run from 0 to 7, so 8 draws nothing.
    EXPECT_EQ(Burn(image, 300, 200, kBlack, {{8, 0, "2048"}}).Count(kRed), 300 * 200);

    // The blank entries at anchor 0 draw nothing, and the text numbered 4 lands in the cell that
    // number 1 had when alone.
    const std::vector<PymOverlayText> afterBlanks = {
        {0, 0, ""}, {2, 0, ""}, {0, 1, " "}, {0, 2, std::string(2, '\0')}, {0, 4, "2048"}};
    EXPECT_EQ(Burn(image, 300, 200, kBlack, afterBlanks).Beside(kRed), cells[0]);
}

TEST(Texts, AreWhiteOnlyOnBlackAndSurviveOtherEncodings) {
    for (const auto& [paper, ink] : {std::pair(kBlack, kWhite), {kWhite, kBlack}, {kTeal, kBlack}}) {
        const Picture image(100, 60, paper);
        const Picture utf8 = Burn(image, 100, 60, paper, {{0, 0, "M\xC3\xBCller"}, {0, 1, "HEH"}});
        EXPECT_GT(utf8.Count(ink), 30);
        // The name written with a single Latin-1 byte must give the same pixels as in UTF-8, and
        // the extra text at anchor 2 must leave no trace.
        EXPECT_TRUE(
            utf8.bytes ==
            Burn(image, 100, 60, paper, {{2, 0, "\xEF\xBF\xBF"}, {0, 0, "M\xFCller"}, {0, 1, "HEH"}}).bytes);
    }
}

TEST(Texts, CharactersThatArialLacksComeFromAnotherFont) {
    // Two Georgian letters, which DejaVu has. Without it both would be the same empty box.
    const Picture image(100, 60, kRed);
    const Picture first = Burn(image, 100, 60, kBlack, {{2, 0, "1\u10D01"}});
    EXPECT_FALSE(first.bytes == Burn(image, 100, 60, kBlack, {{2, 0, "1\u10DA1"}}).bytes);
    // The two digits alone would fill columns 70 to 89, so a left edge below 65 shows that the
    // letter has a width of its own.
    EXPECT_THAT(first.Beside(kRed), ElementsAre(testing::Lt(65), 0, 89, 19));
}

TEST(Texts, AnAbsurdHeightDoesNotSpoilLaterOnes) {
    const Picture image(100, 60, kBlack);
    // What these calls draw is not looked at. The ordinary height used after them must still give
    // legible text.
    for (const int height : {-5, 2048, 100000, INT32_MAX})
        Burn(image, 100, 60, kBlack, {{0, 0, "H"}}, 1, height);
    EXPECT_GT(Burn(image, 100, 60, kBlack, {{0, 0, "HEH"}}, 0, 23).Count(kWhite), 30);
}

TEST(Ruler, HasElevenTicksScaledWithTheImage) {
    // The ruler's ink is the complement of the image colour: 255 - 10, 255 - 120 and 255 - 140.
    const Colour ink = {245, 135, 115};
    const Picture image(100, 50, kTeal), result = Burn(image, 200, 100, kTeal, {}, 5);
    EXPECT_THAT(result.Beside(kTeal), ElementsAre(50, 58, 150, 60));
    // A step of 5 at scale 2 is 10 pixels, so ten steps make a line of 101 pixels, and each of the
    // eleven ticks adds two pixels above it.
    EXPECT_EQ(result.Count(ink), 101 + 11 * 2);
    for (int x = 50; x <= 150; x += 10) EXPECT_EQ(result.At(x, 58), ink);
    // With a huge step the line is cut to the 200 columns and a single tick remains in view.
    EXPECT_EQ(Burn(image, 200, 100, kTeal, {}, 1e30f).Count(ink), 200 + 2);
}

TEST(Regions, AreScaledToTheirPlacesAndClipped) {
    const Box places[] = {{0, 0, 7, 5},     {45, 0, 52, 5}, {91, 0, 98, 5},   {0, 26, 7, 31},
                          {91, 26, 98, 31}, {0, 53, 7, 58}, {45, 53, 52, 58}, {91, 53, 98, 58}};
    const Picture image(50, 30, kTeal);
    Picture overlay(20, 10, kBlack), result(100, 60, kBlack);
    FillBox(overlay, 10, 5, 13, 7, kRed);
    // The background colour is transparent: this pixel becomes a 2 x 2 hole that shows the image,
    // which leaves 8 x 6 - 4 = 44 red pixels.
    FillBox(overlay, 11, 6, 11, 6, kBlack);
    for (int i = 0; i < 8; ++i) {
        PymRect regions[8];
        // Regions are placed by their index, around the border from top left to bottom right. The
        // seven left at their defaults draw nothing.
        regions[i] = {10, 5, 4, 3};
        pymZoom2DIntegration(&overlay, &image, regions, 100, 60, &result, kBlack.data());
        EXPECT_EQ(result.Beside(kTeal), places[i]) << i;
        EXPECT_EQ(result.Count(kRed), 44);
        EXPECT_EQ(result.At(places[i][0] + 3, places[i][1] + 2), kTeal);
    }
    // The first region is drawn from its own corner, so the red at column 10 lands at (10 + 5) * 2
    // = 30 and row 5 at 20. The NaN, far away and negative ones draw nothing.
    const PymRect wild[8] = {{-5, -5, 1e9f, 1e9f}, {NAN, NAN, NAN, NAN}, {1e30f, 0, 5, 5}, {0, 0, -4, -4}};
    pymZoom2DIntegration(&overlay, &image, wild, 100, 60, &result, kBlack.data());
    EXPECT_THAT(result.Beside(kTeal), ElementsAre(30, 20, 37, 25));
}

}  // namespace
