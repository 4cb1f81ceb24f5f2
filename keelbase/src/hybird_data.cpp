/*
 * Stores typed items in a row and hands them back in the order written, with separate write and
 * read positions.
 */
#include "keelbase/hybird_data.h"

namespace KELOLUMAREX {

void CHybirdData::Write(Item item) {
    m_items.resize(m_written++);
    m_items.push_back(item);
}

const void* CHybirdData::Pop(HYBIRDDATA_TYPE type) {
    if (m_read >= m_items.size()) return nullptr;
    const void* value = nullptr;
    switch (type) {
    case HYBIRDDATA_INT: value = std::get_if<int>(&m_items[m_read]); break;
    case HYBIRDDATA_UINT64: value = std::get_if<uint64_t>(&m_items[m_read]); break;
    case HYBIRDDATA_DOUBLE: value = std::get_if<double>(&m_items[m_read]); break;
    }
    // A wrong type gives null and keeps the position, so the same item can be asked for again.
    if (value) ++m_read;
    return value;
}

}  // namespace KELOLUMAREX
