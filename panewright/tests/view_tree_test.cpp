/*
 * Builds a tree of three views and checks what passes between its levels: names joined into a
 * path, offsets added up, events and messages climbing to the root. The nodes write to one shared
 * list in the order they are reached, and Reached empties it so that each check sees only its own
 * step.
 */
#include <gmock/gmock.h>

#include "control/view_message.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

using ::testing::ElementsAre;

/// A view that notes in a shared list what reaches it.
class Node : public CKeloViewObject {
public:
    Node(const char* name, InteractorStyleType type, Node* parent, std::vector<std::string>& reached)
        : CKeloViewObject(nullptr), reached_(reached) {
        SetViewName(name);
        SetViewType(type);
        SetParentView(parent);
    }

    // Only direct children count: the root does not contain the pane, which is two levels down.
    bool ContainsSubView(const CKeloViewBase* view) const override { return view->GetParentView() == this; }
    void OnInteractorEvent(EventId, const InteractorEvent&) override { reached_.push_back(GetViewName()); }
    void SendViewMessage(ViewMessage& message) override {
        // Noted before the base class passes the message on, so the list reads from the bottom up
        // and shows the source as this level sees it.
        reached_.push_back(message.source->GetViewName() + ">" + GetViewName());
        CKeloViewObject::SendViewMessage(message);
    }

private:
    std::vector<std::string>& reached_;
};

class ViewTree : public ::testing::Test {
protected:
    std::vector<std::string> Reached() { return std::exchange(reached, {}); }

    // Declared before the nodes, which hold a reference to it, so it also outlives them.
    std::vector<std::string> reached;
    Node root{"CPR", InteractorStyleType::CPR, nullptr, reached};
    Node middle{"MPR", InteractorStyleType::OrthoMPR, &root, reached};
    Node pane{"Reslice", InteractorStyleType::None, &middle, reached};
};

TEST_F(ViewTree, APaneKnowsItsPathItsRootAndItsPlaceInTheWindow) {
    EXPECT_EQ(pane.GetViewPath(), "CPR.MPR.Reslice");
    EXPECT_EQ(pane.GetTopViewType(), InteractorStyleType::CPR);
    // The pane gets None although its parent is an OrthoMPR view, while the middle view does get
    // its parent's CPR.
    EXPECT_EQ(pane.GetParentViewType(), InteractorStyleType::None);
    EXPECT_EQ(middle.GetParentViewType(), InteractorStyleType::CPR);
    EXPECT_EQ(root.GetTopViewType(), InteractorStyleType::None);

    root.SetViewRect(1, 2, 400, 400);
    middle.SetViewRect(10, 20, 300, 300);
    pane.SetViewRect(100, 200, 50, 60);
    // Offsets add up over the levels, 1 + 10 + 100 = 111 and 2 + 20 + 200 = 222. The result holds
    // right and bottom edges, 111 + 50 and 222 + 60, where SetViewRect took a size.
    EXPECT_EQ(pane.GetRectInWindow(), (windowing::Rect{111, 222, 161, 282}));
}

TEST_F(ViewTree, AnEventReachesEachAncestorOnceOrElseTheViewItself) {
    pane.DispatchEvent(EventId::Enter, {});
    // The pane itself is left out because it has ancestors; the root has none and gets its own
    // event.
    EXPECT_THAT(Reached(), ElementsAre("MPR", "CPR"));
    root.DispatchEvent(EventId::Enter, {});
    EXPECT_THAT(Reached(), ElementsAre("CPR"));
}

TEST_F(ViewTree, AMessageClimbsAsEachLevelsOwnUnlessSuspendedOrFromAStranger) {
    SendMessageFrom(pane, VM_NextSlice);
    // Each level passes the message on in its own name, so the root sees MPR as the source and not
    // the pane.
    EXPECT_THAT(Reached(), ElementsAre("Reslice>Reslice", "Reslice>MPR", "MPR>CPR"));
    {
        const MessageSuspension suspension(pane);
        SendMessageFrom(pane, VM_NextSlice);
        // The suspended view still receives the message but does not hand it up.
        EXPECT_THAT(Reached(), ElementsAre("Reslice>Reslice"));
    }
    Node stranger{"Other", InteractorStyleType::None, nullptr, reached};
    ViewMessage message{VM_NextSlice, &stranger};
    middle.SendViewMessage(message);
    // The stranger is no child of the middle view, so the message stops there and never reaches
    // the root.
    EXPECT_THAT(Reached(), ElementsAre("Other>MPR"));
}

}  // namespace
}  // namespace KELOLUMAREX
