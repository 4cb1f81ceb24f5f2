/*
 * Links notifiers into a tree of plain pointers and filters each report by kind before it calls
 * the host. Kinds disabled for children are stored on the direct children, and deeper levels find
 * them by walking up through their parents.
 */
#include "control/status_notifier.h"

namespace KELOLUMAREX {

CStatusNotifier::~CStatusNotifier() {
    if (parent_) parent_->RemoveChild(this);
    while (!children_.empty()) RemoveChild(children_.back());
}

void CStatusNotifier::AddChild(CStatusNotifier* child) {
    if (child->parent_) child->parent_->RemoveChild(child);
    child->parent_ = this;
    child->callback_ = callback_;
    children_.push_back(child);
}

void CStatusNotifier::AddChildLikeFirst(CStatusNotifier* child) {
    // Adding comes first, so `front` exists even when the list was empty; the child then copies
    // its own set.
    AddChild(child);
    child->SetViewID(viewId_);
    child->disabledInherited_ = children_.front()->disabledInherited_;
}

void CStatusNotifier::RemoveChild(CStatusNotifier* child) {
    if (std::erase(children_, child) == 0) return;
    // This must precede clearing the parent, because the walk upwards needs it. The result folds
    // the ancestors' kinds into the child's own set, which it also carries to a new parent.
    child->disabledInherited_ = child->DisabledFromAbove();
    child->parent_ = nullptr;
}

void CStatusNotifier::SetViewID(int viewId) {
    viewId_ = viewId;
    for (CStatusNotifier* child : children_) child->SetViewID(viewId);
}

void CStatusNotifier::DisableNotify(KVE_StatusNotify kind) {
    disabledOwn_.set(kind);
}

void CStatusNotifier::DisableChildrenNotify(KVE_StatusNotify kind) {
    for (CStatusNotifier* child : children_) child->disabledInherited_.set(kind);
}

bool CStatusNotifier::IsNotifyEnabled(KVE_StatusNotify kind) const {
    return !(disabledOwn_ | DisabledFromAbove()).test(kind);
}

void CStatusNotifier::Notify(KVE_StatusNotify kind, const void* a, const void* b) const {
    if (!callback_ || viewId_ < 1 || !IsNotifyEnabled(kind)) return;
    callback_(kind, viewId_, reinterpret_cast<uint64_t>(a), reinterpret_cast<uint64_t>(b));
}

CStatusNotifier::Kinds CStatusNotifier::DisabledFromAbove() const {
    return parent_ ? disabledInherited_ | parent_->DisabledFromAbove() : disabledInherited_;
}

}  // namespace KELOLUMAREX
