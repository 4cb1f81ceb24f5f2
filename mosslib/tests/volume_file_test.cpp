/*
 * Runs CImageConvertor both ways on temporary folders. The fixture writes a phantom as DICOM,
 * converts it into three binary files and reads them back, or imports raw floats as a series. Each
 * test builds its input through WriteAll, Read or Import, which share the convertor and two
 * folders, so the phantom must be on disk before WriteAll can succeed. Broken input is made from a
 * good file or from sizes that do not fit the data.
 */
#include "loading.h"

namespace KELOLUMAREX {
namespace {

using testing::ElementsAre;

class VolumeFile : public testing::Test {
protected:
    bool WriteAll(const std::string& third) {
        return convertor.WriteDCMFolderTOBinaryFile(dicom.c_str(), (folder / "1").c_str(),
                                                    (folder / "2").c_str(), third.c_str());
    }

    OwnedSeries Read(const std::string& path) {
        OwnedSeries record;
        // A count of 0 after a failed read was thus set by ReadBinaryFile and is not left over
        // from here.
        record.count = -1;
        convertor.ReadBinaryFile(path.c_str(), &record);
        return record;
    }

    SeriesRef Import(std::array<int32_t, 3> dims, const std::vector<float>& values, const char* extra = "",
                     double sliceSpacing = 3) {
        const double spacing[] = {1, 2, sliceSpacing};
        const std::string bytes(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(float));
        return convertor.LoadRawDataFile(dims.data(), spacing, folder.Write("raw", bytes + extra).c_str());
    }

    TempFolder dicom, folder;
    CImageConvertor convertor;
};

TEST_F(VolumeFile, AMarkedVoxelKeepsItsPlaceInAllThreeFiles) {
    for (const double slope : {1.0, 0.5}) {
        Phantom ct = Small({.patientPosition = "FFP", .spacing = {0.7, 1.1, 2.5}, .slope = slope}, 5);
        ct.rowDirection = {0.6, 0.8, 0};
        ct.columnDirection = {0, 0, -1};
        // One voxel of 9 among zeros can be found again by value, whatever order the axes have in
        // the file.
        ct.value = [](const Voxel& v) { return v.i == 4 && v.j == 1 && v.k == 3 ? 9 : 0; };
        ct.Write(dicom.Path());
        ASSERT_TRUE(WriteAll(folder / "3"));

        const std::pair<const char*, std::array<int, 3>> files[] = {
            {"1", {6, 4, 5}}, {"2", {5, 6, 4}}, {"3", {5, 4, 6}}};
        for (const auto& [name, size] : files) {
            // The 6 x 4 x 5 = 120 voxels take two bytes each with slope 1 and four with slope 0.5,
            // so the files have 6272 and 6512 bytes.
            EXPECT_EQ(ReadFile(folder / name).size(), 6032u + 120 * (slope == 1 ? 2 : 4));
            CKeloSeries series;
            ASSERT_EQ(series.Adopt(Read(folder / name)), 0);
            EXPECT_EQ(series.GetResolution(), size);
            EXPECT_THAT(WorldPointOf(series, 9), IsNear(WorldPointOf(*ct.LoadSeries(), 9))) << name;

            const Med_ImageHeader& header = series.GetImageAt(2)->GetImageHeader()->header;
            EXPECT_STREQ(header.patientName, "Phantom^Paul");
            EXPECT_STREQ(header.instanceNumber, "2");
            EXPECT_STREQ(series.GetInformation(0x0010, 0x0010), "");
        }
    }
}

TEST_F(VolumeFile, WritingFailsWithoutASeriesOrAPlace) {
    // This has to run before the phantom is written, while the DICOM folder is still empty.
    EXPECT_FALSE(WriteAll(folder / "3"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    Small(CtPhantom()).Write(dicom.Path());
    EXPECT_FALSE(WriteAll(folder / "missing/3"));
    // This device can be opened but refuses the data with a full-disk error, so a failed write
    // must be reported as well as a failed open.
    EXPECT_FALSE(WriteAll("/dev/full"));
}

TEST_F(VolumeFile, ReadingTrustsNothing) {
    Small(CtPhantom()).Write(dicom.Path());
    ASSERT_TRUE(WriteAll(folder / "3"));
    const std::string good = ReadFile(folder / "1");
    // Overwrites bytes in a copy of the good file and keeps its length, so a rejection comes from
    // the changed field and not from the size.
    const auto with = [&](std::size_t offset, const std::string& bytes) {
        return folder.Write("bad", std::string(good).replace(offset, bytes.size(), bytes));
    };
    EXPECT_EQ(Read(folder / "missing").count, 0);
    // The zeros are built by count because a literal would end at its first zero byte and replace
    // nothing.
    EXPECT_EQ(Read(with(212, std::string(4, '\0'))).count, 0);  // width
    EXPECT_EQ(Read(folder.Write("cut", good.substr(0, good.size() - 1))).count, 0);
    EXPECT_EQ(Read(with(5992, "\xFF\xFF\xFF\xFF")).count, 0);  // slices
    // Read as little-endian signed numbers, the two slice counts are -1 and 2147483647.
    EXPECT_EQ(Read(with(5992, "\xFF\xFF\xFF\x7F")).count, 0);
    EXPECT_EQ(Read(with(220, std::string(2, '\0'))).count, 0);     // columns
    // Eight bytes of 0xFF make a double that is not a number.
    EXPECT_EQ(Read(with(6024, std::string(8, '\xFF'))).count, 0);  // slice spacing
    // The name fills all 32 bytes without a terminator; the last one must be given up for it.
    EXPECT_EQ(std::string(Read(with(128, std::string(32, 'n'))).images[0].header.patientName),
              std::string(31, 'n'));
}

TEST_F(VolumeFile, RawFloatsBecomePetStackedAlongZ) {
    const SeriesRef series = Import({3, 2, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5000});
    EXPECT_EQ(series->GetImageType(), IMG_SOURCE_PET);
    // The last of 12 values is voxel (2, 1, 1), which the spacing of 1, 2 and 3 puts at (2, 2, 3).
    EXPECT_THAT(WorldPointOf(*series, 5000), IsNear({2, 2, 3}));
}

TEST_F(VolumeFile, RawValuesOfASmallRangeAreStretched) {
    const auto imported = [&](float a, float b) {
        const SeriesRef series = Import({2, 1, 1}, {a, b});
        // The values are copied out because the series is released when the lambda returns.
        return std::vector(series->GetImageMemoryFloatPointer(), series->GetImageMemoryFloatPointer() + 2);
    };
    // Both values grow by a factor of 100, while two equal values have no range to stretch and
    // stay.
    EXPECT_THAT(imported(5, 15), ElementsAre(500, 1500));
    EXPECT_THAT(imported(7, 7), ElementsAre(7, 7));
}

TEST_F(VolumeFile, RawSizesMustMatchTheFile) {
    const std::vector<float> four(4);
    EXPECT_FALSE(Import({2, 2, 1}, four, "x"));
    // The product of -2, -2 and 1 is 4 and would match the file, so the signs need their own
    // check.
    EXPECT_FALSE(Import({-2, -2, 1}, four));
    // The product is 2^32 + 4, which wraps to the matching 4 in 32 bits.
    EXPECT_FALSE(Import({2, 2, (1 << 30) + 1}, four));
    EXPECT_FALSE(Import({2, 2, 1}, four, "", 0));
    // The file has the right length here, but 65536 is one more than 16 bits can hold.
    EXPECT_FALSE(Import({65'536, 1, 1}, std::vector<float>(65'536)));
}

}  // namespace
}  // namespace KELOLUMAREX
