/*
 * Creates and finds a pane's primitives; one counter serves all kinds, and ids already taken
 * within the wanted kind are skipped.
 */
#include "drawing/primitives.h"

namespace glasspane {

Primitive* Primitives::Create(Kind kind, int32_t& id) {
    if (id == kChoosePrimitiveId) {
        do id = m_nextId++;
        while (Shelf(kind).contains(id));
    }
    return id >= 0 ? &Shelf(kind)[id] : nullptr;
}

Primitive* Primitives::Find(Kind kind, int32_t id) {
    const auto found = Shelf(kind).find(id);
    return found == Shelf(kind).end() ? nullptr : &found->second;
}

}  // namespace glasspane
