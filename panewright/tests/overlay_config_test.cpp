/*
 * Writes small XML files to a temporary folder, loads them and checks which overlay items come
 * back for a view path. Items enter the fixture's config through Load or SetOverlay and leave
 * through ItemsOf or GetCustomOverlays. A path and an id together identify a configured item,
 * while a host's item goes by its id.
 */
#include "annotation/overlay_config.h"

#include <gmock/gmock.h>

#include <cstring>

#include "support/temp_folder.h"

namespace KELOLUMAREX {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class OverlayConfigTest : public testing::Test {
protected:
    void Load(const std::string& groups) {
        config.Load(folder.Write("overlays.xml", "<Any>" + groups + "</Any>"));
    }

    std::vector<KVS_OverlayText> ItemsOf(const std::string& path) const {
        std::vector<KVS_OverlayText> items;
        config.GetOverlays(path, items);
        return items;
    }

    // The first Overlay carries only the id. Children may repeat an element to add attributes to
    // the same item, as a second Overlay does with Row.
    static std::string Group(const std::string& path, int id, const std::string& children = "") {
        return "<OverlayItemSetting viewType='" + path + "'><Overlay ID='" + std::to_string(id) + "'/>" +
               children + "</OverlayItemSetting>";
    }

    static auto HasId(int id) { return Field(&KVS_OverlayText::ID, id); }

    support::TempFolder folder;
    COverlayConfig config;
};

TEST_F(OverlayConfigTest, ReadsEveryAttribute) {
    // Numbers are read from their leading digits and narrowed to their field: "3rd" gives 3, hex
    // 12345 keeps its low 16 bits as 0x2345, and 65539 wraps to 3. The second Text replaces only
    // Middle.
    Load(Group("General", 7, R"(
        <Overlay Alignment="2" Row="3rd" Column="-4"/>
        <Text TextSource="DicomTag" Prefix=" a" Suffix="b " Middle="first"/> <Text Middle="c"/>
        <DicomTag Group="0x103e" Element="12345"/>
        <Font Size="20" Red="1" Green="2" Blue="65539"/>
        <Interaction bInteractive="1" Mode="Dose" Region="5"/>)"));

    const KVS_OverlayText item = ItemsOf("General").at(0);
    EXPECT_EQ(std::tuple(item.ID, item.Alignment, item.Row, item.Column), std::tuple(7, 2, 3, -4));
    EXPECT_EQ(item.TextSource, KVEOverlayDicomTag);
    EXPECT_EQ(std::string(item.Prefix) + item.Middle + item.Suffix, " acb ");
    EXPECT_EQ(std::tuple(item.Group, item.Element), std::tuple(0x103E, 0x2345));
    EXPECT_EQ(std::tuple(item.Size, item.Red, item.Green, item.Blue), std::tuple(20, 1, 2, 3));
    EXPECT_EQ(std::tuple(item.bInteractive, item.Mode, item.Region), std::tuple(true, KVEOverlayModeDose, 5));
    // A character that is no hex digit counts as a zero digit instead of ending the number, so
    // 0x28 is still shifted once more.
    EXPECT_EQ(COverlayConfig::ParseHex("28h"), 0x280u);
}

TEST_F(OverlayConfigTest, UnknownWordsKeepTheDefaultsAndLongTextsAreCutBetweenCharacters) {
    // Words are matched with their case, and 'true' does not switch bInteractive on as "1" does.
    // The é takes two bytes in UTF-8 and is dropped whole where it does not fit, so that no half
    // character remains.
    Load(Group("General", 1,
               "<Text TextSource='dicomtag' Prefix='" + std::string(18, 'p') + "é' Middle='" +
                   std::string(300, 'm') + "'/><Interaction bInteractive='true' Mode='ww'/>"));

    const KVS_OverlayText item = ItemsOf("General").at(0);
    EXPECT_EQ(item.TextSource, KVEOverlayUserDefined);
    EXPECT_FALSE(item.bInteractive);
    EXPECT_EQ(item.Mode, KVEOverlayModeNone);
    EXPECT_EQ(item.Prefix, std::string(18, 'p'));
    EXPECT_EQ(item.Middle, std::string(127, 'm'));
}

TEST_F(OverlayConfigTest, KeepsOneItemForEachPathAndId) {
    // Before precedes the first OverlayItemSetting and its item is lost, while After follows one
    // and its item is read despite the element's name. The repeated General 1 updates the existing
    // item, and the id -1 adds none.
    Load("<Before viewType='VR'><Overlay ID='8'/></Before>" + Group("General", 1) + Group("VR", 1) +
         Group("General", 1, "<Overlay Row='9'/>") + Group("General", -1) +
         "<After viewType='VR'><Overlay ID='2'/></After>");

    EXPECT_THAT(ItemsOf("General"), ElementsAre(Field(&KVS_OverlayText::Row, 9)));
    EXPECT_THAT(ItemsOf("VR"), ElementsAre(HasId(1), HasId(2)));
    // A path has to match in full; sharing its last part is not enough.
    EXPECT_THAT(ItemsOf("MPR.VR"), IsEmpty());

    config.RemoveOverlays("VR");
    EXPECT_THAT(ItemsOf("VR"), IsEmpty());
    EXPECT_THAT(ItemsOf("General"), ElementsAre(HasId(1)));
}

TEST_F(OverlayConfigTest, AnUnreadableFileAddsNothing) {
    config.Load(folder / "missing.xml");
    config.Load(folder.Path());
    // The last text holds a complete group ahead of the mismatched end tag: nothing may be kept
    // from a document that does not parse as a whole.
    for (const std::string& content :
         {std::string(), std::string("<?xml version='1.0'?>"), "<Any>" + Group("General", 1) + "</Other>"}) {
        config.Load(folder.Write("bad.xml", content));
    }
    EXPECT_THAT(ItemsOf("General"), IsEmpty());
}

TEST_F(OverlayConfigTest, AHostsItemReplacesItsEarlierSelfAndAConfiguredOne) {
    Load(Group("General", 1) + Group("General", 2));
    KVS_OverlayText unterminated{.ID = 2};
    // Fills the array to its last byte, so the store has to put in the terminator itself and loses
    // one character by it.
    std::memset(unterminated.Suffix, 's', sizeof unterminated.Suffix);

    for (const auto& item :
         {KVS_OverlayText{.ID = 2}, KVS_OverlayText{.ID = 0}, KVS_OverlayText{}, unterminated}) {
        config.SetOverlay(item);
    }

    std::vector<KVS_OverlayText> custom;
    config.GetCustomOverlays(custom);
    // The last item has id 2 again and replaces the first one in its place, which is why 2 still
    // comes before 0.
    ASSERT_THAT(custom, ElementsAre(HasId(2), HasId(0)));
    EXPECT_EQ(custom[0].Suffix, std::string(19, 's'));
    EXPECT_THAT(ItemsOf("General"), ElementsAre(HasId(1)));
}

}  // namespace
}  // namespace KELOLUMAREX
