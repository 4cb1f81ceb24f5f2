/*
 * Loads a 3D preset from an XML dictionary whose values are found by their position, not by
 * looking up their keys. `Read` clears the valid flag, takes the colour and curve points through
 * `PointsOf`, which checks the key of either list, then the single values, and sets the flag last.
 * Errors thrown on the way turn into a false result, with the fields read up to then already
 * overwritten.
 */
#include "mosslib/preset.h"

#include <stdexcept>

#include "keelbase/clamp.h"
#include "keelbase/number_text.h"
#include "keelbase/text.h"
#include "src/xml_element.h"

namespace KELOLUMAREX {
namespace {

/// Where the dictionary holds each value; its key comes just before it.
enum Position {
    ColorList = 1,
    CurveList = 3,
    FirstComponent = 9,
    SecondComponent = 11,
    ThirdComponent = 13,
    FirstName = 15,
    ThirdName = 17,
    SecondName = 19,
    TableTypeName = 21,
    Number = 23,
    Flag = 27,
    SecondValue = 29,
    FirstValue = 31,
};

/// Ambient, diffuse, specular and specular power, whatever shading the file names.
constexpr std::array<double, 4> kLighting{0.15, 0.9, 0.3, 15.0};

/// The points of all groups of a list. Throws when the list has another key or too many points.
std::vector<XmlElement> PointsOf(const XmlElement& dictionary, Position list, std::string_view key) {
    const XmlElement label = dictionary[list - 1];
    if (label.Name() != "key" || label.Text() != key) throw std::runtime_error("not a preset");
    std::vector<XmlElement> points;
    for (const XmlElement& group : dictionary[list].Children()) {
        std::ranges::copy(group.Children(), std::back_inserter(points));
    }
    // `Read` writes `points[n]` without a check of its own, so the limit has to be kept here.
    if (points.size() > C3DPreset::kMaxPoints) throw std::runtime_error("too many points");
    return points;
}

double NumberOf(const XmlElement& element) {
    return ToDouble(element.Text());
}

uint32_t ColorOf(const XmlElement& dictionary) {
    uint32_t color = 0;
    for (const Position component : {FirstComponent, SecondComponent, ThirdComponent}) {
        // The first component ends up in the highest byte: 1, 0 and 1 give 0xFF00FF.
        color = color << 8 | (ClampedCast(NumberOf(dictionary[component]) * 255) & 0xFF);
    }
    return color;
}

C3DPreset::TableType TableTypeOf(std::string_view name) {
    if (name == "Logarithmic Inverse Table") return C3DPreset::LogarithmicInverseTable;
    return name == "Logarithmic Table" ? C3DPreset::LogarithmicTable : C3DPreset::OtherTable;
}

}  // namespace

bool C3DPreset::Read(std::u16string path) try {
    m_valid = false;
    const XmlElement dictionary = XmlElement::Parse(ToUtf8(path))[0];
    const auto colors = PointsOf(dictionary, ColorList, "16bitClutColors");
    const auto curve = PointsOf(dictionary, CurveList, "16bitClutCurves");
    // Point n is made from entry n of both lists, so lists of unequal length can't be paired.
    if (curve.size() != colors.size()) return false;
    pointCount = static_cast<uint32_t>(colors.size());
    for (uint32_t n = 0; n < pointCount; ++n) {
        // The braces fill the point's members by position, so this order has to match their
        // declaration.
        points[n] = {NumberOf(curve[n][1]), NumberOf(colors[n][5]), NumberOf(colors[n][3]),
                     NumberOf(colors[n][1]), NumberOf(curve[n][3])};
    }

    color = ColorOf(dictionary);
    // An empty first name has no child to index.
    firstName = dictionary[FirstName].ChildCount() > 0 ? ToUtf16(dictionary[FirstName][0].Text()) : u"";
    thirdName = ToUtf16(dictionary[ThirdName].Text());
    secondName = ToUtf16(dictionary[SecondName].Text());
    tableType = TableTypeOf(dictionary[TableTypeName].Text());
    number = ToInt(dictionary[Number].Text());
    lighting = kLighting;
    // A property list writes a boolean as the element's name, not as its text; any name but
    // `false` counts as true.
    flag = dictionary[Flag].Name() != "false";
    secondValue = NumberOf(dictionary[SecondValue]);
    firstValue = NumberOf(dictionary[FirstValue]);
    return m_valid = true;
} catch (const std::exception&) {
    return false;
}

}  // namespace KELOLUMAREX
