/*
 * Writes small phantoms as DICOM files into a temporary folder, reads them by folder, by list,
 * singly or for alignment, and compares the series that result. The fixture gives each modality
 * its own patient and width, so one summary line tells which files were joined and which were left
 * out. File names matter, since the tests rely on the order in which a folder is read. One
 * convertor serves a whole test, so later reads also show what becomes of earlier series.
 */
#include <sys/stat.h>

#include "keelbase/tag_lookup.h"
#include "loading.h"

namespace KELOLUMAREX {
namespace {

using testing::ElementsAre;

class Reading : public testing::Test {
protected:
    std::string Write(const char* name, const DataSet& file) { return folder.Write(name, file.ToFile()); }

    /// "marker patient columns x count" of every series.
    std::vector<std::string> Summary() const {
        std::vector<std::string> lines;
        for (int index = 0; index < convertor.GetSeriesCount(); ++index) {
            const OwnedSeries record = Take(convertor, index);
            // The last image speaks for the series. A series without images gets an empty header
            // and reads as "  0x0".
            const Med_ImageHeader header =
                record.count ? record.images[record.count - 1].header : Med_ImageHeader();
            lines.push_back(std::string(header.modality) + " " + header.patientName + " " +
                            std::to_string(header.columns) + "x" + std::to_string(record.count));
        }
        return lines;
    }

    static Phantom Of(Phantom phantom, const char* patient, int columns) {
        // Small sets 6 columns and 3 slices, so the width asked for has to be set after it.
        phantom = Small(phantom);
        phantom.columns = columns;
        phantom.tags.Set(tags::PatientName, patient);
        return phantom;
    }

    TempFolder folder;
    CImageConvertor convertor;
    Phantom ct = Of(CtPhantom(), "Ann", 8), pet = Of(PetPhantom(), "Bob", 4);
    Phantom nm = Of(NmPhantom(), "Cy", 2), mr = Of(MrPhantom(), "Di", 6);
};

TEST_F(Reading, AFoldersFirstUsableFileChoosesSeriesAndSize) {
    folder.Write("0 notes.txt", "text");
    // Opening a pipe for reading waits for a writer, so a reader that did not pass over it would
    // hang here.
    ASSERT_EQ(mkfifo((folder / "1 pipe").c_str(), 0600), 0);
    Write("2/in a subfolder", mr.File(0));
    Write("3", pet.File(0).Erase(tags::StudyInstanceUID));
    // This is the first usable file, as "3" lacks its study UID. The order ignores case: by bytes
    // "B", a PET, would come first. "c" has another width, so "a" and "d" make up the 8x2.
    Write("a", ct.File(0));
    Write("B", pet.File(1));
    Write("c", Of(ct, "Ann", 10).File(1));
    Write("d", ct.File(2));
    ASSERT_TRUE(convertor.ReadDCMFolder(folder.c_str()));
    EXPECT_THAT(Summary(), ElementsAre("DCMCT Ann 8x2"));
}

TEST_F(Reading, WhatIsNoFolderFailsAndAnEmptyOneDoesNot) {
    EXPECT_TRUE(convertor.ReadDCMFolderForAlignment(folder.c_str()));
    EXPECT_EQ(convertor.GetSeriesCount(), 0);
    // On an empty folder this call leaves one series without images, where the call for alignment
    // leaves none.
    EXPECT_TRUE(convertor.ReadDCMFolder(folder.c_str()));
    EXPECT_THAT(Summary(), ElementsAre("  0x0"));
    EXPECT_EQ(convertor.GetSeriesAt(0), nullptr);

    for (const std::string& path : {folder / "missing", Write("file", ct.File(0))}) {
        EXPECT_FALSE(convertor.ReadDCMFolder(path.c_str()));
        // The one series left by the read above is gone: a failed read does not keep earlier
        // results.
        EXPECT_EQ(convertor.GetSeriesCount(), 0);
        EXPECT_FALSE(convertor.ReadDCMFolderForAlignment(path.c_str()));
    }
}

TEST_F(Reading, AListGivesEverySeriesItsOwnPatientAndSize) {
    const std::string cut = ct.File(2).ToFile();
    // Three entries drop out: the MR without pixel spacing, the missing path and the CT cut short
    // by 9 bytes. The others are grouped in order of first appearance, and the single NM file
    // brings 3 frames.
    ASSERT_TRUE(convertor.ReadFileList(
        {Write("a", mr.File(0).Erase(tags::PixelSpacing)), Write("b", ct.File(0)), Write("c", pet.File(0)),
         "/no/such/file", Write("d", nm.File(0)), folder.Write("e", cut.substr(0, cut.size() - 9)),
         Write("f", pet.File(1)), Write("g", ct.File(1))}));
    EXPECT_THAT(Summary(), ElementsAre("DCMCT Ann 8x2", "DCMPET Bob 4x2", "DCMNM Cy 2x3"));
}

TEST_F(Reading, SeriesBeyondAHundredAreIgnored) {
    std::vector<std::string> files;
    ct.slices = 1;
    for (ct.seriesNumber = 1; ct.seriesNumber <= 102; ++ct.seriesNumber)
        files.push_back(ct.Write(folder.Path())[0]);
    convertor.ReadFileList(files);
    EXPECT_EQ(convertor.GetSeriesCount(), 100);
    convertor.ReadDCMFolderForAlignment(folder.c_str());
    EXPECT_EQ(convertor.GetSeriesCount(), 100);
}

TEST_F(Reading, ASingleFileGivesItsFirstFrameOrAsAnNmFileEveryFrame) {
    EXPECT_TRUE(convertor.ReadDCMFile(Write("nm", nm.File(0)).c_str()));
    EXPECT_THAT(Summary(), ElementsAre("DCMNM Cy 2x3"));
    for (const auto& [modality, summary] :
         {std::pair{"CT", "DCMCT Cy 2x1"}, {"MR", "DCMMR Cy 2x1"}, {"PT", "DCMPET Cy 2x1"}}) {
        Phantom frames = nm;
        // The same 3 frames under another modality give just the first one.
        frames.tags.Set(tags::Modality, modality);
        EXPECT_TRUE(convertor.ReadDCMFile(Write(modality, frames.File(0)).c_str()));
        EXPECT_THAT(Summary(), ElementsAre(summary));
    }
    EXPECT_TRUE(convertor.ReadDCMFile(Write("pet", pet.File(0)).c_str()));
    EXPECT_THAT(Summary(), ElementsAre("DCMPET Bob 4x1"));
    // A CT without pixel spacing fails with a series count of 1, whereas a folder's path leaves 0.
    EXPECT_FALSE(convertor.ReadDCMFile(Write("ct", ct.File(0).Erase(tags::PixelSpacing)).c_str()));
    EXPECT_EQ(convertor.GetSeriesCount(), 1);
    EXPECT_FALSE(convertor.ReadDCMFile(folder.c_str()));
    EXPECT_EQ(convertor.GetSeriesCount(), 0);
}

TEST_F(Reading, AlignmentReadsEverySeriesInItsOwnWay) {
    mr.tags.Set(tags::PatientWeight, 72.5).Set(tags::PatientPosition, "xFFS");
    Write("a", mr.File(0));
    Write("b", ct.File(0).Erase(tags::PixelSpacing));
    Write("c", pet.File(0));
    Write("d", mr.File(1));
    Write("e", Of(mr, "Di", 10).File(2));
    Write("f", nm.File(0));
    ASSERT_TRUE(convertor.ReadDCMFolderForAlignment(folder.c_str()));
    // MR and NM both come out marked DCMCT, and the NM file gives one frame. The unusable CT keeps
    // its place as an empty series, and "e" is left out for its width of 10.
    EXPECT_THAT(Summary(), ElementsAre("DCMCT Di 6x2", "  0x0", "DCMPET Bob 4x1", "DCMCT Cy 2x1"));

    const Med_ImageHeader second = Take(convertor).images[1].header;
    EXPECT_THAT(Vec3::From(second.position), IsNear({-28.5, 2, 21.5}));
    // feetFirst is 0 because "xFFS" contains FFS but does not begin with it.
    EXPECT_EQ(std::tuple(second.markerSet, second.feetFirst, second.patientWeight), std::tuple(1, 0, 72.5));
    EXPECT_EQ(TagText(second, MED_TAG_SOPInstanceUID), "2.25.100.2.2");
}

TEST_F(Reading, EachTakeIsACopyAndAnUnknownOneWritesOnlyTheCount) {
    convertor.ReadFileList(ct.Write(folder.Path()));
    const OwnedSeries first = Take(convertor);
    *static_cast<int16_t*>(first.pixel) = 7;
    EXPECT_THAT(FirstSamples(Take(convertor)), ElementsAre(0, 50, 100));

    for (const int index : {-1, 1}) {
        // Assigning copies the struct, not the samples, so record.pixel starts as first.pixel and
        // has to be the same after a failed take.
        MED_STRUCT_SERIES record = first;
        convertor.GetSeriesAt(index, &record);
        EXPECT_EQ(std::pair(record.count, record.pixel), std::pair(0, first.pixel));
    }
}

TEST_F(Reading, ListsATreeWithoutFollowingLoops) {
    for (const char* name : {"B.DCM", "a", "sub/c.dcm", "x.dcm/d.dcm"}) folder.Write(name, "");
    // The link leads back to the root, so following it would list the tree again and again.
    std::filesystem::create_directory_symlink(folder.Path(), folder / "sub/loop");
    std::vector<std::string> all, some;
    convertor.getFiles(folder.Path(), "", all);
    EXPECT_THAT(all,
                ElementsAre(folder / "a", folder / "B.DCM", folder / "sub/c.dcm", folder / "x.dcm/d.dcm"));
    convertor.getFiles(folder.Path(), "dcm", some);
    // The extension ignores case and applies to folders too: "sub" is not entered, so its c.dcm is
    // missing, while "x.dcm" is.
    EXPECT_THAT(some, ElementsAre(folder / "B.DCM", folder / "x.dcm/d.dcm"));
}

}  // namespace
}  // namespace KELOLUMAREX
