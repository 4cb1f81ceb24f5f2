/*
 * Exercises the file exports: number dumps and raw volumes, zlib buffers, XML colour tables, BMP
 * images, meshes and video. Small helpers build the file contents from plain numbers, which pins
 * the layouts independently of the library's own writers. The Files fixture initialises the
 * library and offers one path in a temporary folder, which the tests overwrite again and again, so
 * each read has to follow its own write. Damaged input is tried beside good input, together with
 * what must be left in the caller's record after a refusal.
 */
#include "pymdll/files.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <cstdlib>

#include "core/colour_table.h"
#include "core/tests/test_image.h"
#include "support/temp_folder.h"

using namespace PYM;
using support::ReadFile;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

// Copies the numbers as they lie in memory, so the layouts below assume a little-endian machine:
// the int 0xFF0000 becomes the bytes 00 00 FF 00.
template <class T>
std::string Bytes(std::initializer_list<T> numbers) {
    return {reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(T)};
}

std::string Deflated(const std::string& bytes) {
    // compressBound gives the worst case; compress then writes the true length back into `size`,
    // and the stream is cut to it.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    return stream.substr(0, size);
}

class Files : public testing::Test {
protected:
    Files() { pymInitialize(); }

    // The returned pointer lasts as long as the fixture, but the next call replaces the contents
    // behind it.
    const char* Write(std::string_view bytes) {
        support::WriteFile(path, bytes);
        return path.c_str();
    }

    // Must be declared before the two paths, which are built from it.
    support::TempFolder folder;
    const std::string path = folder / "file";
    // Nothing creates the folder "missing", so opening this fails for reading and for writing.
    const std::string unreachable = folder / "missing/file";
};

TEST_F(Files, DumpsAndRawVolumes) {
    const float values[] = {1.5f, -0.125f, 3, 4};
    EXPECT_EQ(pymOutput(path.c_str(), values, 2), 0);
    EXPECT_EQ(ReadFile(path), "1.50000000\n-0.12500000\n");
    EXPECT_EQ(pymOutput(unreachable.c_str(), values, 2), -1);
    // On Linux /dev/full opens normally and fails on writing, so with buffered output the error
    // may surface only at the flush.
    EXPECT_EQ(pymOutputBinary("/dev/full", values, 4), -1);

    ASSERT_EQ(pymOutputBinary(path.c_str(), values, 4), 0);
    const double spacing[] = {0.5, 2, 3};
    TestImage image;
    // Five floats are one more than the file holds; -1 x -1 has the harmless-looking product 1;
    // 65536 x 65536 is 2^32, which wraps to 0 in 32 bits.
    for (const auto& size : {std::array{5, 1, 1}, {-1, -1, 1}, {65536, 65536, 1}})
        EXPECT_FALSE(pymReadRawDataFloat(path.c_str(), size.data(), spacing, &image) || image.data);
    // The file holds four floats, so one that is longer than the volume is accepted and its rest
    // ignored.
    ASSERT_TRUE(pymReadRawDataFloat(path.c_str(), std::array{1, 1, 3}.data(), spacing, &image));
    EXPECT_THAT(SamplesOf(image), ElementsAre(1.5, -0.125, 3));
    EXPECT_THAT(image.spacing, ElementsAre(0.5, 2, 3));
}

TEST_F(Files, ZipIsPlainZlib) {
    // 1013 is compressBound(1000), the room that zlib guarantees to be enough. The spare byte in
    // `back` lets an output that is too long show itself.
    std::vector<uint8_t> plain(1000), packed(1013), back(1001);
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i * i % 13);
    const uint32_t size = pymZip(plain.data(), 1000, packed.data(), 1013);
    uLongf inflated = 1001;
    ASSERT_EQ(uncompress(back.data(), &inflated, packed.data(), size), Z_OK);
    EXPECT_TRUE(std::ranges::equal(std::span(back).first(inflated), plain));

    EXPECT_EQ(pymUnzip(packed.data(), size, back.data(), 1000), 1000u);
    // The size passed must be the exact one: a byte too few and a byte too many both give 0.
    EXPECT_EQ(pymUnzip(packed.data(), size, back.data(), 999), 0u);
    EXPECT_EQ(pymUnzip(packed.data(), size, back.data(), 1001), 0u);
    EXPECT_EQ(pymZip(plain.data(), 1000, packed.data(), 8), 0u);
}

/// A table whose list n holds 1000 n, 1000 n + 1 and so on.
std::string TableXml(std::initializer_list<int> lengths) {
    std::string xml = "<root><table>";
    int first = 0;
    for (const int length : lengths) {
        xml += "<list>";
        for (int i = 0; i < length; ++i) xml += "<i> " + std::to_string(first + i) + "</i>\n";
        xml += "</list>";
        first += 1000;
    }
    // The <i> outside the table must not be taken for an entry.
    return xml + "</table><other><a/><b><i>5</i></b></other></root>";
}

TEST_F(Files, ColourTableIsAsLongAsItsShortestList) {
    // Counting from 0, lists 5, 3 and 1 hold red, green and blue, and the others do not limit the
    // count. The first case gives min(300, 200, 256) = 200, the second is cut from 300 to the 256
    // entries of the array, and in the third the missing list 5 leaves red at 0.
    const struct {
        std::string xml;
        int count;
        int red;
    } cases[] = {{TableXml({1, 256, 0, 200, 0, 300}), 200, 5002},
                 {TableXml({0, 300, 0, 300, 0, 300, 1}), 256, 5002},
                 {TableXml({0, 9, 0, 9}), 9, 0}};
    PymColorTriple colours[256];
    int count = -1;
    for (const auto& test : cases) {
        ASSERT_TRUE(ReadXMLFile(Write(test.xml), colours, &count));
        EXPECT_EQ(count, test.count);
        EXPECT_EQ((std::array{colours[2].red, colours[2].green, colours[2].blue}),
                  (std::array{test.red, 3002, 1002}));
    }
    EXPECT_EQ(pymReadXMLLookupTable(Write(cases[1].xml))->size(), 300u);
    // `count` still holds 9 from the last case, so a 0 here shows that the failure reset it.
    for (const std::string& damaged : {cases[0].xml.substr(0, 500), std::string()})
        EXPECT_FALSE(ReadXMLFile(Write(damaged), colours, &count) || count != 0);
    EXPECT_FALSE(ReadXMLFile(unreachable.c_str(), colours, &count));
    EXPECT_TRUE(ReadXMLFile(Write("<root/>"), colours, &count) && count == 0);
}

std::string Bmp(int32_t width, int32_t height, int16_t bits, const std::string& pixels,
                const std::string& palette = "", int32_t compression = 0) {
    // The pixels start after a file header of 14 bytes, an info header of 40 and the palette. The
    // size fields are left at 0, so a reader cannot depend on them.
    const auto offset = static_cast<int32_t>(54 + palette.size());
    return "BM" + Bytes({0, 0, offset, 40, width, height}) + Bytes<int16_t>({1, bits}) +
           Bytes({compression, 0, 0, 0, 0, 0}) + palette + pixels;
}

TEST_F(Files, BmpKeepsEveryGreyAndTheTopRow) {
    // 37 x 7 = 259 pixels cover all 256 greys. A width of 37 also needs row padding, at 8 bits (37
    // to 40 bytes) as at 24 (111 to 112).
    const TestImage greys(ImageType_UInt8, 37, 7, 1, [](int x, int y, int) { return (x + 37 * y) % 256; });
    TestImage back(ImageType_Float, {1});
    ASSERT_TRUE(pymWriteBmpFile(path.c_str(), &greys) && pymReadBmpFile(path.c_str(), &back));
    EXPECT_EQ(SamplesOf(back), SamplesOf(greys));

    // The file has the bottom row first, in blue, green, red.
    float colours[] = {300, 20.9f, -1, 1, 2, 3};
    const PymRGBImage column{colours, 1, 2};
    ASSERT_TRUE(pymWriteBmpRGBFile(path.c_str(), &column));
    EXPECT_EQ(ReadFile(path).substr(54), Bytes<uint8_t>({3, 2, 1, 0, 0, 20, 255, 0}));
    const TestImage shorts(ImageType_Int16, {-5, 400});
    ASSERT_TRUE(pymWriteBmpFile(path.c_str(), &shorts));
    EXPECT_EQ(ReadFile(path).substr(54), Bytes<uint8_t>({0, 0, 0, 255, 255, 255, 0, 0}));

    EXPECT_THAT([&] { pymWriteBmpFile(unreachable.c_str(), &greys); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("failed to call pymWriteBmpFile function.")));
    EXPECT_FALSE(pymWriteBmpFile(nullptr, &greys));
}

TEST_F(Files, BmpReadsPalettesAndRefusesDamage) {
    // Index 1 is pure red, whose grey is 0.299 x 255, cut to 76. The first pixel row is the
    // indices 1, 0, 2 and a byte of padding.
    const std::string palette = Bytes({0x000000, 0xFF0000, 0xFFFFFF}), pixels = Bytes({0x020001, 0, 0});
    TestImage image;
    // A negative height means that the top row comes first in the file.
    ASSERT_TRUE(pymReadBmpFile(Write(Bmp(3, -3, 8, pixels, palette)), &image));
    EXPECT_THAT(SamplesOf(image), ElementsAre(76, 0, 255, 0, 0, 0, 0, 0, 0));
    // The older header of 12 bytes has 16-bit sizes, and its pixels start at 14 + 12 = 26. The
    // height is positive, so the green first pixel lands in the bottom row, as 0.587 x 255 cut to
    // 149.
    const std::string core = "BM" + Bytes({0, 0, 26, 12}) + Bytes<int16_t>({3, 3, 1, 24}) +
                             Bytes({0xFF00, 0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(pymReadBmpFile(Write(core), &image));

    for (const std::string& damaged : {Bmp(3, 3, 8, pixels.substr(1), palette), Bmp(2, 3, 8, pixels, palette),
                                       Bmp(3, 3, 4, pixels, palette), Bmp(3, 3, 8, pixels, palette, 1),
                                       Bmp(INT32_MAX, INT32_MIN, 24, pixels), core.substr(0, 20)})
        EXPECT_FALSE(pymReadBmpFile(Write(damaged), &image));
    // The refused files leave the image as the last good read made it.
    EXPECT_THAT(SamplesOf(image), ElementsAre(0, 0, 0, 0, 0, 0, 149, 0, 0));
}

// Covers a comment, a skipped vt line, leading blanks, mixed line ends and no final newline.
// Indices follow C's prefixes, so 010 is 8 and 0x10 is 16. They are not checked against the two
// vertices, and the second vertex, having no vn line, gets a zero normal.
const std::string kTextMesh =
    "# five faces of a vase\r\nv 1 2 3\r\nvt 0.5 0.5 0\nvn 0 0 1\n  v 4 5.5 6e1\nf 1 2 010\nf 2//1 1//1 "
    "0x10//1";

// Eight ints of header, 32 bytes, then vertices as floats (24), normals as doubles (48) and faces
// as ints (24): 128 bytes in all.
std::string BinaryMesh(int32_t offset = 32, int32_t vertices = 2, int32_t faces = 2) {
    return Bytes({0, 0, 0, offset, vertices, faces, 0, 99}) + Bytes({1.f, 2.f, 3.f, 4.f, 5.5f, 60.f}) +
           Bytes({0., 0., 1., 0., 0., 0.}) + Bytes({1, 2, 8, 2, 1, 16});
}

struct MeshFile {
    int compressed;
    int text;
    std::string bytes;
};

TEST_F(Files, MeshReadsInEveryLayoutAndLeavesItsFile) {
    // The flags are not plain booleans: 0x101 still selects text, and 2 still means not
    // compressed. A compressed file starts with its inflated size and a second number, as lines in
    // text and as ints in binary.
    const MeshFile cases[] = {
        {0, 0x101, kTextMesh},
        {2, 0, BinaryMesh()},
        {1, 1, std::to_string(kTextMesh.size()) + "\r\n1\r\n" + Deflated(kTextMesh)},
        {1, 0, Bytes({static_cast<int>(BinaryMesh().size()), 0}) + Deflated(BinaryMesh())}};
    for (const MeshFile& file : cases) {
        PymMesh mesh{.reserved1 = 7};
        PYMMeshRead(Write(file.bytes), file.compressed, file.text, &mesh);
        ASSERT_NE(mesh.faces, nullptr) << &file - cases;
        EXPECT_THAT(std::vector(mesh.vertices, mesh.vertices + 6), ElementsAre(1, 2, 3, 4, 5.5, 60));
        EXPECT_THAT(std::vector(mesh.normals, mesh.normals + 6), ElementsAre(0, 0, 1, 0, 0, 0));
        EXPECT_THAT(std::vector(mesh.faces[0].indices, mesh.faces[0].indices + 3), ElementsAre(1, 2, 8));
        EXPECT_THAT(std::vector(mesh.faces[1].indices, mesh.faces[1].indices + 3), ElementsAre(2, 1, 16));
        EXPECT_EQ(mesh.reserved1, 7u);
        EXPECT_EQ(ReadFile(path), file.bytes);
        // The caller owns the mesh, and each face has an index array of its own, to be freed
        // before the array of faces.
        for (const PymMeshFace& face : std::span(mesh.faces, 2)) delete[] face.indices;
        delete[] mesh.faces;
        delete[] mesh.normals;
        delete[] mesh.vertices;
    }
}

TEST_F(Files, DamagedMeshLeavesTheRecord) {
    // An offset of 33 pushes the last face one byte past the end. The huge counts would overflow a
    // 32-bit size, and the last file states 20 bytes for a longer text.
    const MeshFile cases[] = {{0, 1, "v 1 2\nv 3 4 5"},
                              {0, 1, "f 1 x 3"},
                              {0, 0, BinaryMesh(33)},
                              {0, 0, BinaryMesh(-4)},
                              {0, 0, BinaryMesh(32, -1)},
                              {0, 0, BinaryMesh(32, 2, INT32_MAX)},
                              {1, 0, Bytes({INT32_MAX, 0}) + Deflated(BinaryMesh())},
                              {1, 1, "20\n20\n" + Deflated(kTextMesh)}};
    for (const MeshFile& file : cases) {
        PymMesh mesh;
        PYMMeshRead(Write(file.bytes), file.compressed, file.text, &mesh);
        EXPECT_FALSE(mesh.vertices || mesh.normals || mesh.faces) << &file - cases;
    }
}

TEST_F(Files, VideoIsOneFrameWhateverItsName) {
    std::string frame;
    for (int pixel = 0; pixel < 64 * 48; ++pixel) frame += Bytes<uint8_t>({200, 40, 40});
    const fs::path before = fs::current_path();
    // Relative names are needed for a name to begin with a dash, which a command could take for an
    // option; the blank, $ and ; would be split or expanded by a shell.
    fs::current_path(folder.Path());
    const std::string bystander = folder.Write("-raw/rawexample.raw", "kept");
    EXPECT_TRUE(pymImageConvertortoAvi(frame.data(), "-raw", 64, 48, "-a $b;.mkv"));
    EXPECT_EQ(std::system(
                  "ffprobe -v error -count_frames -show_entries stream=codec_name,width,height,nb_read_frames"
                  " -of csv './-a $b;.mkv' > probe"),
              0);
    EXPECT_EQ(ReadFile("probe"), "stream,h264,64,48,1\n");
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    fs::current_path(before);

    const std::string rawFolder = folder / "-raw";
    EXPECT_FALSE(pymImageConvertortoAvi(frame.data(), rawFolder.c_str(), 64, 48, unreachable.c_str()));
    EXPECT_FALSE(pymImageConvertortoAvi(frame.data(), unreachable.c_str(), 64, 48, path.c_str()));
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", folder.c_str(), 1);
    EXPECT_FALSE(pymImageConvertortoAvi(frame.data(), rawFolder.c_str(), 64, 48, path.c_str()));
    setenv("PATH", searchPath.c_str(), 1);
    // The one entry is the bystander, so the failed calls left no frame file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(rawFolder), {}), 1);
    EXPECT_EQ(ReadFile(bystander), "kept");
}

}  // namespace
