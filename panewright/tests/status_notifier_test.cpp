/*
 * Checks how a status report passes through a tree of notifiers whose callback and view id are set
 * at the root. Hear leaves the id in heardId, and Report fetches it after a single Notify.
 */
#include "control/status_notifier.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace KELOLUMAREX {
namespace {

std::optional<int> heardId;

void Hear(KVE_StatusNotify, int viewId, uint64_t, uint64_t) {
    heardId = viewId;
}

/// The view id under which the host hears the notification, if it does.
std::optional<int> Report(const CStatusNotifier& notifier, KVE_StatusNotify kind = KVE_Status_WWWL) {
    notifier.Notify(kind);
    // Clearing the id keeps a report that was heard from being taken for the answer to a later,
    // silent one.
    return std::exchange(heardId, std::nullopt);
}

class StatusNotifierTest : public testing::Test {
protected:
    StatusNotifierTest() {
        root.SetCallBack(Hear);
        root.AddChild(&child);
        child.AddChild(&grandchild);
        root.SetViewID(1001);
    }

    CStatusNotifier root, child, grandchild;
};

TEST_F(StatusNotifierTest, ReportsUnderTheRootsIdOnceItHasOne) {
    EXPECT_EQ(Report(grandchild), 1001);
    root.SetViewID(0);
    EXPECT_FALSE(Report(grandchild));
}

TEST_F(StatusNotifierTest, DisablingForChildrenSilencesTheWholeSubtreeButNotTheParent) {
    root.DisableChildrenNotify(KVE_Status_WWWL);
    EXPECT_TRUE(Report(root));
    EXPECT_FALSE(Report(child));
    EXPECT_FALSE(Report(grandchild));
    // Only the named kind is silenced; others still get through.
    EXPECT_TRUE(Report(grandchild, KVE_Status_AlignmentDelete));
}

TEST_F(StatusNotifierTest, DisablingForItselfLeavesTheChildren) {
    child.DisableNotify(KVE_Status_WWWL);
    EXPECT_FALSE(Report(child));
    EXPECT_TRUE(Report(grandchild));
}

TEST_F(StatusNotifierTest, ParentsAndChildrenMayGoInAnyOrder) {
    {
        // Destroyed while linked on both sides. The grandchild then keeps what it last received:
        // it stays silent for KVE_Status_WWWL and reports under 1001, although the root has moved
        // on to 1002.
        CStatusNotifier between;
        root.AddChild(&between);
        between.AddChild(&grandchild);
        root.DisableChildrenNotify(KVE_Status_WWWL);
    }
    root.SetViewID(1002);
    EXPECT_FALSE(Report(grandchild));
    EXPECT_EQ(Report(grandchild, KVE_Status_MouseEnter), 1001);
}

}  // namespace
}  // namespace KELOLUMAREX
