/*
 * Runs RotationRayCasting and examines the file that it writes. Cast passes a path in a temporary
 * folder, reads the file back and cuts it into frames, each a header followed by its pixels. The
 * tests then compare sizes, single pixels or the outline of the lit area with what geometry and
 * the window predict.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "core/tests/test_image.h"
#include "filters/ray_renderer.h"
#include "pymdll/analysis.h"
#include "support/temp_folder.h"

namespace {

using testing::Each;
using testing::ElementsAre;

struct Frame : PYM::RayFrameHeader {
    std::array<int, 3> At(int column, int row) const {
        const uint8_t* pixel = &pixels.at(3 * (row * width + column));
        return {pixel[0], pixel[1], pixel[2]};
    }

    /// The millimetres from the frame's corner to where the lit pixels begin and end: left, right, top,
    /// bottom.
    std::array<float, 4> LitBounds() const {
        // The bounds start inside out, so the first lit pixel sets all four; with none lit, the
        // width comes out hugely negative and matches no real size. Pixel 0 is centred on 0 and so
        // begins half a pixel before it.
        std::array<float, 4> bounds = {1e9, -1e9, 1e9, -1e9};
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                if (At(column, row)[0] > 100)
                    bounds = {std::min(bounds[0], (column - 0.5f) * du),
                              std::max(bounds[1], (column + 0.5f) * du),
                              std::min(bounds[2], (row - 0.5f) * dv), std::max(bounds[3], (row + 0.5f) * dv)};
        return bounds;
    }

    std::vector<uint8_t> pixels;
};

std::vector<Frame> Cast(const PymImage& volume, int mode, int frameCount, float width = 100, float level = 50,
                        const char* table = nullptr) {
    const support::TempFolder folder;
    RotationRayCasting(&volume, mode, width, level, frameCount, table, (folder / "frames").c_str());
    const std::string bytes = support::ReadFile(folder / "frames");
    std::vector<Frame> frames;
    size_t at = 0;
    while (at + 95 <= bytes.size()) {
        PYM::RayFrameHeader header;
        // Copies the 95 bytes that a header takes in the file rather than sizeof, which alignment
        // may make larger.
        std::memcpy(static_cast<void*>(&header), &bytes[at], 95);
        const std::string pixels = bytes.substr(at + 95, 3 * header.width * header.height);
        frames.push_back({header, {pixels.begin(), pixels.end()}});
        at += 95 + 3 * header.width * header.height;
    }
    // A last frame cut short pushes the position past the end, and a few stray bytes leave it
    // before the end, so either shows here.
    EXPECT_EQ(at, bytes.size());
    return frames;
}

TestImage Ball(double cx, double cy, double cz, double radius) {
    return {PYM::ImageType_Int16, 32, 32, 32,
            [=](int x, int y, int z) { return std::hypot(x - cx, y - cy, z - cz) <= radius ? 100 : 0; }};
}

TestImage Uniform(int width, int height, int depth, int value) {
    return {PYM::ImageType_Int16, width, height, depth, [=](int, int, int) { return value; }};
}

TEST(RayCasting, ShowsABallAsADiscFromEverySide) {
    for (const int mode : {0, 1, 2}) {
        const auto frames = Cast(Ball(16, 16, 16, 10), mode, 8);
        ASSERT_EQ(frames.size(), 8u);
        // Frame 3 of 8 is turned by 135 degrees, where a square of 32 spans its diagonal: 32 *
        // 1.414 = 45.25, cut to 45. About x the rows grow, otherwise the columns.
        EXPECT_EQ(mode == 0 ? frames[3].height : frames[3].width, 45);
        EXPECT_EQ(frames[3].samples, 45);
        for (const Frame& frame : frames) {
            const auto [left, right, top, bottom] = frame.LitBounds();
            EXPECT_NEAR(right - left, 20, 3);
            EXPECT_NEAR(bottom - top, 20, 3);
        }
    }
}

TEST(RayCasting, TurnsTheVolumeRightHandedlyAndMirrorsNothing) {
    // A bead at (4, 8, -10) from the middle; where it shows, from the frame's middle, rightward and downward.
    const struct {
        int mode, frame;
        float right, down;
    } cases[] = {{0, 0, 4, 8}, {0, 1, 4, 10}, {1, 1, -10, 8}, {1, 2, -4, 8}, {5, 0, 4, 10}, {-1, 1, -8, 10}};
    for (const auto& test : cases) {
        // Four frames are a quarter turn apart. After one turn about x, down is -z, so the bead's
        // z of -10 shows 10 below the middle. Codes 5 and -1 turn about z.
        const Frame frame = Cast(Ball(20, 24, 6, 3), test.mode, 4).at(test.frame);
        const auto [left, right, top, bottom] = frame.LitBounds();
        // The middle of the lit pixels less that of the frame: in the first case 20 - 16 = 4.
        EXPECT_NEAR((left + right - frame.width * frame.du) / 2, test.right, 1) << test.mode;
        EXPECT_NEAR((top + bottom - frame.height * frame.dv) / 2, test.down, 1) << test.mode;
    }
}

TEST(RayCasting, SizesItsFramesFromTheGridEvenWithoutSamples) {
    const PymImage volume{
        .width = 64, .height = 48, .depth = 30, .spacing = {0.5f, 1, 2}, .kind = PYM::ImageType_Int16};
    const auto sizes = [&](int mode, int index) {
        const Frame frame = Cast(volume, mode, 4).at(index);
        EXPECT_THAT(frame.pixels, Each(0));
        return std::vector<float>{
            float(frame.width), float(frame.height), float(frame.samples), frame.du, frame.dv, frame.dw};
    };
    const auto are = [](std::vector<float> values) { return testing::Pointwise(testing::FloatEq(), values); };
    EXPECT_THAT(sizes(0, 0), are({64, 48, 30, 0.5f, 1, 2}));
    EXPECT_THAT(sizes(0, 1), are({64, 30, 48, 0.5f, 2, 1}));
    EXPECT_THAT(sizes(1, 3), are({30, 48, 64, 2, 1, 0.5f}));
    // Frames about z have the volume's z upright: 30 slices of 2 mm make 120 rows of 0.5 mm.
    EXPECT_THAT(sizes(2, 2), are({106, 120, 106, 0.5f, 0.5f, 1}));
    // A count below 1 still gives one frame, whose rays start at z = 0 and run along +z.
    EXPECT_THAT(Cast(volume, 0, -5).at(0).placement[2], ElementsAre(0, 0, 1, 0));
    EXPECT_EQ(Cast(Uniform(1, 1, 1, 0), 2, 1000).size(), 360u);
}

TEST(RayCasting, CompositesTheMeanOfEachSegmentFrontToBack) {
    const auto grey = [](std::vector<int> ray, float width, float level) {
        const TestImage volume(PYM::ImageType_Int16, 1, 1, int(ray.size()),
                               [&](int, int, int z) { return ray[z]; });
        return Cast(volume, 0, 1, width, level).at(0).At(0, 0)[0];
    };
    // The indices 0, 127, 255 make segments of 63.5 and 191: 63.5^2 / 255 + (1 - 63.5 / 255) 191^2 / 255.
    EXPECT_EQ(grey({0, 50, 20000}, 100.7f, 50.9f), 123);
    // From the bright end, the first segment hides most of the second: 191^2 / 255 + (1 - 191 /
    // 255) 63.5^2 / 255 = 147.03.
    EXPECT_EQ(grey({20000, 50, 0}, 100, 50), 147);
    EXPECT_EQ(grey({100}, 100, 50), 0);
    // A width that truncates to 0 must not divide by it: a sample at the level takes index 127,
    // and 127^2 / 255 = 63.25.
    EXPECT_EQ(grey({50, 50}, 0.5f, 50), 63);
}

TEST(RayCasting, TakesColoursOnlyFromATableOf256) {
    const support::TempFolder folder;
    for (const int entries : {255, 256, 300}) {
        std::string xml = "<plist><dict>";
        for (const char* value : {"30", "20", "10"}) {
            xml += "<key/><array>";
            for (int i = 0; i < entries; ++i) xml += std::string("<integer>") + value + "</integer>";
            xml += "</array>";
        }
        const std::string table = folder.Write("table", xml + "</dict></plist>");
        const auto pixel = Cast(Uniform(2, 2, 3, 100), 0, 1, 100, 50, table.c_str()).at(0).At(1, 1);
        // The arrays come as blue, green, red. With a table of another length the greys are used,
        // where 100 is the top of the window from 0 to 100 and shows white.
        EXPECT_EQ(pixel, (entries == 256 ? std::array{10, 20, 30} : std::array{255, 255, 255}));
    }
}

TEST(RayCasting, SurvivesWhatItCannotRender) {
    TestImage volume = Uniform(4, 4, 4, 100);
    RotationRayCasting(&volume, 0, 100, 50, 1, "", nullptr);
    RotationRayCasting(&volume, 0, 100, 50, 1, "", "/");
    std::ranges::fill(volume.matrix, 0);
    EXPECT_THAT(Cast(volume, 1, 2).at(1).pixels, Each(0));
    volume.spacing[1] = 0;
    // A spacing of 0 yields no frames at all, whereas the zeroed matrix above still yields black
    // ones.
    EXPECT_TRUE(Cast(volume, 2, 2).empty());
}

/// Their samples are smaller or larger than the 16 bits that it reads; a file that is there stays as it is.
TEST(RayCasting, RefusesVolumesOfOtherKinds) {
    const support::TempFolder folder;
    const std::string path = folder.Write("frames", "kept");
    for (const PYM::ImageType kind : {PYM::ImageType_UInt8, PYM::ImageType_Float, PYM::ImageType(7)}) {
        const TestImage volume(kind == PYM::ImageType_Float ? kind : PYM::ImageType_UInt8, 16, 16, 16,
                               [](int x, int y, int z) { return x + y + z; });
        // The copy shares the samples and only its kind changes, so 7 can be tried without
        // building an image of that kind.
        PymImage record = volume;
        record.kind = kind;
        RotationRayCasting(&record, 2, 100, 50, 3, "", path.c_str());
        EXPECT_TRUE(support::ReadFile(path) == "kept") << kind;
    }
}

}  // namespace
