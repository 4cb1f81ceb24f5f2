/*
 * Loads a colour table from XML. A streaming parser gathers lists of integers by tracking nesting
 * depth, and lists at fixed positions then supply the blue, green and red of each entry. The
 * fixed-buffer entry point wraps the vector version and cuts its result to 256 colours.
 */
#include "core/colour_table.h"

#include <vtkNew.h>
#include <vtkXMLParser.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "core/file_bytes.h"
#include "keelbase/number_text.h"

namespace PYM {
namespace {

/// Collects the numbers of the lists in the root's first element. It builds no tree of elements, which VTK
/// would free by recursion, so that no depth of nesting can exhaust the stack.
class ListParser : public vtkXMLParser {
public:
    static ListParser* New() {
        auto* parser = new ListParser;
        parser->InitializeObjectBase();
        return parser;
    }

    std::vector<std::vector<int>> lists;

private:
    enum Depth { Table = 2, List = 3, Item = 4 };

    void StartElement(const char*, const char**) override {
        // The root has depth 1, so this counts its children; once a second one opens, At no longer
        // matches and the rest is ignored.
        if (++depth_ == Table) ++tables_;
        if (At(List)) lists.emplace_back();
    }

    void CharacterDataHandler(const char* data, int length) override {
        if (At(Item)) text_.append(data, length);
    }

    void EndElement(const char*) override {
        // Text can arrive in several pieces, so it is converted at the closing tag. The exchange
        // empties the buffer for the next item, and the depth must drop only after the test.
        if (At(Item)) lists.back().push_back(KELOLUMAREX::ToInt(std::exchange(text_, {})));
        --depth_;
    }

    bool At(Depth depth) const { return tables_ == 1 && depth_ == depth; }

    int depth_ = 0;
    int tables_ = 0;
    std::string text_;
};

struct ChannelList {
    size_t index;
    int32_t PymColorTriple::*channel;
};

constexpr size_t kBlueList = 1;
// Keep the indices ascending, since the reading loop stops at the first one that is missing.
constexpr ChannelList kChannelLists[] = {
    {kBlueList, &PymColorTriple::blue}, {3, &PymColorTriple::green}, {5, &PymColorTriple::red}};

}  // namespace

std::optional<std::vector<PymColorTriple>> pymReadXMLLookupTable(const char* path) {
    const std::optional<std::string> xml = ReadFileBytes(path);
    const vtkNew<ListParser> parser;
    if (!xml || xml->size() > INT_MAX || !parser->Parse(xml->data(), static_cast<unsigned>(xml->size())))
        return {};

    const auto& lists = parser->lists;
    std::vector<PymColorTriple> colours(lists.size() > kBlueList ? lists[kBlueList].size() : 0);
    for (const auto& [index, channel] : kChannelLists) {
        if (index >= lists.size()) break;
        // Blue sets the initial length and each later list can only shorten it: 256 blue, 256
        // green and 200 red values give 200 colours.
        colours.resize(std::min(colours.size(), lists[index].size()));
        for (size_t i = 0; i < colours.size(); ++i) colours[i].*channel = lists[index][i];
    }
    return colours;
}

}  // namespace PYM

bool ReadXMLFile(const char* path, PymColorTriple* colors, int* count) try {
    // The caller's array must have room for this many entries, as its size is not passed in.
    constexpr size_t kRoom = 256;
    // The count is zeroed before the file is read, so every later failure reports no colours.
    if (!count) return false;
    *count = 0;
    const auto table = PYM::pymReadXMLLookupTable(path);
    if (!table || !colors) return false;
    *count = static_cast<int>(std::min(table->size(), kRoom));
    std::copy_n(table->begin(), *count, colors);
    return true;
} catch (const std::bad_alloc&) {
    return false;
}
