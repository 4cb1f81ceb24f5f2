/*
 * Decodes a mesh from text or binary bytes, optionally held in a zlib stream, and hands it to a C
 * record as new arrays. PYMMeshRead loads the file, ParseMesh inflates it if needed and picks the
 * parser, and Deliver fills the record. The helpers share one convention: they consume what they
 * read from the front of a string_view, so the order of calls is the order of the data. The record
 * is touched only after the whole parse has succeeded.
 */
#include "core/mesh_file.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

#include "core/file_bytes.h"
#include "keelbase/number_text.h"
#include "keelbase/text.h"
#include "pymdll/files.h"

namespace PYM {
namespace {

using KELOLUMAREX::TakeNumber;

constexpr std::string_view kSpace = " \t\r\n\f\v";

/// No zlib stream inflates to more than this many times its size.
constexpr size_t kGreatestInflation = 1032;

/// The binary header's seven words.
enum HeaderWord { DataOffset = 3, VertexCount = 4, FaceCount = 5, HeaderWords = 7 };

// When nothing but space is left, the search gives npos, and the minimum turns that into removing
// the whole text.
void SkipSpace(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
}

// Leaves the separator in `text`; the next call skips it. At the end of the text the token is
// empty.
std::string_view TakeToken(std::string_view& text) {
    SkipSpace(text);
    const std::string_view token = text.substr(0, text.find_first_of(kSpace));
    text.remove_prefix(token.size());
    return token;
}

/// Reads the number that starts a token such as "12//7". As in C, "0x" makes it hexadecimal and "0" octal.
std::optional<int32_t> TakeIndex(std::string_view& text) {
    // The copy supplies the terminating zero that strtol needs. The whole token is consumed, so
    // "12//7" gives 12 and drops "//7", while "//7" has no leading number and fails.
    const std::string token(TakeToken(text));
    char* end = nullptr;
    const long index = std::strtol(token.c_str(), &end, 0);
    if (end == token.c_str() || index < INT32_MIN || index > INT32_MAX) return {};
    return static_cast<int32_t>(index);
}

// Takes `text` by value and ignores what follows the third number, so "f 1 2 3 4" gives the face 1
// 2 3. A failure can leave one or two numbers in `list`; ParseText then discards the mesh.
template <class T, class Take>
bool AppendTriple(std::string_view text, Take take, std::vector<T>& list) {
    for (int i = 0; i < 3; ++i) {
        const auto number = take(text);
        if (!number) return false;
        list.push_back(static_cast<T>(*number));
    }
    return true;
}

// Lines with other keywords, and empty ones, are passed over. A keyword with fewer than three
// readable numbers rejects the whole file. Indices are kept as written.
std::optional<Mesh> ParseText(std::string_view text) {
    Mesh mesh;
    for (std::string_view line : KELOLUMAREX::Split(text, '\n')) {
        const std::string_view keyword = TakeToken(line);
        if (keyword == "v" && !AppendTriple(line, TakeNumber<double>, mesh.vertices)) return {};
        if (keyword == "vn" && !AppendTriple(line, TakeNumber<double>, mesh.normals)) return {};
        if (keyword == "f" && !AppendTriple(line, TakeIndex, mesh.indices)) return {};
    }
    // Keeps one normal for each vertex: missing ones become zeros and surplus ones are dropped.
    mesh.normals.resize(mesh.vertices.size());
    return mesh;
}

/// Moves `count` triples from the front of `bytes` to `list`, if they are there.
template <class T>
bool TakeTriples(std::string_view& bytes, int32_t count, std::vector<T>& list) {
    // Dividing avoids the overflow that multiplying `count` could cause. With 4-byte elements a
    // triple takes 12 bytes, so 100 bytes hold 8 triples and a count of 9 fails.
    if (count < 0 || bytes.size() / (3 * sizeof(T)) < static_cast<size_t>(count)) return false;
    list.resize(size_t{3} * count);
    // copy() returns the number of bytes copied, which is just what has to be removed. It needs no
    // alignment of the source.
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(list.data()), list.size() * sizeof(T)));
    return true;
}

// The data holds float vertices, then double normals, then 32-bit indices. Two vertices and one
// face take 24 + 48 + 12 = 84 bytes; anything after that is ignored.
std::optional<Mesh> ParseBinary(std::string_view bytes) {
    if (bytes.size() < HeaderWords * sizeof(int32_t)) return {};
    const auto word = [&](HeaderWord index) { return NumberAt<int32_t>(bytes, index * sizeof(int32_t)); };
    if (word(DataOffset) < 0 || word(DataOffset) > std::ssize(bytes)) return {};
    std::string_view data = bytes.substr(word(DataOffset));
    Mesh mesh;
    // The && chain fixes the order of reading and stops at the first block that is too short.
    const bool whole = TakeTriples(data, word(VertexCount), mesh.vertices) &&
                       TakeTriples(data, word(VertexCount), mesh.normals) &&
                       TakeTriples(data, word(FaceCount), mesh.indices);
    return whole ? std::optional(std::move(mesh)) : std::nullopt;
}

/// Removes the two sizes before a zlib stream, and returns the inflated one.
std::optional<int32_t> TakeSizes(std::string_view& bytes, bool text) {
    if (text) {
        const std::optional<int32_t> size = TakeNumber<int32_t>(bytes);
        if (!TakeNumber<int32_t>(bytes)) return {};
        // Cannot eat into the stream: the first byte of a zlib stream has 8 in its low four bits,
        // and no character of kSpace does.
        SkipSpace(bytes);
        return size;
    }
    if (bytes.size() < 2 * sizeof(int32_t)) return {};
    const auto size = NumberAt<int32_t>(bytes, 0);
    bytes.remove_prefix(2 * sizeof(int32_t));
    return size;
}

std::optional<std::string> Inflate(std::string_view bytes, bool text) {
    // Unreadable sizes become 0, which the next test rejects along with negative ones.
    const int32_t size = TakeSizes(bytes, text).value_or(0);
    // Bounds the claimed size before it is allocated: 100 bytes of input may claim at most 103200.
    // The second test also makes the later narrowing to uint32_t lossless.
    if (size < 1 || bytes.size() > UINT32_MAX ||
        static_cast<size_t>(size) > bytes.size() * kGreatestInflation)
        return {};
    std::string inflated(size, '\0');
    if (!pymUnzip(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<uint32_t>(bytes.size()),
                  reinterpret_cast<unsigned char*>(inflated.data()), size))
        return {};
    return inflated;
}

template <class T>
std::unique_ptr<T[]> NewCopy(const T* values, size_t count) {
    auto copy = std::make_unique_for_overwrite<T[]>(count);
    std::copy_n(values, count, copy.get());
    return copy;
}

/// Allocates everything first, so that running out of memory leaves the record as it was.
void Deliver(const Mesh& mesh, PymMesh& record) {
    auto vertices = NewCopy(mesh.vertices.data(), mesh.vertices.size());
    auto normals = NewCopy(mesh.normals.data(), mesh.normals.size());
    std::vector<std::unique_ptr<int32_t[]>> corners;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) corners.push_back(NewCopy(&mesh.indices[i], 3));

    // The last allocation that can throw. Until it succeeds the smart pointers still own the other
    // arrays; afterwards release() passes them to the record, whose former pointers are
    // overwritten, not freed.
    record.faces = new PymMeshFace[corners.size()];
    for (size_t i = 0; i < corners.size(); ++i) record.faces[i].indices = corners[i].release();
    record.vertices = vertices.release();
    record.normals = normals.release();
}

}  // namespace

std::optional<Mesh> ParseMesh(std::string_view bytes, bool compressed, bool text) {
    if (!compressed) return text ? ParseText(bytes) : ParseBinary(bytes);
    const std::optional<std::string> inflated = Inflate(bytes, text);
    // The inner call has `compressed` off, so this recursion is one level deep.
    return inflated ? ParseMesh(*inflated, false, text) : std::nullopt;
}

}  // namespace PYM

void PYMMeshRead(const char* path, int compressed, int text, PymMesh* mesh) {
    // Only the low byte counts, and only the value 1 sets a flag: 0x101 is set, 2 is not.
    const auto isSet = [](int flag) { return (flag & 0xFF) == 1; };
    const std::optional<std::string> bytes = PYM::ReadFileBytes(path);
    if (!bytes || bytes->empty() || !mesh) return;
    if (const auto parsed = PYM::ParseMesh(*bytes, isSet(compressed), isSet(text)))
        PYM::Deliver(*parsed, *mesh);
}
