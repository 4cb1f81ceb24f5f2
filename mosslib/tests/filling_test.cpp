/*
 * Writes small synthetic series to DICOM files, loads them through the convertor and checks what
 * ends up in the slice headers and samples. A test starts from a phantom of one modality and
 * changes tags for the whole series, or file by file through its edit function. Stored values are
 * chosen so that the expected result follows by hand from slope and intercept. The cases cover
 * header fields, windows, the choice of 16-bit or float, unusable files, NM frames and PET units.
 */
#include "keelbase/tag_lookup.h"
#include "keelbase/unit_conversion.h"
#include "loading.h"

namespace KELOLUMAREX {
namespace {

using testing::ElementsAre;

// Multiplies PET samples that are stored as counts; samples already in SUV must ignore it.
constexpr Tag kPrivateScale{0x7053, 0x1000, "DS"};

/// Every stored sample is `stored`, whatever the rescale tags are then set to.
Phantom Storing(Phantom phantom, double stored, int slices = 1) {
    // The sign follows the value, so that 40000 is written as an unsigned word and -32000 as a
    // signed one. The intercept is zero so that the file holds the value itself.
    phantom = Small(phantom, slices);
    phantom.intercept = 0;
    phantom.isSigned = stored < 0;
    phantom.value = [=](const Voxel&) { return stored; };
    return phantom;
}

std::pair<float, float> CenterAndWidth(const MED_STRUCT_IMAGE& slice) {
    return {slice.header.windowCenter, slice.header.windowWidth};
}

TEST(Header, HoldsThePatientAndTheFirstFilesTags) {
    Phantom ct = Small(CtPhantom(), 2);
    // The second file lies below the first and so becomes image 0, while the first file still
    // supplies the tag table.
    ct.stackDirection = {0, 0, -1};
    ct.tags.Set(tags::PatientSex, "F")
        .Set(tags::PatientWeight, 72.5)
        .Set(tags::PatientID, "0123456789abcdefghij")
        .Set(tags::PatientPosition, "xFFDL")
        .Set(tags::ReferringPhysicianName, "Who^Dr")
        .Set(tags::StudyDescription, std::string(100, 'd'));
    // With both axes reversed the normal is still (0, 0, 1), so the order of the slices depends on
    // the stack direction alone.
    ct.rowDirection = {-1, 0, 0};
    ct.columnDirection = {0, -1, 0};
    const OwnedSeries record = ct.Load();

    const Med_ImageHeader& header = record.images[0].header;
    EXPECT_STREQ(header.modality, "DCMCT");
    EXPECT_EQ(std::pair(header.markerSet, record.images[1].header.markerSet), std::pair(0u, 1u));
    EXPECT_STREQ(header.patientName, "Phantom^Paul");
    // Twenty characters are cut to fifteen, and the text stays terminated.
    EXPECT_STREQ(header.patientID, "0123456789abcde");
    EXPECT_STREQ(header.manufacturer, "Phantom Works");
    EXPECT_STREQ(header.institution, "");
    EXPECT_STREQ(header.studyID, "100");
    // This is the slice's own number: image 0 comes from the second file.
    EXPECT_STREQ(header.instanceNumber, "2");
    EXPECT_THAT(header.patientBirthDate, testing::FieldsAre(1979, 4, 21, 0, 0, 0, 0));
    EXPECT_EQ(std::tuple(header.patientAge, header.patientSex, header.patientWeight),
              std::tuple(45, 'F', 72.5));
    // The position is recognised in "xFFDL" although another letter precedes it.
    EXPECT_EQ(std::tuple(header.feetFirst, header.posture), std::tuple(1, MED_POSTURE_DecubitusLeft));

    // The table is the first file's, even in the header of the slice that came from the second.
    EXPECT_STREQ(FindDicomTagValue(&header.tags, 0x0008, 0x0018), "2.25.100.1.1");
    // These two are addressed by index, so they pin the order of the table as well as its texts.
    EXPECT_STREQ(header.tags.entries[23].value, "Who^Dr");
    EXPECT_STREQ(header.tags.entries[62].value, "500");
    // The description of 100 characters is cut to 72.
    EXPECT_EQ(TagText(header, MED_TAG_StudyDescription), std::string(72, 'd'));
    EXPECT_EQ(TagText(header, MED_TAG_TransferSyntaxUID), "");
}

// A PET default depends on the unit: 0 to 20000 for BQML but 0 to 10 for GML. The NM window starts
// at zero too, its centre being half its width, and MR gets zeros for both.
TEST(Header, AMissingWindowHasItsModalitysDefault) {
    const std::tuple<Phantom, const char*, float, float> cases[] = {{CtPhantom(), "", 40, 350},
                                                                    {MrPhantom(), "", 0, 0},
                                                                    {NmPhantom(), "", 125, 250},
                                                                    {PetPhantom(), "BQML", 10'000, 20'000},
                                                                    {PetPhantom(), "GML", 5, 10}};
    for (auto [phantom, units, center, width] : cases) {
        phantom.tags.Erase(tags::WindowCenter).Erase(tags::WindowWidth);
        phantom.tags.Set(tags::LargestImagePixelValue, 1000).Set(tags::Units, units);
        EXPECT_EQ(CenterAndWidth(Small(phantom).Load().images[1]), std::pair(center, width))
            << phantom.modality;
    }
}

TEST(Header, OnlyCtAndMrSlicesHaveWindowsOfTheirOwn) {
    for (auto [phantom, center] : {std::pair{MrPhantom(), 12.0f}, {PetPhantom(), 10.0f}}) {
        // File k asks for a centre of 10 + k, with a second value of 99 that must be ignored.
        // Image 2 tells the two rules apart: 12 in MR is its own, 10 in PET is that of the first
        // slice.
        phantom.edit = [](DataSet& file, int k) { file.Set(tags::WindowCenter, {10.0 + k, 99}); };
        EXPECT_EQ(Small(phantom).Load().images[2].header.windowCenter, center);
    }
}

TEST(Samples, StaySixteenBitOnlyWhenTheyCan) {
    struct Case {
        double stored;
        const char *slope, *intercept;
        double value;
        bool isFloat;
    };
    // An empty text stands for slope 1 or intercept 0. Both ends of the range are crossed: 40000
    // is above 32767, and -32000 - 1024 = -33024 is below -32768. With the intercept -32768 the
    // same 40000 becomes 7232 and fits. A slope of 2 gives float even though 200 would fit, while
    // -1 keeps 16 bits.
    const Case cases[] = {
        {100, "1", "-1024", -924, false},       {100, "", "", 100, false},
        {100, "", "-1024", -924, false},        {-100, "-1", "0", 100, false},
        {40'000, "1", "0", 40'000, true},       {40'000, "1", "-32768", 7232, false},
        {-32'000, "1", "-1024", -33'024, true}, {100, "2", "0", 200, true},
        {101, "0.5", "0", 50.5, true},          {100, "1", "-0.5", 99.5, true},
    };
    for (const Phantom& kind : {CtPhantom(), NmPhantom(), PetPhantom()}) {
        for (const Case& c : cases) {
            Phantom phantom = Storing(kind, c.stored);
            phantom.tags.Set(tags::RescaleSlope, c.slope).Set(tags::RescaleIntercept, c.intercept);
            const OwnedSeries record = phantom.Load();
            // The pointer difference prints the index of the failing case.
            EXPECT_THAT(FirstSamples(record), ElementsAre(c.value)) << kind.modality << &c - cases;
            EXPECT_EQ(record.isFloat, c.isFloat || kind.modality == "PT") << kind.modality << &c - cases;
        }
    }
}

TEST(Samples, EachFileHasItsOwnSlopeAndIntercept) {
    for (const Phantom& kind : {CtPhantom(), PetPhantom()}) {
        Phantom phantom = Storing(kind, 100, 3);
        phantom.edit = [](DataSet& file, int k) {
            // A stored 100 becomes 100 - 1024 = -924, then 250 - 1024 = -774, then 100 + 5 = 105.
            file.Set(tags::RescaleSlope, k == 1 ? 2.5 : 1).Set(tags::RescaleIntercept, k == 2 ? 5 : -1024);
        };
        const OwnedSeries record = phantom.Load();
        EXPECT_THAT(FirstSamples(record), ElementsAre(-924, -774, 105));
        // Only the slope of 2.5 calls for float in CT, yet slice 0 is float as well, since the
        // volume has one sample type.
        EXPECT_TRUE(record.isFloat && record.images[0].isFloat);
        EXPECT_EQ(record.images[1].header.rescaleSlope, 2.5);
        // The slices lie in one volume without gaps, so the third starts after two images of 6 by
        // 4 samples.
        EXPECT_EQ(record.images[2].pixel, static_cast<float*>(record.pixel) + 2 * 6 * 4);
    }
}

TEST(Samples, UnusableFilesGiveNoSlice) {
    // Each entry is laid over an otherwise good file and spoils it alone. 1e300 is a valid double
    // but too large for a float position. A slope of 1e38 is still a finite float, but times a
    // sample of 4 it exceeds the float maximum of about 3.4e38. The pixel data is one 16-bit
    // sample short of 6 by 4, and 65535 by 65535 samples would need over 8 GB.
    const DataSet faults[] = {
        DataSet().Set(tags::PixelSpacing, ""),
        DataSet().Set(tags::PixelSpacing, {1, 1, 1, 1, 1, 1, 1, 1}),
        DataSet().Set(tags::PixelSpacing, {0, 1}),
        DataSet().Set(tags::ImagePositionPatient, {1, 2}),
        DataSet().Set(tags::ImagePositionPatient, {1, 2, 1e300}),
        DataSet().Set(tags::ImageOrientationPatient, {1, 0, 0, 0, 1}),
        DataSet().Set(tags::RescaleSlope, 1e38),
        DataSet().Set(tags::Rows, 0.0),
        DataSet().Set(tags::Rows, 65'535).Set(tags::Columns, 65'535),
        DataSet().Set(tags::PixelData, std::string(6 * 4 * 2 - 2, 'x')),
        DataSet().Set(tags::BitsAllocated, 8),
        DataSet().Set(tags::SamplesPerPixel, 3).Set(tags::PhotometricInterpretation, "RGB"),
        DataSet().Set(tags::SeriesInstanceUID, ""),
    };
    for (const Phantom& kind : {CtPhantom(), NmPhantom(), PetPhantom()}) {
        for (const DataSet& fault : faults) {
            const TempFolder folder;
            folder.Write("file", Small(kind).File(0).Merge(fault).ToFile());
            for (const auto read :
                 {&CImageConvertor::ReadDCMFolder, &CImageConvertor::ReadDCMFolderForAlignment}) {
                CImageConvertor convertor;
                // Reading succeeds even when no file is usable; only the count of slices shows it.
                EXPECT_TRUE((convertor.*read)(folder.c_str()));
                EXPECT_EQ(Take(convertor).count, 0) << kind.modality << &fault - faults;
            }
        }
    }
}

TEST(Nm, GivesTheFramesItBothDeclaresAndHolds) {
    // The smaller number wins: 10 declared frames with three held give three, and 2 declared give
    // two. A missing number means one frame, but an explicit zero means none.
    for (const auto& [declared, frames] : {std::pair{"10", 3}, {"2", 2}, {"", 1}, {"0", 0}}) {
        Phantom nm = Small(NmPhantom());
        nm.tags.Set(tags::NumberOfFrames, declared);
        EXPECT_EQ(nm.Load().count, frames) << declared;
    }
}

TEST(Pet, CountsWithAPrivateScaleBecomeSuv) {
    Phantom pet = Storing(PetPhantom(), 100, 2);
    pet.tags.Set(tags::Manufacturer, "Philips Medical Systems")
        .Set(tags::Units, "CNTS")
        .Set(kPrivateScale, 2.5);
    pet.tags.Set(tags::WindowCenter, 50).Set(tags::WindowWidth, 100);
    // Implicit little endian does not state the type of an element, so the private scale has to be
    // read as decimal text without that help.
    for (const auto syntax : {kExplicitLittleEndian, kImplicitLittleEndian}) {
        pet.transferSyntax = syntax;
        const OwnedSeries record = pet.Load();
        EXPECT_THAT(FirstSamples(record), ElementsAre(250, 250));
        // The window is scaled with the samples, 50 to 125 and 100 to 250, or it would no longer
        // match them.
        EXPECT_EQ(CenterAndWidth(record.images[1]), std::pair(125.0f, 250.0f));
        // The private scale is already in the samples and does not appear as a slope, and the
        // conversion below leaves 250 unchanged.
        EXPECT_EQ(record.images[1].header.rescaleSlope, 1);
        EXPECT_EQ(ImagePixelValueToUnit(250, &record.images[1], KVEPixelUnitSUVbw), 250);
    }
    // All three conditions are needed: replacing any one of them by "0" leaves the stored 100,
    // with its unit unknown.
    for (const Tag spoiled : {tags::Manufacturer, tags::Units, kPrivateScale}) {
        pet.edit = [&](DataSet& file, int) { file.Set(spoiled, "0"); };
        const OwnedSeries record = pet.Load();
        EXPECT_THAT(FirstSamples(record), ElementsAre(100, 100));
        EXPECT_EQ(record.images[0].header.tags.privateScale, PET_SAMPLES_UNKNOWN);
    }
}

TEST(Pet, BodyWeightSuvIsNotConvertedTwice) {
    for (const char* type : {"", "BW"}) {
        Phantom pet = Storing(PetPhantom(), 3);
        // The private scale is a decoy here: applying it would turn 3 into 7.5. An empty SUV type
        // counts as body weight.
        pet.tags.Set(tags::Units, "GML").Set(tags::SUVType, type).Set(kPrivateScale, 2.5);
        const OwnedSeries record = pet.Load();
        EXPECT_THAT(FirstSamples(record), ElementsAre(3));
        EXPECT_EQ(record.images[0].header.tags.privateScale, PET_SAMPLES_BODY_WEIGHT_SUV);
    }
}

TEST(Pet, TheFirstSliceLogsItsRescale) {
    const TempFolder folder;
    // The variable must be set before initLog runs.
    setenv("LUMAREX_LOG", (folder / "log").c_str(), 1);
    CKeloObject::initLog();
    Phantom pet = Small(PetPhantom());
    // The element (0054,1330) is the Image Index that the expected line shows as 7.
    pet.tags.Set({0x0054, 0x1330, "US"}, 7).Set(tags::RescaleSlope, 0.5);
    EXPECT_STREQ(pet.Load().images[1].header.institution, "General Hospital");
    // The files share these values, so a line for every slice would match more than once.
    EXPECT_THAT(
        Split(ReadFile(folder / "log"), '\n'),
        testing::Contains(testing::EndsWith("Image Index:7 rescaleSlope:0.500000 rescaleIntercept:0.000000"))
            .Times(1));
}

}  // namespace
}  // namespace KELOLUMAREX
