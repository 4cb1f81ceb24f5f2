#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "panewright/status.h"

namespace KELOLUMAREX {

/// Decides, kind by kind, whether what happens in a view reaches the host's status callback.
///
/// The notifiers of a composite and its panes form a tree, so that one user action is reported once. A kind
/// gets through when this notifier has not disabled it for itself and no ancestor has disabled it for its
/// children. Nothing switches a kind back on.
class CStatusNotifier {
public:
    CStatusNotifier() = default;
    CStatusNotifier(const CStatusNotifier&) = delete;
    CStatusNotifier& operator=(const CStatusNotifier&) = delete;
    /// Leaves the tree, so parents and children may go in any order.
    ~CStatusNotifier();

    /// The child takes this notifier's callback, but not its view id.
    void AddChild(CStatusNotifier* child);
    /// The same for a child that is to report like the first: under this id, and silent for the same kinds.
    void AddChildLikeFirst(CStatusNotifier* child);
    /// The child keeps its callback, and stays silent for the kinds that its ancestors disabled.
    void RemoveChild(CStatusNotifier* child);

    /// For this notifier only.
    void SetCallBack(StatusCallback callback) { callback_ = callback; }
    StatusCallback GetCallBack() const { return callback_; }
    /// For the whole subtree. A notifier reports nothing until its id is 1 or more.
    void SetViewID(int viewId);

    /// Silences this notifier, but not its children.
    void DisableNotify(KVE_StatusNotify kind);
    /// Silences the present children and everything below them, but not this notifier.
    void DisableChildrenNotify(KVE_StatusNotify kind);
    bool IsNotifyEnabled(KVE_StatusNotify kind) const;

    /// Calls the host with the addresses of up to two payload records.
    void Notify(KVE_StatusNotify kind, const void* a = nullptr, const void* b = nullptr) const;

private:
    using Kinds = std::bitset<KVE_Status_AlignmentDelete + 1>;

    Kinds DisabledFromAbove() const;

    std::vector<CStatusNotifier*> children_;
    CStatusNotifier* parent_ = nullptr;
    Kinds disabledOwn_;
    Kinds disabledInherited_;
    StatusCallback callback_ = nullptr;
    int viewId_ = -1;
};

}  // namespace KELOLUMAREX
