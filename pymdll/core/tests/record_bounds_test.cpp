// Records whose kind or size is not what an export works on: each is refused, or read by its own kind, and
// nothing is read or written outside the caller's memory.
#include <gmock/gmock.h>

#include <climits>
#include <cstring>
#include <filesystem>

#include "core/tests/guarded_memory.h"
#include "core/tests/test_image.h"
#include "pymdll/files.h"
#include "pymdll/viewer_services.h"
#include "support/temp_folder.h"

using namespace PYM;

namespace {

constexpr double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

TEST(RecordBounds, CouchRemovalTakesOnlyA16BitVolumeAndResultOfOneSize) {
    // Tissue everywhere, and every column lies under the couch's outline when the matrix is the identity, so
    // both ways blank all of it.
    const auto run = [](bool searched, PymImage& volume, PymImage& result) {
        // The two exports take their arguments in a different order, so this gives both one form:
        // the searched way is EliminateBedplateA, the outlined way EliminateBedplateB.
        return searched ? EliminateBedplateA(&volume, &result, kIdentity, 400, 40)
                        : EliminateBedplateB(&volume, kIdentity, 0, &result);
    };
    for (const bool searched : {true, false})
        for (const Shape shape : kShapes)
            for (const int volumeKind : kKinds)
                for (const int resultKind : kKinds) {
                    SCOPED_TRACE(Describe(volumeKind, shape) + " into " + Describe(resultKind, shape) +
                                 (searched ? ", searched" : ", outlined"));
                    // Volume and result both start at 200, so an untouched result cannot be
                    // mistaken for a blanked one, which holds -1024.
                    GuardedImage volume(volumeKind, shape, 200), result(resultKind, shape, 200);
                    // All three conditions must hold. One wrong kind, on either side, or a shape
                    // without samples is enough for a refusal.
                    const bool takes =
                        volumeKind == ImageType_Int16 && resultKind == ImageType_Int16 && shape.HasSamples();
                    EXPECT_EQ(run(searched, volume.record, result.record), takes);
                    EXPECT_TRUE(volume.Unchanged());
                    // An accepted result is meant to change, so its values and its surroundings
                    // are checked apart. A refused one must keep every byte.
                    EXPECT_TRUE(takes ? AllAre(result.record, -1024) && result.memory.Intact()
                                      : result.Unchanged());
                }

    for (const bool searched : {true, false}) {
        // Both records are 16-bit with samples, so the difference in size is the sole ground for
        // refusal. Writing by the volume's size would run past the shorter result.
        GuardedImage volume(ImageType_Int16, kVolume, 200), result(ImageType_Int16, {16, 16, 15}, 200);
        EXPECT_FALSE(run(searched, volume.record, result.record));
        EXPECT_TRUE(volume.Unchanged() && result.Unchanged());
    }
}

/// A path across the middle of a 16 mm cube, and where the cross-sections go along it.
struct Reformation {
    // The view is aligned with the axes and the path runs along x, 11.5 mm from 2 to 13.5, so the
    // positions 2, 4 and 6 lie well within it.
    GuardedArray<double> orientation{1, 0, 0, 0, 1, 0, 0, 0, 1};
    PymPath path{4, {{2, 8, 8}, {6, 8, 8}, {10, 8, 8}, {13.5, 8, 8}}};
    GuardedArray<double> positions{2, 4, 6};

    int Cpr(const PymImage& volume, PymImage& image, std::vector<PymPoint2F>& markers, PymPath& prepared,
            float frame[16]) const {
        // The angle is 0 and the slab has no thickness, so the maximum is taken over a single
        // sheet. The image may have up to 400 columns, with half as many rows.
        return pymCpr(orientation.data(), path, 0, &volume, 0.5, 400, PymCprKind_Straight,
                      PymSlabMode_Maximum, 0, &image, &markers, &prepared, frame);
    }
};

TEST(RecordBounds, ReformationsTakeOnlyA16BitVolume) {
    // The cross-sections follow a path and a frame that a 16-bit volume gave.
    const Reformation reformation;
    // Cross-sections need a prepared path and a frame, and a refused volume yields neither. This
    // accepted run supplies them for all the cases below, so that there the volume alone decides
    // between success and refusal.
    const GuardedImage reference(ImageType_Int16, kVolume, 1000);
    TestImage referenceImage;
    std::vector<PymPoint2F> referenceMarkers;
    PymPath prepared;
    const GuardedArray<float> frame(std::vector<float>(16));
    ASSERT_EQ(reformation.Cpr(reference.record, referenceImage, referenceMarkers, prepared, frame.data()),
              PymStatus_Done);
    ASSERT_TRUE(frame.memory.Intact());
    // Unchanged compares with the contents given at construction, so the frame is copied into a
    // new guarded array now that it holds its final values.
    const GuardedArray<float> referenceFrame(std::vector(frame.Values().begin(), frame.Values().end()));

    for (const Shape shape : kShapes)
        for (const int kind : kKinds) {
            SCOPED_TRACE(Describe(kind, shape));
            // A flat volume: every pixel, inside or outside it, takes its value.
            const GuardedImage volume(kind, shape, 1000);
            // Both exports share this rule, so one expected status serves the two calls below.
            const bool takes = kind == ImageType_Int16 && shape.HasSamples();
            const int expected = takes ? PymStatus_Done : PymStatus_BadInput;

            TestImage image;
            std::vector<PymPoint2F> markers;
            PymPath path;
            const GuardedArray<float> cprFrame(std::vector<float>(16));
            EXPECT_EQ(reformation.Cpr(volume.record, image, markers, path, cprFrame.data()), expected);
            if (takes) {
                // The size comes from the path and the step, so an accepted volume of another
                // shape must give the same size as the reference.
                EXPECT_EQ(std::pair(image.width, image.height),
                          std::pair(referenceImage.width, referenceImage.height));
                EXPECT_TRUE(AllAre(image, 1000));
                EXPECT_TRUE(cprFrame.memory.Intact());
            } else {
                // A refusal comes before the first write: no image, no markers, no prepared
                // points, and the frame keeps its zeros.
                EXPECT_TRUE(!image.data && markers.empty() && path.count == 0 && cprFrame.Unchanged());
            }

            PymPlaneImage planes[3];
            // The caller chooses the size of a plane and leaves its samples null; the export
            // allocates them on success.
            for (PymPlaneImage& plane : planes) plane.image = {.width = 8, .height = 8};
            // The step along the prepared path is read from the first plane, so it has to be the
            // one with which the path was sampled.
            planes[0].image.spacing[0] = referenceImage.spacing[0];
            std::vector<PymPoint2F> planeMarkers[3];
            EXPECT_EQ(pymPartialMPR(reformation.positions.data(), 0, &volume.record, &prepared,
                                    referenceFrame.data(), 8, PymCprKind_Straight, &planes[0], &planes[1],
                                    &planes[2], &planeMarkers[0], &planeMarkers[1], &planeMarkers[2]),
                      expected);
            for (PymPlaneImage& plane : planes) {
                EXPECT_EQ(plane.image.data != nullptr, takes);
                if (plane.image.data) {
                    EXPECT_TRUE(AllAre(plane.image, 1000));
                }
                // The planes are plain records, so whatever the export allocated is released here,
                // before the next kind is tried.
                ReleaseSamples(plane.image);
            }
            // The inputs are checked after both calls, whether the volume was taken or refused.
            EXPECT_TRUE(volume.Unchanged() && reformation.positions.Unchanged() &&
                        reformation.orientation.Unchanged() && referenceFrame.Unchanged());
        }
}

TEST(RecordBounds, ZoomsReadEachKindAndRefuseASourceWithoutASlice) {
    // A flat source of 100 under a window from 50.5 to 150.5 gives grey 126; 8-bit kinds are not windowed.
    // The sampler's fill, 0, gives 0 either way.
    const auto grey = [](int kind) { return kind == ImageType_Int16 || kind == ImageType_Float ? 126 : 100; };
    std::vector<uint8_t> entries;
    // The three channels differ, so a swapped channel or a wrong row would show: grey 126 gives
    // 126, 129, 7 and grey 100 gives 100, 155, 7.
    for (int g = 0; g < 256; ++g) entries.insert(entries.end(), {uint8_t(g), uint8_t(255 - g), 7});
    const GuardedArray<uint8_t> table(entries);
    // The export takes rows of three bytes, which is how the flat guarded array is laid out.
    const auto* colours = reinterpret_cast<const uint8_t(*)[3]>(table.data());

    for (const Shape shape : kShapes)
        for (const int kind : kKinds)
            for (const int outputKind : kKinds) {
                SCOPED_TRACE(Describe(kind, shape) + " into kind " + std::to_string(outputKind));
                const GuardedImage source(kind, shape, 100);
                // A 1 x 1 source shows in the last pixel of a 2 x 2 viewport; the others lie a whole sample
                // or more before it.
                const bool single = shape.width == 1;
                // The viewport decides how many pixels are written: 2 x 2 for the single voxel,
                // otherwise 8 x 8.
                const PymRect viewport = single ? PymRect{0, 0, 2, 2} : PymRect{0, 0, 8, 8};
                const PymPoint2F centre = single ? PymPoint2F{0, 0} : PymPoint2F{8, 8};
                const int pixels = single ? 4 : 64;
                const bool takes = shape.HasSamples();
                // Pixel 3 is the last of the 2 x 2 viewport. The other three fall outside the
                // source and take the fill, which is 0 with or without the window.
                const auto expected = [&](int pixel) { return !single || pixel == 3 ? grey(kind) : 0; };

                GuardedArray<double> right{1, 0, 0}, down{0, 1, 0};
                Guarded greys(pixels);
                // The value 9 occurs in no expected grey, so it marks pixels that were left alone.
                std::fill_n(greys.data(), pixels, 9);
                // The result is one byte a pixel whatever kind the record claims. The buffer holds
                // just that many bytes, so writing wider samples by the claimed kind would run
                // into the guard.
                PymImage output{.data = greys.data(), .kind = ImageType{outputKind}};
                // These exports return 0 for success and 1 for a refusal, unlike the bedplate
                // calls, where true means success.
                EXPECT_EQ(pymZoom2DGray(right.data(), down.data(), &source.record, &output, centre, &viewport,
                                        1, 100, 100),
                          takes ? 0 : 1);
                for (int i = 0; i < pixels; ++i) EXPECT_EQ(greys.data()[i], takes ? expected(i) : 9) << i;
                // On success the record takes the viewport's width, 4 / 2 = 2 or 64 / 8 = 8. A
                // refusal leaves it at 0.
                EXPECT_EQ(output.width, takes ? pixels / (single ? 2 : 8) : 0);
                EXPECT_TRUE(greys.Intact() && right.Unchanged() && down.Unchanged() && source.Unchanged());

                // The colour results below have no kind, so running them for one output kind
                // avoids repeating the same calls.
                if (outputKind != kind) continue;
                for (const bool lookUp : {false, true}) {
                    Guarded rgb(3 * pixels);
                    std::fill_n(rgb.data(), 3 * pixels, 9);
                    PymRGB8Image result{rgb.data()};
                    EXPECT_EQ(lookUp
                                  ? pymZoom2DGrayLookUpTable(right.data(), down.data(), &source.record,
                                                             colours, centre, &viewport, 1, 100, 100, &result)
                                  : pymZoom2DGrayRGB(right.data(), down.data(), &source.record, centre,
                                                     &viewport, 1, 100, 100, &result),
                              takes ? 0 : 1);
                    for (int i = 0; i < pixels; ++i) {
                        // The grey doubles as the row of the table: a looked-up pixel is the
                        // table's entry for it, and a plain one repeats it in all three channels.
                        const uint8_t g = expected(i);
                        const auto want = !takes   ? std::array<uint8_t, 3>{9, 9, 9}
                                          : lookUp ? std::array<uint8_t, 3>{g, uint8_t(255 - g), 7}
                                                   : std::array<uint8_t, 3>{g, g, g};
                        EXPECT_TRUE(std::equal(want.begin(), want.end(), rgb.data() + 3 * i)) << i;
                    }
                    EXPECT_TRUE(rgb.Intact() && table.Unchanged());
                }
            }
}

/// The pixel bytes of a 24-bit BMP whose every channel is `value`: rows of three bytes a pixel, padded to
/// four.
std::string BmpPixels(Shape shape, char value) {
    // Three pixels take 9 bytes and get 3 of padding. Four take 12, where 4 - 0 would add a whole
    // extra group but for the second remainder. The depth plays no part, as one slice is written.
    const size_t row = 3 * size_t(shape.width);
    std::string pixels;
    for (int y = 0; y < shape.height; ++y)
        pixels += std::string(row, value) + std::string((4 - row % 4) % 4, '\0');
    return pixels;
}

TEST(RecordBounds, BmpWritersReadEachKindAndRefuseAnImageWithoutASlice) {
    pymInitialize();
    const support::TempFolder folder;
    const std::string path = folder / "image.bmp";
    // The pixels of such a file follow a file header of 14 bytes and an information header of 40.
    constexpr size_t kPixelsStart = 54;
    for (const Shape shape : kShapes) {
        const bool takes = shape.HasSamples();
        for (const int kind : kKinds) {
            SCOPED_TRACE(Describe(kind, shape));
            const GuardedImage image(kind, shape, 100);
            // The file of the previous case has to go first, or its presence would be taken for
            // output of a refused call.
            std::filesystem::remove(path);
            EXPECT_EQ(pymWriteBmpFile(path.c_str(), &image.record), takes);
            EXPECT_EQ(std::filesystem::exists(path), takes);
            if (takes) {
                // All pixels are equal, so the order of rows and channels is not tested here, just
                // the values, the padding and the total length.
                EXPECT_EQ(support::ReadFile(path).substr(kPixelsStart), BmpPixels(shape, 100));
            }
            EXPECT_TRUE(image.Unchanged());
        }

        SCOPED_TRACE("colour, " + Describe(shape));
        // A colour image holds three floats a pixel, and 100 is written as the byte 100 without
        // any window.
        const GuardedArray<float> colours(std::vector<float>(3 * shape.Count(), 100));
        const PymRGBImage image{colours.data(), shape.width, shape.height, shape.depth};
        std::filesystem::remove(path);
        EXPECT_EQ(pymWriteBmpRGBFile(path.c_str(), &image), takes);
        EXPECT_EQ(std::filesystem::exists(path), takes);
        if (takes) {
            EXPECT_EQ(support::ReadFile(path).substr(kPixelsStart), BmpPixels(shape, 100));
        }
        EXPECT_TRUE(colours.Unchanged());
    }
}

TEST(RecordBounds, FftReadsItsLengthAndNoLengthDoesNothing) {
    // INT_MIN has no positive counterpart in an int, so the length cannot be handled by changing
    // its sign.
    for (const int n : {-1, 0, INT_MIN}) {
        const GuardedArray<float> real{3, 4}, imaginary{5, 6};
        EXPECT_NO_THROW(pymFFT(real.data(), imaginary.data(), n, 1)) << n;
        EXPECT_TRUE(real.Unchanged() && imaginary.Unchanged()) << n;
    }
    // For two points the transform is a sum and a difference, taken separately in each part: 3 + 4
    // = 7 and 3 - 4 = -1, then 5 + 6 = 11 and 5 - 6 = -1.
    const GuardedArray<float> real{3, 4}, imaginary{5, 6};
    pymFFT(real.data(), imaginary.data(), 2, 1);
    EXPECT_THAT(real.Values(), testing::ElementsAre(7, -1));
    EXPECT_THAT(imaginary.Values(), testing::ElementsAre(11, -1));
    // The transform works in place, so the values change and just the surroundings must stay as
    // they were.
    EXPECT_TRUE(real.memory.Intact() && imaginary.memory.Intact());
}

TEST(RecordBounds, UtilitiesReadEachKindAsTheToolkitAllocatesIt) {
    std::vector<float> entries;
    // The first channel repeats the row number, so a sample of 100 must come out as 100, 0, 0.
    for (int i = 0; i < 256; ++i) entries.insert(entries.end(), {static_cast<float>(i), 0, 0});
    const GuardedArray<float> table(entries);
    const auto* colours = reinterpret_cast<const float(*)[3]>(table.data());

    // The utilities refuse a negative size by throwing, as their header says; see the end.
    for (const Shape shape : {kVolume, kSingleVoxel, kNoSlice, kNoColumn})
        for (const int kind : kKinds) {
            SCOPED_TRACE(Describe(kind, shape));
            const GuardedImage source(kind, shape, 100);
            const size_t count = shape.Count();

            TestImage floats, copy, sum;
            pymConvertImageToFloat(&source.record, &floats);
            EXPECT_TRUE(floats.kind == ImageType_Float && SampleCount(floats) == count &&
                        AllAre(floats, 100));
            pymCopyImage(&source.record, &copy);
            // The copy is compared byte by byte with the source's first contents. For a shape
            // without samples the range is empty and the null pointer is not read.
            EXPECT_TRUE(copy.kind == kind && std::equal(source.before.begin(), source.before.end(),
                                                        static_cast<const uint8_t*>(copy.data)));
            // The sum, 200, still fits a byte, so saturation does not come into play and one
            // expected value serves all kinds.
            EXPECT_TRUE(pymAddImage(&source.record, &source.record, &sum));
            EXPECT_TRUE(SampleCount(sum) == count && AllAre(sum, 200));

            // The caller states the size of the result in advance and the export fills in the
            // samples. Without any, the pointer has to stay null.
            PymResliceInfo reslice{
                .image = {.width = shape.width, .height = shape.height, .depth = shape.depth}};
            pymReslice(&source.record, &reslice);
            EXPECT_TRUE(shape.HasSamples() ? AllAre(reslice.image, 100) : !reslice.image.data);
            ReleaseSamples(reslice.image);

            PymRGBImage rgb;
            pymConvertImageToRGB(&source.record, colours, 256, &rgb);
            for (size_t i = 0; i < count; ++i)
                EXPECT_THAT(std::span(rgb.data + 3 * i, 3), testing::ElementsAre(100, 0, 0));
            ReleaseSamples(rgb);

            // The value -1 marks a window that was not written. A flat image has a width of 0 and
            // its own value, 100, as centre.
            float windows[4] = {-1, -1, -1, -1};
            pymAutoGetWWWL(&source.record, &windows[0], &windows[1], &windows[2], &windows[3]);
            // The second window is VTK's histogram's, in bins about the value.
            if (shape.HasSamples()) {
                EXPECT_THAT(windows,
                            testing::ElementsAre(0, 100, testing::Le(1), testing::FloatNear(100, 1)));
            } else {
                EXPECT_THAT(windows, testing::Each(-1));
            }
            EXPECT_TRUE(source.Unchanged() && table.Unchanged());

            // Clearing writes to its argument, so it gets an image of its own and the check that
            // the source is unchanged keeps its meaning.
            GuardedImage cleared(kind, shape, 100);
            pymClearImage(&cleared.record);
            EXPECT_TRUE(AllAre(cleared.record, 0) && cleared.memory.Intact());
        }

    const GuardedImage negative(ImageType_Int16, kNoRow, 100);
    TestImage floats;
    EXPECT_THROW(pymConvertImageToFloat(&negative.record, &floats), std::bad_alloc);
    // The exception has to come before the output is touched.
    EXPECT_TRUE(!floats.data && negative.Unchanged());
}

}  // namespace
