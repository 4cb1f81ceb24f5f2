/*
 * Checks where voxels end up in space and in which order the slices of a volume come. The phantom
 * knows the patient coordinates of its voxels by the DICOM equation, and the tests map positions
 * of the loaded series back to compare them. The order tests give the slices different first
 * samples, so that the list of first samples shows the order directly. They go from positions that
 * decide, through repeated ones, to images that share a single position.
 */
#include "keelbase/patient_axes.h"
#include "loading.h"
#include "support/decimal_comma.h"

namespace KELOLUMAREX {
namespace {

using testing::ElementsAre;

TEST(Geometry, NonSquarePixelsInShuffledFilesUnderADecimalComma) {
    // Library functions that follow the locale would stop at the point in "0.5" here, so number
    // texts must be read independently of it.
    const DecimalComma locale;
    Phantom ct{.rows = 32, .slices = 5, .spacing = {0.8, 0.5, 2}, .origin = {-20, -10, 100}};
    // Pixel Spacing names the distance between rows first, so 0.5 is y and 0.8 is x. Instance
    // numbers run against the positions.
    ct.edit = [](DataSet& file, int k) {
        file.Set(tags::InstanceNumber, 5 - k).Set(tags::PixelSpacing, "0.5\\0.8");
    };
    const TempFolder folder;
    // Neither the names, in mixed case, nor the instance numbers give the right order, which
    // leaves the positions.
    for (int k = 0; k < 5; ++k) folder.Write(std::string(1, "cEaDb"[k]), ct.File(k).ToFile());
    CImageConvertor convertor;
    // A folder path may end in a slash.
    ASSERT_TRUE(convertor.ReadDCMFolder((folder.Path() + "/").c_str()));

    const SeriesRef series = convertor.GetSeriesAt(0);
    const Med_ImageHeader& header = series->GetImageAt(0)->GetImageHeader()->header;
    // 64 columns of 0.8 mm and 32 rows of 0.5 mm.
    EXPECT_EQ(std::pair(header.widthMM, header.heightMM), std::pair(51.2f, 16.0f));
    // The header holds the centre of the image with the axes x, z and -y. In x that is -20 + 31.5
    // * 0.8 = 5.2; in y it is -10 + 15.5 * 0.5 = -2.25, which changes its sign.
    EXPECT_THAT(Vec3::From(header.position), IsNear({5.2, 100, 2.25}));
    EXPECT_THAT(series->GetSpacing(), IsNear({0.8, 0.5, 2}, 1e-6));
    double rows[16];
    series->GetImageInScanner().CopyTo(rows);
    // The matrix uses the same axes but starts at the first voxel: (-20, -10, 100) becomes (-20,
    // 100, 10). Its columns have unit length, so the spacing is not in it.
    EXPECT_THAT(rows, testing::Pointwise(testing::DoubleNear(1e-4),
                                         {1, 0, 0, -20, 0, 0, 1, 100, 0, -1, 0, 10, 0, 0, 0, 1}));

    // Feet first turns the patient about the vertical axis, so x and z change their signs and the
    // height stays.
    ct.patientPosition = "FFS";
    EXPECT_THAT(ct.LoadSeries()->GetImageAt(0)->GetCenter(), IsNear({-5.2, -100, 2.25}));
}

// Runs through eight patient positions, three planes, one of them oblique, and stacks along and
// against the normal.
TEST(Geometry, AMarkedVoxelLiesWhereTheStandardsEquationPutsIt) {
    const Vec3 tilt = Normalized({1, 2, 3});
    const std::pair<Vec3, Vec3> planes[] = {{{1, 0, 0}, {0, 1, 0}},
                                            {{0, 1, 0}, {0, 0, -1}},
                                            {Rotated({1, 0, 0}, tilt, 0.7), Rotated({0, 1, 0}, tilt, 0.7)}};
    for (const char* position : {"HFS", "HFP", "HFDR", "HFDL", "FFS", "FFP", "FFDR", "FFDL"}) {
        for (const auto& [row, column] : planes) {
            for (const double sense : {1, -1}) {
                Phantom ct = Small(
                    {.patientPosition = position, .spacing = {0.7, 1.1, 2.5}, .origin = {-120, 35, -640}}, 4);
                ct.rowDirection = row;
                ct.columnDirection = column;
                ct.stackDirection = Cross(row, column) * sense;
                // One voxel is 1 and the rest are 0. It lies off the middle along all three axes,
                // so a mirrored axis would move it.
                ct.value = [](const Voxel& v) { return v.i == 4 && v.j == 1 && v.k == 2; };
                const SeriesRef series = ct.LoadSeries();
                double point[3];
                WorldPointOf(*series, 1).CopyTo(point);
                // Leads back from the axes of the scanner to those of the patient, in place.
                MapFromPlaneAxes(series, point, point);
                EXPECT_THAT(Vec3::From(point), IsNear(ct.PatientPoint(4, 1, 2))) << position;
            }
        }
    }
}

TEST(Order, PositionsDecideWhateverTheInstanceNumbers) {
    // Missing, descending and shuffled numbers, none of which may matter while the positions
    // differ.
    const std::vector<const char*> numberings[] = {
        {"", "", "", ""}, {"10003", "10002", "10001", "10000"}, {"1", "3", "2", "4"}};
    for (const auto& numbers : numberings) {
        Phantom ct = Small(CtPhantom(), 4);
        ct.edit = [&](DataSet& file, int k) { file.Set(tags::InstanceNumber, numbers[k]); };
        // As with a tilted gantry, the slices are shifted sideways against their normal; their
        // heights along it still ascend.
        ct.stackDirection = Rotated({0, 0, 1}, {1, 0, 0}, Radians(15));
        EXPECT_THAT(FirstSamples(ct.Load()), ElementsAre(0, 50, 100, 150));
        ct.stackDirection = {0, 0, -1};
        EXPECT_THAT(FirstSamples(ct.Load()), ElementsAre(150, 100, 50, 0));
    }
}

TEST(Order, RepeatedPositionsFallBackToInstanceNumbers) {
    for (const double step : {2, -2}) {
        Phantom mr = Small(MrPhantom(), 4);
        mr.edit = [&](DataSet& file, int k) {
            // By number the files come as 1, 3, 2, 0, with the samples 50, 150, 100, 0. Compared
            // as text, 10000 would precede 5. The positions repeat in pairs and cannot decide.
            file.Set(tags::InstanceNumber, std::array{12'000, 5, 10'000, 7}[k])
                .Set(tags::ImagePositionPatient, {0, 0, k % 2 ? 0 : step});
        };
        // With a step of 2 the last slice lies above the first and the order stays. With -2 it
        // lies below, so the whole list is reversed.
        EXPECT_EQ(FirstSamples(mr.Load()),
                  (step > 0 ? std::vector{50., 150., 100., 0.} : std::vector{0., 100., 150., 50.}));
    }
}

TEST(Order, NmTomogramFramesLieSpacingBetweenSlicesApartAndAscend) {
    // DICOM puts frame f of a tomogram at Image Position + f x Spacing Between Slices x (row x column). The
    // phantom's frames lie there when its stack runs along that normal by the spacing's sign.
    const Vec3 tilt = Normalized({1, 2, 3});
    const std::pair<Vec3, Vec3> planes[] = {{{1, 0, 0}, {0, 1, 0}},
                                            {Rotated({1, 0, 0}, tilt, 0.7), Rotated({0, 1, 0}, tilt, 0.7)}};
    for (const auto& [row, column] : planes) {
        for (const double spacing : {5.0, -5.0}) {
            Phantom nm = Small(NmPhantom(), 5);
            nm.rowDirection = row;
            nm.columnDirection = column;
            // The phantom's spacing is a plain distance; the sign of the tag goes into the stack
            // direction.
            nm.spacing.z = std::abs(spacing);
            nm.stackDirection = Cross(row, column) * (spacing > 0 ? 1 : -1);
            nm.tags.Set(tags::SpacingBetweenSlices, spacing);
            const SeriesRef series = nm.LoadSeries();
            ASSERT_TRUE(series);
            for (int frame = 0; frame < 5; ++frame) {  // frame f holds 50 f
                double point[3];
                WorldPointOf(*series, 50 * frame).CopyTo(point);
                MapFromPlaneAxes(series, point, point);
                EXPECT_THAT(Vec3::From(point), IsNear(nm.PatientPoint(0, 0, frame), 1e-3)) << spacing;
            }
            const OwnedSeries record = nm.Load();
            // With a negative spacing the last frame lies lowest and comes first.
            EXPECT_THAT(FirstSamples(record),
                        spacing > 0 ? ElementsAre(0, 50, 100, 150, 200) : ElementsAre(200, 150, 100, 50, 0));
            // The spacing of the series is positive even when the tag says -5.
            EXPECT_NEAR(series->GetSpacing().z, 5, 1e-4);
        }
    }
}

/// A planar NM file whose frame f holds 100 (f + 1).
Phantom PlanarNm(int frames, const char* spacing = "") {
    Phantom nm = Small(PlanarNmPhantom(frames), frames);
    // The spacing is text so that a test can leave it empty as well as set it to zero.
    nm.tags.Set(tags::SpacingBetweenSlices, spacing);
    nm.value = [](const Voxel& v) { return 100.0 * (v.k + 1); };
    return nm;
}

/// The first sample of every slice, with the series read from `folder` and, in the order given, from `files`.
std::array<std::vector<double>, 2> FromFolderAndList(const TempFolder& folder,
                                                     const std::vector<std::string>& files) {
    // One convertor serves both reads, so the second result must not contain anything of the
    // first.
    CImageConvertor convertor;
    std::array<std::vector<double>, 2> read;
    convertor.ReadDCMFolder(folder.c_str());
    read[0] = FirstSamples(Take(convertor));
    convertor.ReadFileList(files);
    read[1] = FirstSamples(Take(convertor));
    return read;
}

TEST(Order, ImagesThatShareOnePositionKeepTheOrderTheyWereTakenIn) {
    // A file's frames in frame order, from a folder, a list or the file alone.
    for (const int frames : {10, 2}) {
        for (const char* spacing : {"", "0"}) {
            // Without a spacing, or with zero, the frames coincide and positions cannot order
            // them. They also share the instance number of their file, so only a stable sort keeps
            // them in frame order.
            const Phantom nm = PlanarNm(frames, spacing);
            const TempFolder folder;
            const std::vector<std::string> files = nm.Write(folder.Path());
            std::vector<double> expected;
            for (int f = 0; f < frames; ++f) expected.push_back(100 * (f + 1));
            EXPECT_THAT(FromFolderAndList(folder, files), testing::Each(expected))
                << frames << " frames, spacing '" << spacing << "'";
            CImageConvertor convertor;
            ASSERT_TRUE(convertor.ReadDCMFile(files[0].c_str()));
            const OwnedSeries record = Take(convertor);
            EXPECT_EQ(FirstSamples(record), expected) << frames << " frames, spacing '" << spacing << "'";
            // Confirms that the frames really share one position; otherwise the positions would
            // have settled the order.
            for (const MED_STRUCT_IMAGE& slice : Slices(record))
                EXPECT_EQ(Vec3::From(slice.header.position), Vec3::From(record.images[0].header.position));
        }
    }

    // Separate files by Instance Number whatever their names, then in the order they were read: by name in a
    // folder, as listed in a list.
    const struct {
        std::vector<int> numbers;  ///< of the files named a to e
        std::vector<int> listed;   ///< the files in the list
        std::vector<int> folderOrder, listOrder;
    } cases[] = {
        {{3, 5, 1, 4, 2}, {4, 0, 2, 1, 3}, {2, 4, 0, 3, 1}, {2, 4, 0, 3, 1}},
        {{5, 4, 3, 2, 1}, {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {4, 3, 2, 1, 0}},
        {{1, 1, 1, 1, 1}, {3, 1, 4, 0, 2}, {0, 1, 2, 3, 4}, {3, 1, 4, 0, 2}},
        {{2, 1, 2, 1, 2}, {4, 3, 2, 1, 0}, {1, 3, 0, 2, 4}, {3, 1, 4, 2, 0}},
    };
    // In the last case b and d have number 1 and the others 2. The folder, read by name, gives b,
    // d, a, c, e; the list e, d, c, b, a gives d, b, e, c, a. In the third case the numbers are
    // equal and the reading order alone decides.
    for (const auto& [numbers, listed, folderOrder, listOrder] : cases) {
        Phantom mr = Small(MrPhantom(), 5);
        mr.stackDirection = Vec3{};  // one plane
        mr.value = [](const Voxel& v) { return 100.0 * v.k; };
        mr.edit = [&](DataSet& file, int k) { file.Set(tags::InstanceNumber, numbers[k]); };
        const TempFolder folder;
        std::vector<std::string> files;
        // The paths are collected in list order while the names keep their letters, so the two
        // ways of reading meet the files in different orders.
        for (const int k : listed)
            files.push_back(folder.Write(std::string(1, "abcde"[k]), mr.File(k).ToFile()));
        const auto values = [](const std::vector<int>& order) {
            std::vector<double> samples;
            for (const int k : order) samples.push_back(100 * k);
            return samples;
        };
        EXPECT_THAT(FromFolderAndList(folder, files), ElementsAre(values(folderOrder), values(listOrder)));
    }

    // Two planar files: the one of the lower Instance Number first, each with its frames in order.
    Phantom first = PlanarNm(2), second = PlanarNm(2);
    second.value = [](const Voxel& v) { return 1000.0 + 100 * v.k; };
    first.tags.Set(tags::InstanceNumber, 2);
    // Both phantoms start out alike, so the second needs an instance UID of its own to be a
    // different image.
    second.tags.Set(tags::InstanceNumber, 1).Set(tags::SOPInstanceUID, "2.25.100.4.2");
    const TempFolder folder;
    const std::vector<std::string> files{folder.Write("a", first.File(0).ToFile()),
                                         folder.Write("b", second.File(0).ToFile())};
    // File b has number 1 and comes first although it is read second, and the frames of the two
    // files do not mix.
    EXPECT_THAT(FromFolderAndList(folder, files), testing::Each(ElementsAre(1000, 1100, 100, 200)));
}

}  // namespace
}  // namespace KELOLUMAREX
