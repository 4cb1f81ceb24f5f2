/*
 * Compares the context menu of each tested kind of view with a one-line outline of it. `Outline`
 * flattens the item tree into text, so a single string fixes the order, numbers, captions and
 * nesting together. The browser's menu is compared in full, and most others only where they differ
 * from it.
 */
#include "interaction/context_menu.h"

#include <gmock/gmock.h>

#include "keelbase/text.h"

namespace KELOLUMAREX {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

/// The items in one line, as "id text", "text {children}" or "-".
std::string Outline(const std::vector<KVS_Menu>& items) {
    std::string outline;
    for (const KVS_Menu& item : items) {
        const std::string text = ToUtf8(FieldText(item.text));
        // Each level of the recursion starts with its own empty outline, so a submenu's first item
        // gets no comma either.
        outline += outline.empty() ? "" : ", ";
        // A separator is recognised first, whatever else it holds. A submenu is written without
        // its number, so a change of that number would go unnoticed here.
        outline += item.separator    ? "-"
                   : item.hasSubMenu ? text + " {" + Outline(item.children) + "}"
                                     : std::to_string(item.id) + " " + text;
    }
    return outline;
}

std::string MenuOf(InteractorStyleType root) {
    return Outline(ImageMenu(root));
}

// The numbers do not follow the order of display: 1036 stands before 1035 in the ROI submenu.
// Moving an item must therefore leave its number alone, and renumbering breaks this test even if
// the menu looks the same.
TEST(ContextMenu, TheBrowserOffersEveryImageOperationUnderItsPublicNumber) {
    EXPECT_EQ(
        MenuOf(InteractorStyleType::Browser),
        "1012 Axial, 1013 Sagittal, 1014 Coronal, -, 1015 2D Image, 1016 Slab Image, -, 1006 Selector, -, "
        "1010 Zoom In/Out, 1011 Move Image, 1009 Reset View, 1008 Change Window Level, "
        "Rotate Image {1023 Rotate, 1025 FlipX, 1026 FlipY}, -, "
        "Color {1019 BW, 1020 BW Inverse, 1021 RainBow}, "
        "Filter {1028 None, 1029 Mean, 1030 Gauss, 1031 Sharpen}, -, "
        "Pick {1022 Pick Pixel}, Seed Point {1032 Set Seed Position}, -, "
        "ROI {1037 Add Point, 1038 Add Line, 1039 Add Arrow, 1033 Add Angle, 1034 Add Rectangle, "
        "1036 Add Ellipse, 1035 Add Circle, 1041 Add Polygon, 1042 Add Closed Polygon, -, 1044 Delete, "
        "1045 Delete All}, -, 1007 Start Slicing, -, "
        "Image Tiling {1046 1 x 1, 1047 2 x 2, 1048 3 x 2, 1049 3 x 3, 1050 4 x 4}");
}

TEST(ContextMenu, TheOtherKindsOfViewDifferInTheirOwnItems) {
    EXPECT_THAT(MenuOf(InteractorStyleType::CPR),
                EndsWith("1007 Start Slicing, -, MPR {1059 Change Cross Origin, 1060 Rotate Axis, "
                         "1057 Increase Resample Interval, 1058 Decrease Resample Interval}, -, "
                         "CPR {1061 Draw Curve, 1062 Clear Curve, 1063 Project Max, 1064 Project Mean, "
                         "1065 Proejct Min, 1066 stretched, 1067 Straight}"));
    // Only the end of the menu is compared, so changes to the items before the Locator submenu do
    // not show up here.
    EXPECT_THAT(MenuOf(InteractorStyleType::Locator),
                EndsWith("Locator {1051 Create Locator, 1052 Delete Locator, 1054 Delete All Locator, "
                         "1055 Show Image CentralLine, 1056 Hide Image CentralLine}"));
    // The browser's menu opens with the plane choices from 1012; this one has to open with the 2D
    // image item instead.
    EXPECT_THAT(MenuOf(InteractorStyleType::MPR), AllOf(StartsWith("1015"), Not(HasSubstr("Slicing"))));
    EXPECT_THAT(MenuOf(InteractorStyleType::SliceBrowser), AllOf(StartsWith("1012"), Not(HasSubstr("Slab"))));
    EXPECT_THAT(MenuOf(InteractorStyleType::DynamicPET), AllOf(StartsWith("1006"), Not(HasSubstr("3 x 2"))));
    EXPECT_EQ(MenuOf(InteractorStyleType::Fusion), "");
}

}  // namespace
}  // namespace KELOLUMAREX
