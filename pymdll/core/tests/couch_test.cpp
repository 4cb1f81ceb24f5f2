/*
 * Exercises the two couch removals on synthetic volumes and on phantoms: EliminateBedplateA
 * searches the volume for the couch, and EliminateBedplateB blanks everything behind an outline
 * placed at a given offset. The small cases build volumes whose answer can be worked out by hand,
 * and read the result through Blanked or SamplesOf. The last case instead folds many results into
 * two running digests, so the order of its calls is part of what it expects. Both exports take a
 * matrix whose third row gives the height, and mark a removed voxel with -1024.
 */
#include <gtest/gtest.h>

#include "core/tests/test_image.h"
#include "pymdll/viewer_services.h"
#include "support/phantom.h"

using namespace PYM;

namespace {

/// The first and last blanked row of a column of the last slice, and their number.
std::array<int, 3> Blanked(const PymImage& volume, int column) {
    // The count in rows[2] doubles as the flag for a first hit: while it is zero, the current row
    // becomes the first. A column with nothing blanked gives {-1, -1, 0}, and a gap shows as a
    // count below last - first + 1.
    std::array<int, 3> rows = {-1, -1, 0};
    for (int y = 0; y < volume.height; ++y)
        if (SampleAt(volume, column, y, volume.depth - 1) == -1024)
            rows = {rows[2] ? rows[0] : y, y, rows[2] + 1};
    return rows;
}

TEST(CouchOutline, BlanksTowardTheFloorWhicheverWayRowsRun) {
    // The third row gives the height: 255.5 - y here, so the floor lies past row 511, and y -
    // 255.5 in the prone matrix, so it lies before row 0. The results mirror each other: prone
    // rows 0 to 173 become 511 - 173 = 338 to 511.
    const double supine[16] = {1, 0, 0, -255.5, 0, 0, 1, 0, 0, -1, 0, 255.5, 0, 0, 0, 1};
    const double prone[16] = {-1, 0, 0, 255.5, 0, 0, 1, 0, 0, 1, 0, -255.5, 0, 0, 0, 1};
    const auto tissue = [](int, int, int) { return 40; };
    TestImage volume(ImageType_Int16, 512, 512, 2, tissue), result(ImageType_Int16, 512, 512, 2, tissue);

    ASSERT_TRUE(EliminateBedplateB(&volume, prone, 83, &result));
    EXPECT_EQ(Blanked(result, 256), (std::array{0, 173, 174}));
    EXPECT_EQ(Blanked(volume, 256)[2], 0);

    // The call in place comes last, because it overwrites the tissue that the call above starts
    // from.
    ASSERT_TRUE(EliminateBedplateB(&volume, supine, 83, &volume));
    EXPECT_EQ(Blanked(volume, 256), (std::array{338, 511, 174}));
    EXPECT_EQ(Blanked(volume, 411), (std::array{311, 511, 201}));
    // By the matrix, columns 47 and 464 lie at -208.5 and 208.5, so the outline is symmetrical
    // about the scanner's middle.
    for (int x = 0; x < 512; ++x) EXPECT_EQ(Blanked(volume, x)[2] > 0, x >= 47 && x < 465) << x;
}

TEST(CouchOutline, MeasuresInMillimetres) {
    const double supine[16] = {1, 0, 0, -250, 0, 0, 1, 0, 0, -1, 0, 200, 0, 0, 0, 1};
    TestImage volume(ImageType_Int16, 100, 200, 1, [](int, int, int) { return 40; });
    volume.spacing[0] = 5;
    volume.spacing[1] = 2;
    ASSERT_TRUE(EliminateBedplateB(&volume, supine, 83, &volume));
    // 283 - 2.5 = 280.5 mm below row 0: row 140, at 280 mm, stays, and row 141, at 282 mm, is the
    // first to go.
    EXPECT_EQ(Blanked(volume, 50)[0], 141);  // 283 mm, less half a column.
    // Column 8 lies at -210 mm and column 9 at -205 mm, on either side of the outline's edge.
    EXPECT_EQ(Blanked(volume, 8)[2], 0);
    EXPECT_GT(Blanked(volume, 9)[2], 0);
}

TEST(Couch, RefusesWhatItCannotWorkOn) {
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, zero[16] = {};
    // Solved for the vertical, this matrix gives (1, 1, 1) in the volume's axes, so no single axis
    // is nearest to it.
    const double diagonal[16] = {1, 0, -1, 0, 0, 1, -1, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    TestImage volume(ImageType_Int16, {500, 500}), smaller(ImageType_Int16, {500});
    PymImage empty{.width = 2, .height = 1};
    EXPECT_FALSE(EliminateBedplateB(&empty, identity, 0, &empty));
    EXPECT_FALSE(EliminateBedplateB(&volume, identity, 0, &smaller));
    EXPECT_FALSE(EliminateBedplateB(&volume, zero, 0, &volume));
    EXPECT_FALSE(EliminateBedplateA(&empty, &empty, identity, 400, 40));
    EXPECT_FALSE(EliminateBedplateA(&volume, &volume, diagonal, 400, 40));
    // Input and output were the same record in the refused calls, so a refusal has to come before
    // the first write.
    EXPECT_EQ(SampleAt(volume, 0, 0), 500);
}

TEST(CouchSearch, BlanksTheLowestLargePieceSolid) {
    // By height above the floor: a speck, a hollow couch, and a patient who is larger than both.
    constexpr int kSize = 16;
    const auto inCouch = [](int across, int height) {
        return across >= 2 && across <= 13 && height >= 3 && height <= 6;
    };
    // The couch's walls fill 28 cells of a layer, 448 voxels in 16 layers; the patient has 7 x 16
    // x 16 = 1792 and the speck 16. Taking simply the lowest piece, or simply the largest, would
    // therefore fail.
    const auto scene = [&](int across, int height) {
        const bool hollow = across > 2 && across < 13 && height > 3 && height < 6;
        return (inCouch(across, height) && !hollow) || height >= 9 || (across == 8 && height == 0) ? 200
                                                                                                   : -1000;
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (const int sign : {1, -1}) {
            double matrix[16] = {};
            // The other two axes follow cyclically, which keeps the matrix invertible: axis 0 sets
            // entries 1, 6 and 8.
            matrix[(axis + 1) % 3] = matrix[4 + (axis + 2) % 3] = matrix[15] = 1;
            matrix[8 + axis] = sign;
            const auto inVolume = [&](auto value) {
                // Captured by copy, since `value` is a parameter of the outer lambda and is gone
                // once that returns. With sign -1, height 0 is at index 15.
                return [=](int x, int y, int z) {
                    const int level = std::array{x, y, z}[axis];
                    return value(axis == 0 ? y : x, sign > 0 ? level : kSize - 1 - level);
                };
            };
            TestImage volume(ImageType_Int16, kSize, kSize, kSize, inVolume(scene));
            const TestImage expected(ImageType_Int16, kSize, kSize, kSize,
                                     inVolume([&](int across, int height) {
                                         // The hollow, 10 by 2 cells in each layer, is to be
                                         // blanked along with the walls around it.
                                         return inCouch(across, height) ? -1024 : scene(across, height);
                                     }));
            ASSERT_TRUE(EliminateBedplateA(&volume, &volume, matrix, 400, 40));
            EXPECT_TRUE(SamplesOf(volume) == SamplesOf(expected)) << axis << ", " << sign;
        }
    }
}

/// FNV-1a of the bytes of an image's samples.
uint64_t Digest(const PymImage& image, uint64_t digest = 14695981039346656037u) {
    const auto* bytes = static_cast<const uint8_t*>(image.data);
    // Two bytes are read for each sample, so the image must be of kind ImageType_Int16.
    for (size_t i = 0; i < PYM::SampleCount(image) * sizeof(int16_t); ++i)
        digest = (digest ^ bytes[i]) * 1099511628211u;
    return digest;
}

TEST(Couch, MarksTheCouchPhantomsAsItAlwaysHas) {
    // Digests of what both ways gave on each phantom before the search went by runs of voxels. The search
    // runs with the series' matrix and with each axis of the volume taken for the vertical, both ways up; in
    // place, at the viewer's window and at another, and into a cleared volume.
    using support::Couch;
    const struct {
        Couch couch;
        const char* position;
        uint64_t search, outline;
    } cases[] = {
        {Couch::None, "HFS", 13207418603304221477u, 2300211604768392485u},
        {Couch::Slab, "HFS", 16752148783205462693u, 14740296540805511589u},
        {Couch::Cradle, "HFS", 15477968599791888229u, 17908304365687697157u},
        {Couch::Slab, "FFP", 3807965751119786149u, 3092473869664951717u},
        {Couch::Touching, "HFS", 13217085074818975525u, 6148132659779223653u},
    };
    for (const auto& [couch, position, search, outline] : cases) {
        SCOPED_TRACE(testing::Message() << int(couch) << position);
        const KELOLUMAREX::SeriesRef series = support::CouchPhantom(couch, position).LoadSeries();
        ASSERT_TRUE(series);
        const std::array<int, 3> size = series->GetResolution();
        std::vector<double> matrices(16);
        series->GetImageInScanner().CopyTo(matrices.data());
        for (int axis = 0; axis < 3; ++axis)
            for (const int sign : {1, -1}) {
                double matrix[16] = {};
                matrix[(axis + 1) % 3] = matrix[4 + (axis + 2) % 3] = matrix[15] = 1;
                matrix[8 + axis] = sign;
                matrices.insert(matrices.end(), std::begin(matrix), std::end(matrix));
            }
        const auto copy = [&] {
            // Reads the series afresh, so each call starts from unmarked samples whatever the one
            // before wrote.
            return TestImage(ImageType_Int16, size[0], size[1], size[2], [&](int x, int y, int z) {
                return series->GetImageMemoryShortPointer()[x + size[0] * (y + size[1] * z)];
            });
        };
        uint64_t searched = Digest(copy()), outlined = searched;
        // Seven matrices: the series' own, then six made above. Each adds four volumes to the
        // search digest and two to the outline digest; reordering a loop changes both values.
        for (size_t m = 0; m < matrices.size(); m += 16) {
            for (const auto& [width, level] : {std::pair{0, -500}, {400, 40}}) {
                TestImage volume = copy(), inPlace = copy();
                TestImage cleared(ImageType_Int16, size[0], size[1], size[2],
                                  [](int, int, int) { return 0; });
                ASSERT_TRUE(EliminateBedplateA(&inPlace, &inPlace, &matrices[m], width, level));
                ASSERT_TRUE(EliminateBedplateA(&volume, &cleared, &matrices[m], width, level));
                // The inner call runs first, so the volume marked in place is folded in before the
                // cleared one.
                searched = Digest(cleared, Digest(inPlace, searched));
            }
            for (const float offset : {83.0f, 0.0f}) {
                TestImage volume = copy();
                ASSERT_TRUE(EliminateBedplateB(&volume, &matrices[m], offset, &volume));
                outlined = Digest(volume, outlined);
            }
        }
        EXPECT_EQ(searched, search);
        EXPECT_EQ(outlined, outline);
    }
}

}  // namespace
