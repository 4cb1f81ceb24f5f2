#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "keelbase/api.h"

namespace KELOLUMAREX {

enum HYBIRDDATA_TYPE : int32_t {
    HYBIRDDATA_INT = 1,
    HYBIRDDATA_UINT64 = 2,  ///< Also the address of a record or table.
    HYBIRDDATA_DOUBLE = 3,
};

/// The arguments of a view message or render command: a typed first-in first-out buffer.
///
/// A pop that finds no item, or one of another type, gives nothing and consumes nothing.
class KIT_API CHybirdData {
public:
    CHybirdData() = default;

    /// A buffer holding `items`, rewound.
    template <class... Items>
    static CHybirdData Of(Items... items) {
        CHybirdData data;
        (data.Push(items), ...);
        data.Reset();
        return data;
    }

    /// Booleans and enumerations go in as ints, floats as doubles.
    void Push(int value) { Write(value); }
    void Push(double value) { Write(value); }
    void Push(uint64_t value) { Write(value); }
    void Push(const void* address) { Write(uint64_t{reinterpret_cast<uintptr_t>(address)}); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Push(Enum value) { Push(static_cast<int>(value)); }

    /// Rewinds reading and writing without erasing: the items can be popped again, until the next push
    /// starts the buffer afresh.
    void Reset() { m_read = m_written = 0; }

    /// The address of the next item (an int, a uint64_t or a double), valid until the next push; or null.
    const void* Pop(HYBIRDDATA_TYPE type);

    std::optional<int> PopInt() { return PopAs<int>(HYBIRDDATA_INT); }
    std::optional<double> PopDouble() { return PopAs<double>(HYBIRDDATA_DOUBLE); }
    std::optional<uint64_t> PopUInt64() { return PopAs<uint64_t>(HYBIRDDATA_UINT64); }

    /// The record whose address was pushed, or null.
    template <class Record>
    Record* PopPointer() {
        return reinterpret_cast<Record*>(PopUInt64().value_or(0));
    }

private:
    using Item = std::variant<int, uint64_t, double>;

    void Write(Item item);

    template <class T>
    std::optional<T> PopAs(HYBIRDDATA_TYPE type) {
        const void* item = Pop(type);
        return item ? std::optional(*static_cast<const T*>(item)) : std::nullopt;
    }

    std::vector<Item> m_items;
    std::size_t m_read = 0;
    std::size_t m_written = 0;
};

}  // namespace KELOLUMAREX
