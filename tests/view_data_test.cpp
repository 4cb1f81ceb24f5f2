// Loading series through the flat interface, and handing them to views.
#include <cmath>
#include <cstring>

#include "keelbase/text.h"
#include "support/view_fixture.h"

namespace {

using namespace support;
using ViewData = ViewTest;

// Copies the whole pixel block as bytes, so that two series can be compared by value even after
// one of them has changed. The length is the size of the first image times the slice count, so the
// record must have images, and its slices must share one size and lie one after another in the
// block.
std::string Samples(const MED_STRUCT_SERIES& series) {
    return {static_cast<const char*>(series.pixel), PixelBytes(*series.images) * series.count};
}

TEST_F(ViewData, AFolderShowsLikeItsRecordAndAnUnreadableOneClears) {
    CtPhantom().Write(folder / "ct");
    const Picture expected = Show(CtPhantom()).Capture();
    const View view = Open();
    // The second path is the parent of ct. Its images lie one level down, so a blank view here
    // also shows that the loader does not search subfolders.
    const std::u16string missing = ToUtf16(folder / "missing"), withoutImages = ToUtf16(folder.Path());
    for (const char16_t* unreadable :
         {missing.c_str(), withoutImages.c_str(), static_cast<const char16_t*>(nullptr)}) {
        // The good folder is loaded again on each pass, so every unreadable path has a picture to
        // clear. Otherwise the later paths would pass on a view that was already blank.
        KV_SetViewData(view, ToUtf16(folder / "ct").c_str());
        EXPECT_EQ(view.Capture(), expected);
        KV_SetViewData(view, unreadable);
        EXPECT_EQ(view.Capture().Find(Bright(1)).area, 0);
    }
}

TEST_F(ViewData, ARawVolumeIsShown) {
    std::vector<float> samples(8 * 6 * 4, 0);
    // One bright sample among 192 keeps the volume from being uniform, so it has a range of values
    // to show.
    samples[0] = 1000;
    const std::string bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float));
    const std::u16string file = ToUtf16(folder.Write("volume.raw", bytes));
    const int dims[] = {8, 6, 4};
    const double spacing[] = {1, 1, 1};
    const View view = Open();

    // Null dimensions and spacing must be survived, and must not stop the complete call that
    // follows from loading the same file.
    KV_SetViewDataByRawData(view, nullptr, nullptr, file.c_str());
    KV_SetViewDataByRawData(view, dims, spacing, file.c_str());
    KV_SetViewOrientation(view, KVECoronal);
    int count = 0;
    KV_GetSliceNumber(view, count);
    // The three dimensions differ, so a count taken from the wrong axis would show. The expected
    // number is the third one, 4, even though the coronal orientation was asked for.
    EXPECT_EQ(count, 4);
}

TEST_F(ViewData, RecordsThatHoldNoVolumeClearEveryKindOfView) {
    // The copy is shallow: noSlices still points at the loaded images and samples, and its count
    // of 0 is the only sign that it holds nothing.
    MED_STRUCT_SERIES empty, noSlices = *Load(CtPhantom());
    noSlices.count = 0;
    for (Creator create : {KV_CreateView2, KV_CreateSingleSliceView, KV_CreateSingleVRView}) {
        for (MED_STRUCT_SERIES* record : {&empty, &noSlices, static_cast<MED_STRUCT_SERIES*>(nullptr)}) {
            // A fresh, filled view for every pair of kind and record, checked for a picture first,
            // so the blank screen afterwards can only come from KV_SetSeries.
            const View view = Show(CtPhantom(), create, {64, 64});
            ASSERT_GT(view.Screen().Find(Bright(30)).area, 0);
            KV_SetSeries(view, record);
            EXPECT_EQ(view.Screen().Find(Bright(1)).area, 0);
        }
    }
}

// When the two series of a view disagree on Patient ID or name, the one set last stays and the
// other is dropped. The steps below try this from both sides: first a new main series drops the
// fusion, later a new fusion series drops the main one.
TEST_F(ViewData, OnePatientsImagesAreNeverLaidOverAnothers) {
    // The phantom is taken by value, so new tags on the copy leave the caller's phantom alone.
    const auto of = [](Phantom phantom, const char* id, const char* name) {
        phantom.tags.Set(tags::PatientID, id).Set(tags::PatientName, name);
        return phantom;
    };
    // The check for fusion looks for coloured pixels, so the overlay must be drawn through a
    // coloured table to stand out from the grey CT.
    UseSettings("[General]\nLookupTable_Fusion=3\n");  // in colour
    for (Creator create : {KV_CreateView2, KV_CreateSingleSliceView}) {
        SCOPED_TRACE(create == KV_CreateView2 ? "plain view" : "single slice");
        const View view = Show(CtPhantom(), create);
        const auto shown = [&] { return view.Capture().Find(Bright(30)).area > 0; };
        const auto fused = [&] { return view.Capture().Find(Colored()).area > 0; };
        KV_SetFusionSeries(view, Load(PetPhantom()));
        ASSERT_TRUE(fused());

        KV_SetSeries(view, Load(CtPhantom()));
        EXPECT_TRUE(fused()) << "the same patient's";
        KV_SetSeries(view, Load(of(CtPhantom(), "PH002", "Phantom^Paul")));
        EXPECT_TRUE(shown());
        EXPECT_FALSE(fused()) << "another Patient ID";
        KV_SetFusionSeries(view, Load(of(PetPhantom(), "PH002", "Phantom^Paul")));
        EXPECT_TRUE(fused());
        // The ID still matches here and only the name differs, which is enough to drop the CT.
        KV_SetFusionSeries(view, Load(of(PetPhantom(), "PH002", "Doe^Jane")));
        EXPECT_FALSE(shown()) << "another name";
        // The fusion series is already waiting in the view, so the matching CT completes the pair
        // although it arrives second.
        KV_SetSeries(view, Load(of(CtPhantom(), "PH002", "Doe^Jane")));
        EXPECT_TRUE(fused()) << "the second before the first";
    }
}

TEST_F(ViewData, TheFileLoadersFillAndReleaseTheHostsRecords) {
    const std::vector<std::string> files = CtPhantom().Write(folder / "ct");
    std::u16string third = ToUtf16(files[3]), fifth = ToUtf16(files[5]);
    // The fifth file comes before the third, with a null between them. The result must skip the
    // null, giving a count of 2, and put the slices in spatial order: 150 from the third, then 250
    // from the fifth. The list points into the two strings, which must outlive it.
    std::vector<char16_t*> list{fifth.data(), nullptr, third.data()};

    MED_STRUCT_SERIES series;
    KV_LoadDicomFileList(list, &series);
    ASSERT_EQ(series.count, 2);
    EXPECT_EQ(*static_cast<int16_t*>(series.images[0].pixel), 150);
    EXPECT_EQ(*static_cast<int16_t*>(series.images[1].pixel), 250);
    KV_ReleaseMedSeries(&series);
    // The first release resets the pointers and the count, so a second one on the same record
    // finds nothing left to free.
    KV_ReleaseMedSeries(&series);
    EXPECT_TRUE(!series.images && !series.pixel && series.count == 0);

    // This record comes from new and is not deleted after KV_ReleaseMedImage, unlike the series
    // above, which lives on the stack. Check what that call frees before changing how the record
    // is allocated.
    auto* image = new MED_STRUCT_IMAGE;
    KV_LoadDicomFile2(fifth.c_str(), image);
    EXPECT_EQ(image->header.columns, 64);
    EXPECT_EQ(*static_cast<int16_t*>(image->pixel), 250);
    KV_ReleaseMedImage(image);
}

TEST_F(ViewData, AnNmFileLoadsAsItsFolderDoes) {
    // The tomogram's frames descend, as its negative spacing says, so slice k holds 50 (19 - k); the planar
    // dynamic's frames share one plane and keep their order, so slice k is frame k and holds 50 k.
    const struct {
        Phantom nm;
        bool descends;
    } cases[] = {{NmPhantom(), true}, {PlanarNmPhantom(10), false}};
    for (const auto& [nm, descends] : cases) {
        // A folder of its own for each case, so that the folder loader finds this one file and
        // nothing from the case before.
        const TempFolder files;
        const std::u16string file = ToUtf16(nm.Write(files.Path())[0]), folder = ToUtf16(files.Path());
        MED_STRUCT_SERIES fromFile, fromFolder;
        KV_LoadDicomFile(file.c_str(), &fromFile);
        KV_LoadDicomSeries(folder.c_str(), &fromFolder);
        // These stop the test before the loop indexes images that were not loaded.
        ASSERT_EQ(fromFile.count, nm.slices);
        ASSERT_EQ(fromFolder.count, nm.slices);
        EXPECT_EQ(std::string(fromFile.images[0].header.modality), "DCMNM");
        for (int k = 0; k < nm.slices; ++k) {
            // Compares whole headers byte for byte, so a field that only one of the loaders fills
            // in is noticed without being named here.
            EXPECT_EQ(std::memcmp(&fromFile.images[k].header, &fromFolder.images[k].header,
                                  sizeof(Med_ImageHeader)),
                      0)
                << k;
            // For k = 3 the tomogram must hold 50 * (20 - 1 - 3) = 800 and the planar dynamic 50 *
            // 3 = 150.
            EXPECT_EQ(*static_cast<int16_t*>(fromFile.images[k].pixel),
                      50 * (descends ? nm.slices - 1 - k : k));
        }
        // The loop looked at the first sample of each slice; this covers all the others.
        EXPECT_EQ(Samples(fromFile), Samples(fromFolder));
        KV_ReleaseMedSeries(&fromFile);
        KV_ReleaseMedSeries(&fromFolder);
    }
}

TEST_F(ViewData, TheLoadersReportWhatTheyCannotRead) {
    const std::u16string text = ToUtf16(folder.Write("notes.txt", "no image"));
    for (auto load : {KV_LoadDicomSeries, KV_LoadDicomSeriesForAlignment, KV_LoadDicomFile}) {
        // The count starts at 7, so a 0 afterwards proves that the loader wrote to the record and
        // did not merely leave it.
        MED_STRUCT_SERIES series{.count = 7};
        load(text.c_str(), &series);
        EXPECT_EQ(series.count, 0);
        load(text.c_str(), nullptr);
    }

    // A copy of a loaded image, so the failing load starts from a filled header and a set pixel
    // pointer. Both must be cleared, while isFloat is expected to be 1 afterwards and is not
    // zeroed with them.
    MED_STRUCT_IMAGE image = *Load(PetPhantom())->images;
    KV_LoadDicomFile2(text.c_str(), &image);
    // The explicit length makes the string take in zero bytes, which would otherwise end it at
    // once.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&image.header), 5988), std::string(5988, '\0'));
    EXPECT_EQ(image.pixel, nullptr);
    EXPECT_EQ(image.isFloat, 1);
    KV_ReleaseMedSeries(nullptr);
    KV_ReleaseMedImage(nullptr);
}

TEST_F(ViewData, ARegistrationTurnsDirectionsAndMovesPositions) {
    // Maps (x, y, z) to (10 - y, 20 + x, 30 + z), a quarter turn about z followed by a shift.
    const double quarterTurnAndShift[4][4] = {{0, -1, 0, 10}, {1, 0, 0, 20}, {0, 0, 1, 30}, {0, 0, 0, 1}};
    MED_STRUCT_SERIES* series = Load(CtPhantom());
    KV_SetFusionMatrix(series, quarterTurnAndShift);

    const Med_ImageHeader& header = series->images[3].header;  // was centred on (0, 6, 0)
    // (0, 6, 0) becomes (10 - 6, 20 + 0, 30 + 0). The directions below take the turn without the
    // shift: (1, 0, 0) becomes (0, 1, 0), and (0, 0, -1) lies along the axis and stays.
    EXPECT_EQ(Vec3::From(header.position), (Vec3{4, 20, 30}));
    EXPECT_EQ(Vec3::From(header.orientation), (Vec3{0, 1, 0}));
    EXPECT_EQ(Vec3::From(header.orientation + 3), (Vec3{0, 0, -1}));

    // A matrix that is not finite, or takes a slice beyond what a header holds, leaves the record as it was,
    // so that removing the couch meets no NaN.
    const std::string headers(reinterpret_cast<const char*>(series->images),
                              sizeof(MED_STRUCT_IMAGE) * series->count);
    double notANumber[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, huge[4][4];
    // Copied while the source is still the identity, so that each matrix ends up with exactly one
    // bad entry.
    std::memcpy(huge, notANumber, sizeof huge);
    notANumber[1][2] = std::nan("");
    huge[0][3] = 1e300;
    // The capture stays open through the couch removal below, so a complaint from either step
    // fails the test.
    testing::internal::CaptureStderr();
    for (const auto& wrong : {notANumber, huge}) {
        KV_SetFusionMatrix(series, wrong);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(series->images), headers.size()), headers);
    }
    const View view = Open();
    KV_SetSeries(view, series);
    KV_EliminateBedplate(view);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // Claims three slices but has no images, so the count alone must not lead to a write.
    MED_STRUCT_SERIES withoutSlices{.count = 3};
    KV_SetFusionMatrix(&withoutSlices, quarterTurnAndShift);
    KV_SetFusionMatrix(nullptr, quarterTurnAndShift);
    KV_SetFusionMatrix(series, nullptr);
}

TEST_F(ViewData, CouchRemovalTakesTheCouchAndNothingOfThePatient) {
    const struct {
        Couch couch;
        const char* position;
        bool removed;
    } cases[] = {
        {Couch::Slab, "HFS", true},      {Couch::Cradle, "HFS", true}, {Couch::Slab, "FFP", true},
        {Couch::Touching, "HFS", false}, {Couch::None, "HFS", false},
    };
    for (const auto& [couch, position, removed] : cases) {
        SCOPED_TRACE(testing::Message() << int(couch) << position);
        const Phantom phantom = CouchPhantom(couch, position);
        // The samples are read back through this same record, so the test relies on couch removal
        // changing the host's own memory in place.
        MED_STRUCT_SERIES* record = Load(phantom);
        const View view = Open();
        KV_SetSeries(view, record);
        KV_EliminateBedplate(view);

        const auto* samples = static_cast<const int16_t*>(record->pixel);
        int wrong = 0;
        // The index is declared here and never reset in the inner loops, so it walks the block
        // with columns fastest, then rows, then slices.
        for (int k = 0, index = 0; k < phantom.slices; ++k)
            for (int j = 0; j < phantom.rows; ++j)
                for (int i = 0; i < phantom.columns; ++i, ++index) {
                    const Vec3 point = phantom.PatientPoint(i, j, k);
                    const double before = phantom.value({i, j, k, point});
                    // In DICOM coordinates y grows toward the patient's back, which points down
                    // when supine and up when prone. The third letter of the position picks the
                    // sign, so the value passed grows upward either way: y = 50 gives -50 for HFS
                    // and 50 for FFP.
                    const bool inCouch = InCouch(couch, point.x, position[2] == 'P' ? point.y : -point.y);
                    // Mismatches are counted and checked once, which avoids a failure message for
                    // every voxel. A removed couch must read -1024, and every other voxel must
                    // keep its old value.
                    wrong += samples[index] != (removed && inCouch ? -1024 : before);
                }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(ViewData, CouchRemovalChangesOnlyTheNamedViewsSeries) {
    const Phantom phantom = CouchPhantom(Couch::Slab);
    MED_STRUCT_SERIES* other = Load(phantom);
    const std::string otherSamples = Samples(*other);
    const View view = Show(phantom);
    KV_SetSeries(Open(), other);

    // Column 32 and row 38 at four screen pixels each, plus 2 to land in the middle: the point
    // (130, 154).
    const Point couch{32 * 4 + 2, 38 * 4 + 2};
    EXPECT_GT(view.Screen().Grey(couch.x, couch.y), 0);
    KV_EliminateBedplate(view);
    EXPECT_EQ(view.Screen().Grey(couch.x, couch.y), 0);
    EXPECT_EQ(Samples(*other), otherSamples);

    Phantom floats = phantom;
    floats.slope = 0.5;
    // The added half gives values that whole numbers cannot hold. The lambda calls the original
    // phantom's function; calling floats.value here would recurse without end.
    floats.value = [&](const Voxel& v) { return phantom.value(v) + 0.5; };
    const View ofFloats = Show(floats);
    const Picture before = ofFloats.Capture();
    KV_EliminateBedplate(ofFloats);
    // Couch removal is expected to leave a series of fractional samples as it is, and the next
    // call must also cope with a view that has no series.
    EXPECT_EQ(ofFloats.Capture(), before);
    KV_EliminateBedplate(Open());
}

}  // namespace
