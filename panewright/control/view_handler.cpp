/*
 * Tests membership by shifting the kind's bit down to bit 0.
 */
#include "control/view_handler.h"

namespace KELOLUMAREX {

bool ViewKinds::Contains(ENUM_VIEW_KIND kind) const {
    return (m_bits >> kind & 1u) != 0;
}

}  // namespace KELOLUMAREX
