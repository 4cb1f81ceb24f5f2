/*
 * Exercises `dcmReader` and the JPEG 2000 functions on small DICOM files that are built in memory,
 * written to a temporary folder and loaded from there. Compressed input comes from command-line
 * programs of DCMTK and OpenJPEG, which must be on the path. The fixture holds one reader per
 * test, so repeated calls of `Open` also check how one file replaces another.
 */
#include <gmock/gmock.h>

#include "kelodicom/dcm_reader.h"
#include "mosslib/image_convertor.h"
#include "src/jpeg2000.h"
#include "support/phantom.h"

namespace dcmSDK {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::ElementsAreArray;

template <class T>
std::string BytesOf(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

/// A 16-bit signed image of 3 x 2 pixels.
DataSet SmallImage() {
    return Phantom{.columns = 3, .rows = 2}.File(0);
}

class Reader : public testing::Test {
protected:
    bool Open(std::string_view bytes) { return reader.setFile(folder.Write("file", bytes).c_str()); }
    // Empty both for an absent element and for one without text.
    std::string Text(Tag tag) { return reader.readDicomTagString(tag.group, tag.element); }

    template <class T>
    std::vector<T> Pixels(DcmPixelType expectedKind) {
        DcmPixelType kind{};
        int count = 0;
        const auto* samples = reinterpret_cast<const T*>(reader.readDicomPixelPointer(kind, count));
        EXPECT_EQ(kind, expectedKind);
        // The count is in pixels, so RGB takes three samples each. The copy stays valid when the
        // reader opens another file.
        return {samples, samples + count * (kind == DcmPixelType_RGB ? 3 : 1)};
    }

    /// What an outside tool makes of a file; `command` lacks its last two arguments, the input and the
    /// output.
    std::string Converted(const std::string& command, std::string_view bytes, const char* from,
                          const char* to) {
        // Commands ending in `-i` name their output with `-o`; the others take two plain paths.
        const std::string line = command + " " + folder.Write(from, bytes) +
                                 (command.ends_with("-i") ? " -o " : " ") + folder / to + " >/dev/null";
        EXPECT_EQ(std::system(line.c_str()), 0) << line;
        return ReadFile(folder / to);
    }

    /// A lossless code-stream of planar samples; `format` is "width,height,components,bits,s or u".
    std::string Jpeg2000(const std::string& format, std::string_view samples) {
        return Converted("opj_compress -n 1 -F " + format + " -i", samples, "in.rawl", "out.j2k");
    }

    // Declared before the reader, so the reader is gone before the folder its file lies in.
    TempFolder folder;
    dcmReader reader;
};

TEST_F(Reader, GivesElementsAsText) {
    const auto own = [](uint16_t element, const char* vr) { return Tag{0x0009, element, vr}; };
    DataSet file = SmallImage();
    // The private elements walk through the fallbacks of `TextOf`. Of several numbers the first is
    // given. `UL` and `SL` hold values too large for 16 bits, `FD` yields no text, and `OB` gives
    // its first byte, '2', as 50. `UN` is text when printable, else its first byte, 7.
    file.Set(own(0x1001, "SS"), {-5, 6})
        .Set(own(0x1002, "UL"), 4294967295.0)
        .Set(own(0x1003, "SL"), -70'000)
        .Set(own(0x1004, "FL"), 1.5)
        .Set(own(0x1005, "FD"), 1.5)
        .Set(own(0x1006, "OB"), "2.5")
        .Set(own(0x1007, "UN"), "2.5")
        .Set(own(0x1008, "UN"), "\x07\x01")
        .Set(tags::KVP, "")
        .Item(tags::IconImageSequence)
        .Set(tags::Rows, 99)
        .Set(tags::KVP, 80)
        .Set(tags::XRayTubeCurrent, 200)
        .Set(tags::LargestImagePixelValue, 1000);
    ASSERT_TRUE(Open(file.ToFile()));

    // The outer dataset goes first: Rows is 2 although the nested item says 99, and KVP stays
    // empty although the item has 80. The item's last two values are found because the outer
    // dataset lacks them. Element (0002,0010) belongs to the meta header, which is not searched.
    const std::pair<Tag, const char*> expected[] = {
        {tags::PatientID, "PH001"},
        {tags::ImageOrientationPatient, "1\\0\\0\\0\\1\\0"},
        {tags::Rows, "2"},
        {own(0x1001, ""), "-5"},
        {own(0x1002, ""), "4294967295"},
        {own(0x1003, ""), "-70000"},
        {own(0x1004, ""), "1.50000"},
        {own(0x1005, ""), ""},
        {own(0x1006, ""), "50"},
        {own(0x1007, ""), "2.5"},
        {own(0x1008, ""), "7"},
        {tags::KVP, ""},
        {tags::XRayTubeCurrent, "200"},
        {tags::LargestImagePixelValue, "1000"},
        {tags::Units, ""},
        {{0x0002, 0x0010}, ""},
    };
    for (const auto& [tag, text] : expected) EXPECT_EQ(Text(tag), text) << std::hex << tag.element;
}

TEST_F(Reader, GivesAWholeValuePastANulThatDoesNotPadIt) {
    using namespace std::string_literals;
    DataSet file = SmallImage();
    const auto own = [](uint16_t element) { return Tag{0x0009, element, "LO"}; };
    // NULs are dropped where nothing but NULs and spaces follows the first one. In the second case
    // digits follow it, so the last NUL stays too.
    const std::pair<std::string, std::string> cases[] = {
        {"70\0kg"s, "70\0kg"s},          // a NUL inside the value
        {"3\0 6808\0"s, "3\0 6808\0"s},  // a NUL, and text after it
        {"70\0\0"s, "70"},               // NULs that pad it
        {"70\0 \0 "s, "70"},             // NULs and spaces
        {std::string(100, '7'), std::string(100, '7')},
        {"", ""},
    };
    for (uint16_t k = 0; k < std::size(cases); ++k) file.Set(own(0x1001 + k), cases[k].first);
    file.Item(tags::IconImageSequence).Set(own(0x1010), "1\0x"s);
    ASSERT_TRUE(Open(file.ToFile()));

    for (uint16_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(reader.readDicomTagValue(0x0009, 0x1001 + k), cases[k].second) << k;
        // The text as the tag table keeps it still ends at the first NUL.
        EXPECT_EQ(Text(own(0x1001 + k)), cases[k].second.substr(0, cases[k].second.find('\0'))) << k;
    }
    // Found inside the sequence, as no outer element has this tag; the next tag exists nowhere.
    EXPECT_EQ(reader.readDicomTagValue(0x0009, 0x1010), "1\0x"s);
    EXPECT_EQ(reader.readDicomTagValue(0x0009, 0x1020), "");
    EXPECT_EQ(reader.readDicomTagValue(tags::Rows.group, tags::Rows.element), "2");
}

TEST_F(Reader, KeepsOrDropsItsFileAsALoadFails) {
    EXPECT_EQ(Text(tags::Modality), "");
    ASSERT_TRUE(Open(SmallImage().ToFile()));
    // Without a meta header the load stops before the old file is dropped.
    EXPECT_FALSE(Open(MrPhantom().File(0).Encode(true)));
    EXPECT_EQ(Text(tags::Modality), "CT");

    // No RLE decoder is registered, so the file parses but yields no pixels. Its elements stay
    // readable although the load failed.
    EXPECT_FALSE(Open(Converted("dcmcrle", MrPhantom().File(0).ToFile(), "in", "out")));
    EXPECT_EQ(Text(tags::Modality), "MR");

    EXPECT_FALSE(reader.setFile("/no/such/file"));
    EXPECT_EQ(Text(tags::Modality), "");
}

TEST_F(Reader, RefusesDamagedFilesInSilence) {
    const std::string whole = CtPhantom().File(0).ToFile();
    // The icon has pixels of its own, which must not stand in for missing or damaged ones of the
    // image.
    DataSet withIcon = SmallImage().SetFragments({"", "no JPEG"});
    withIcon.Item(tags::IconImageSequence).Set(tags::PixelData, "icon");
    // So many pixels exceed the limit in `decompress`, which refuses them before a decoder
    // allocates anything.
    DataSet huge = DataSet(withIcon).Set(tags::Rows, 65'535).Set(tags::Columns, 65'535);
    // A sequence and an item, both of undefined length.
    const std::string level("\x88\0\0\x02SQ\0\0\xFF\xFF\xFF\xFF\xFE\xFF\0\xE0\xFF\xFF\xFF\xFF", 20);
    std::string nested = SmallImage().Erase(tags::PixelData).ToFile();
    // 100,000 levels of 20 bytes make 2 MB, which `DepthLimitedStream` cuts off before the
    // recursion exhausts the stack.
    for (int n = 0; n < 100'000; ++n) nested += level;

    const std::string files[] = {"",
                                 "plain text",
                                 whole.substr(0, 140),
                                 whole.substr(0, 500),
                                 whole.substr(0, whole.size() - 2),
                                 withIcon.ToFile(kJpeg2000Lossless),
                                 withIcon.ToFile("1.2.840.10008.1.2.4.70"),
                                 DataSet(withIcon).Erase(tags::PixelData).ToFile(),
                                 huge.ToFile("1.2.840.10008.1.2.4.80"),
                                 SmallImage().Set(tags::BitsAllocated, 32).ToFile(),
                                 nested};
    // Covers DCMTK's messages too, which the reader's constructor has switched off.
    testing::internal::CaptureStderr();
    for (const std::string& bytes : files) EXPECT_FALSE(Open(bytes)) << "file " << &bytes - files;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Reader, ReadsSequencesAsDeepAsRealFilesHave) {
    DataSet file = SmallImage();
    DataSet* item = &file;
    // Each round opens an item inside the last one. Twenty levels must stay under the stack limit.
    for (int level = 0; level < 20; ++level) item = &item->Item(tags::IconImageSequence);
    item->Set(tags::KVP, 80);
    ASSERT_TRUE(Open(file.ToFile()));
    EXPECT_EQ(Text(tags::KVP), "80");
}

TEST_F(Reader, CountsEightBitSamplesByKind) {
    // Six bytes count as 6 grey samples, then as 2 RGB pixels: the count follows the element's
    // length, not Rows and Columns.
    DataSet file = SmallImage().Set(tags::BitsAllocated, 8).Set(tags::PixelData, "abcdef");
    ASSERT_TRUE(Open(file.ToFile()));
    EXPECT_THAT(Pixels<char>(DcmPixelType_8Bit), ElementsAreArray(std::string("abcdef")));
    ASSERT_TRUE(
        Open(file.Set(tags::SamplesPerPixel, 3).Set(tags::PhotometricInterpretation, "RGB").ToFile()));
    EXPECT_THAT(Pixels<char>(DcmPixelType_RGB), ElementsAreArray(std::string("abcdef")));
}

TEST_F(Reader, EveryTransferSyntaxLoadsToTheSameSamples) {
    std::vector<int16_t> truth;
    // 7919 and 9000 share no factor, so the 3072 samples all differ. They lie within -3000 to
    // 5999, which takes both bytes and the sign.
    for (int n = 0; n < 64 * 48; ++n) truth.push_back(static_cast<int16_t>(n * 7919 % 9000 - 3000));
    DataSet plain = Phantom().File(0).Set(tags::PixelData, BytesOf(truth));
    std::vector<std::string> files;
    // Implicit VR, big-endian, deflated, lossless JPEG and lossless JPEG-LS: none may change a
    // sample.
    for (const char* tool : {"dcmconv +ti", "dcmconv +tb", "dcmconv +td", "dcmcjpeg +e1", "dcmcjpls +el"}) {
        files.push_back(Converted(tool, plain.ToFile(), "in", "out"));
    }
    files.push_back(
        plain.SetFragments({"", Jpeg2000("64,48,1,16,s", BytesOf(truth))}).ToFile(kJpeg2000Lossless));

    for (const std::string& bytes : files) {
        KELOLUMAREX::CImageConvertor convertor;
        ASSERT_TRUE(convertor.ReadDCMFile(folder.Write("file", bytes).c_str())) << &bytes - files.data();
        const KELOLUMAREX::SeriesRef series = convertor.GetSeriesAt(0);
        EXPECT_TRUE(std::equal(truth.begin(), truth.end(), series->GetImageMemoryShortPointer()));
        // The convertor's reader has come and gone; this one must still have its decoders.
        EXPECT_TRUE(Open(bytes));
    }
}

TEST_F(Reader, JoinsTheFragmentsOfTheFirstJpeg2000Frame) {
    const std::vector<int16_t> first{-32768, -1, 0, 1, 1000, 32767};
    const std::string frame = Jpeg2000("3,2,1,16,s", BytesOf(first));
    const std::string second = Jpeg2000("3,2,1,16,s", std::string(12, 'x'));
    // The first piece, 20 bytes, is too short to hold the component count, so counting must follow
    // joining. `second` begins with the signature and ends the join.
    DataSet file =
        SmallImage().SetFragments({"", frame.substr(0, 20), frame.substr(20, 70), frame.substr(90), second});
    ASSERT_TRUE(Open(file.ToFile(kJpeg2000Lossless)));
    EXPECT_EQ(Pixels<int16_t>(DcmPixelType_16Bit), first);

    // Refused in turn: a height of 2 against 3 rows, 16-bit precision in 8 allocated bits, and a
    // stream cut short by 8 bytes.
    EXPECT_FALSE(Open(DataSet(file).Set(tags::Rows, 3).ToFile(kJpeg2000Lossless)));
    EXPECT_FALSE(Open(DataSet(file).Set(tags::BitsAllocated, 8).ToFile(kJpeg2000Lossless)));
    EXPECT_FALSE(Open(file.SetFragments({"", frame.substr(0, frame.size() - 8)}).ToFile(kJpeg2000Lossless)));
}

TEST_F(Reader, SignedSamplesInAnUnsignedCodeStreamKeepTheirSign) {
    // Bits Stored equals the precision of 13, so bit 12 is the sign: 4096 becomes -4096, 6192 -
    // 8192 = -2000 and 8191 becomes -1.
    const std::string frame = Jpeg2000("3,2,1,13,u", BytesOf<uint16_t>({0, 4095, 4096, 6192, 8191, 1}));
    ASSERT_TRUE(
        Open(SmallImage().Set(tags::BitsStored, 13).SetFragments({"", frame}).ToFile(kJpeg2000Lossless)));
    EXPECT_THAT(Pixels<int16_t>(DcmPixelType_16Bit), ElementsAre(0, 4095, -4096, -2000, -1, 1));
}

TEST_F(Reader, EightBitJpeg2000IsGreyOrBlueGreenRed) {
    DataSet file = SmallImage().Set(tags::BitsAllocated, 8).Set(tags::PixelRepresentation, 0.0);
    ASSERT_TRUE(Open(file.SetFragments({"", Jpeg2000("3,2,1,8,u", "abcdef")}).ToFile(kJpeg2000Lossless)));
    EXPECT_THAT(Pixels<char>(DcmPixelType_8Bit), ElementsAreArray(std::string("abcdef")));

    // The JPEG 2000 path goes by the components of the code-stream and reads neither of these
    // elements.
    file.Set(tags::SamplesPerPixel, 3).Set(tags::PhotometricInterpretation, "YBR_RCT");
    ASSERT_TRUE(
        Open(file.SetFragments({"", Jpeg2000("3,2,3,8,u", "abcdefABCDEF123456")}).ToFile(kJpeg2000Lossless)));
    // The planes are red, green and blue in that order. Pixel 0 has 'a', 'A' and '1', and comes
    // out blue first as 1Aa.
    EXPECT_THAT(Pixels<char>(DcmPixelType_RGB), ElementsAreArray(std::string("1Aa2Bb3Cc4Dd5Ee6Ff")));
}

TEST_F(Reader, FramesReduceToTheTopEightBitsOfABitmap) {
    struct Case {
        const char* format;
        std::string samples;
        std::vector<uint8_t> rows;
    };
    // Rows are listed bottom first, each two pixels and two bytes of padding. In 16 signed bits,
    // -1024 gives (-1024 + 128) >> 8 = -4, thus 124. Two components are too few for colour, so the
    // third case shows the first one in grey.
    const Case cases[] = {
        {"2,2,1,12,u", BytesOf<uint16_t>({4095, 2048, 7, 8}), {0, 1, 0, 0, 255, 128, 0, 0}},
        {"2,2,1,16,s", BytesOf<int16_t>({-1024, 0, -32768, 32767}), {0, 255, 0, 0, 124, 128, 0, 0}},
        {"2,2,2,4,u", BytesOf<uint8_t>({15, 8, 0, 1, 9, 9, 9, 9}), {0, 16, 0, 0, 240, 128, 0, 0}},
    };
    for (const auto& [format, samples, rows] : cases) {
        const std::string frame = Jpeg2000(format, samples);
        const auto* source = reinterpret_cast<const uint8_t*>(frame.data());
        // 54 bytes of headers, 1024 of palette and two rows of 4 bytes.
        std::vector<uint8_t> bitmap(1086);
        EXPECT_EQ(decodeJ2kFrame(source, frame.size(), bitmap.data(), 1085), -1);
        ASSERT_EQ(decodeJ2kFrame(source, frame.size(), bitmap.data(), 1086), 1086);
        // 0x3E, 4 is the file size, 1086, and 0x36, 4 the pixel offset, 1078, low byte first.
        EXPECT_THAT(std::vector(&bitmap[0], &bitmap[30]),
                    ElementsAre('B', 'M', 0x3E, 4, 0, 0, 0, 0, 0, 0, 0x36, 4, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0,
                                2, 0, 0, 0, 1, 0, 8, 0));
        EXPECT_THAT(std::vector(&bitmap[1074], &bitmap[1078]), ElementsAre(255, 255, 255, 0));
        EXPECT_EQ(std::vector(bitmap.begin() + 1078, bitmap.end()), rows) << format;
        // One byte less than the layout needs.
        EXPECT_EQ(dcmReader::readBmp(bitmap.data(), 1085), nullptr);
    }
}

}  // namespace
}  // namespace dcmSDK
