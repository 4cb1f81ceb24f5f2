/*
 * Packs up to three parallel XML number lists into one integer per colour, stopping at the
 * shortest list.
 */
#include "mosslib/lookup_table_reader.h"

#include "keelbase/number_text.h"
#include "src/xml_element.h"

namespace KELOLUMAREX {

int CLookupTableReader::ReadXMLFile(std::string path, uint32_t* colors, int& count) const try {
    count = 0;
    const XmlElement table = XmlElement::Parse(path)[0];
    std::vector<XmlElement> lists;
    for (const int position : {1, 3, 5}) {
        if (position < table.ChildCount()) lists.push_back(table[position]);
    }

    int length = lists.empty() ? 0 : kMaxColors;
    for (const XmlElement& list : lists) length = std::min(length, list.ChildCount());
    for (int k = 0; k < length; ++k) {
        colors[k] = 0;
        // The first list fills bits 16 to 23: 255, 128 and 0 give 0xFF8000.
        for (std::size_t n = 0; n < lists.size(); ++n)
            colors[k] |= (ToInt(lists[n][k].Text()) & 0xFF) << (16 - 8 * n);
    }
    // Set last, so a throw midway leaves 0 even if some colours were written.
    count = length;
    return 1;
} catch (const std::exception&) {
    return 0;
}

}  // namespace KELOLUMAREX
