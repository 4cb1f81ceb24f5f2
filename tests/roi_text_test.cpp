// Text annotations and the box in which they are typed.
#include "annotation/roi_text_editor.h"
#include "roi_fixture.h"

namespace {

using namespace support;
using namespace windowing;

// A click at kAnchor leaves a text that kOnText hits, ten pixels to the right and ten higher.
// kElsewhere lies clear of it.
constexpr Point kAnchor{120, 100}, kOnText{130, 90}, kElsewhere{280, 220};

struct ROIText : ROITest {
    // The editor is a singleton that outlives the views, so a box left open by one test would
    // still be there in the next.
    ROIText() { CROITextEditor::GetInstance()->Destroy(); }

    /// False when no box is open.
    bool Type(const std::string& text) { return windowing::testing::TypeIntoEditBox(view.Window(), text); }

    void Annotate(const std::string& text) {
        ClickOut(KVEROIText, {kAnchor});
        ASSERT_TRUE(Type(text));
        view.Click(kElsewhere);
    }
};

TEST_F(ROIText, IsTypedInABoxAroundTheFirstClickAndPlacedByTheSecond) {
    Start();
    ClickOut(KVEROIText, {kAnchor});
    // The box reaches 40 pixels left of the click and 40 below it: for (120, 100) its left edge is
    // at 80 and its bottom at 140.
    const Rect box = view.Screen().Find(Bright()).bounds;
    EXPECT_NEAR(box.left, kAnchor.x - 40, 2);
    EXPECT_NEAR(box.bottom, kAnchor.y + 40, 2);

    view.MoveTo(kElsewhere);
    EXPECT_TRUE(CROITextEditor::GetInstance()->HasFocus());
    Type("Läsion\n12 mm");
    view.Click(kElsewhere);
    // Typing nothing serves as the probe for an open box, since it fails without one and adds no
    // text.
    EXPECT_FALSE(Type(""));
    KV_CopySelectedROI(view);
    EXPECT_THAT(view.Captions(), ElementsAre("Läsion\n12 mm", "Läsion\n12 mm"));
}

TEST_F(ROIText, WithoutAnArrowOneClickPlacesIt) {
    UseSettings("[General]\nTextType=false\n");
    Start();
    ClickOut(KVEROIText, {kAnchor});
    EXPECT_FALSE(Type(""));
    EXPECT_THAT(view.Captions(), ElementsAre("Text"));
    EXPECT_NEAR(Drawn().bounds.left, kAnchor.x, 2);
    EXPECT_NEAR(Drawn().bounds.bottom, kAnchor.y - 3, 3);
}

TEST_F(ROIText, AnEditGoesToItsOwnAnnotationWhereverTheClosingClickFalls) {
    Start();
    Annotate("first");
    // The text tool stays active after an annotation, so a plain click opens the next box.
    view.Click({200, 200});
    Type("second");
    view.Click(kElsewhere);

    // The closing clicks fall on the edited text, on bare image, and on the second text, at the
    // same offset from its click as kOnText has from kAnchor.
    for (const Point closing : {kOnText, kElsewhere, Point{210, 190}}) {
        const std::string text = "at " + std::to_string(closing.x);
        view.DoubleClick(kOnText);
        EXPECT_THAT(view.Captions(), ElementsAre("second"));
        Type(text);
        view.Click(closing);
        EXPECT_THAT(view.Captions(), ElementsAre(text, "second"));
        // The closing click must not also start an annotation or take hold of the text under it.
        EXPECT_TRUE(Pane().IsROIIdle());
    }
}

TEST_F(ROIText, AnAbandonedEditClosesTheBoxAndKeepsTheText) {
    Start();
    Annotate("kept");
    const std::function<void()> exits[] = {
        [&] { view.Key(kKeyEnd); },
        [&] { KV_CreateROI(view, KVEROIText); },
        [&] { KV_SetSliceIndex(view, 1), KV_SetSliceIndex(view, 0); },
    };
    for (const auto& leave : exits) {
        view.DoubleClick(kOnText);
        EXPECT_TRUE(Type("lost"));
        view.Key('X');
        leave();
        EXPECT_FALSE(Type(""));
        EXPECT_THAT(view.Captions(), ElementsAre("kept"));
    }
}

TEST_F(ROIText, KeysThatReachTheViewAreTypedToo) {
    Start();
    Annotate("aü");
    view.DoubleClick(kOnText);
    // Backspace takes the whole ü off "aü". Shift gives B, Caps Lock gives C, and the two together
    // cancel out to d. Down adds nothing, Enter breaks the line, and Shift with 9 gives the
    // bracket.
    const std::pair<uint32_t, Modifiers> keys[] = {
        {kKeyBackspace, {}},
        {'B', {.shift = true}},
        {'C', {.capsLock = true}},
        {'D', {.shift = true, .capsLock = true}},
        {kKeyDown, {}},
        {kKeyEnter, {}},
        {'9', {.shift = true}},
        {kKeyMinus, {}},
    };
    for (const auto& [key, modifiers] : keys) {
        view.Hold(modifiers);
        view.Key(key);
    }
    view.Click(kElsewhere);
    EXPECT_THAT(view.Captions(), ElementsAre("aBCd\n(-"));
}

TEST_F(ROIText, ALongTextIsShownCut) {
    Start();
    // 256 characters are shown whole, but 257 are cut to 255, one fewer than the longest whole
    // text.
    for (const auto& [typed, shown] : {std::pair{256, 256}, {257, 255}}) {
        Annotate(std::string(typed, 'x'));
        EXPECT_THAT(view.Captions(), ElementsAre(std::string(shown, 'x')));
        KV_RemoveAllROI(view);
    }
}

TEST_F(ROIText, TheBoxServesOneViewAfterAnotherAndOutlivesThem) {
    Start();
    Annotate("mine");
    view.DoubleClick(kOnText);
    // The copy still names the first view after Start has put another into `view`. Its edit stays
    // open, so the second view has to take the box over.
    View first = view;

    Start();
    Annotate("yours");
    first.Click(kElsewhere);
    EXPECT_THAT(first.Captions(), ElementsAre("mine"));

    view.DoubleClick(kOnText);
    KV_RemoveAll();
    Start();
    Annotate("again");
    EXPECT_THAT(view.Captions(), ElementsAre("again"));
}

}  // namespace
