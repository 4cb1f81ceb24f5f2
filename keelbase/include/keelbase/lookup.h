/// Small mappings written as constant tables of pairs. Header-only.
#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>

namespace KELOLUMAREX {

/// The value of the first entry with that key; nothing when there is none.
template <class Key, class Value, std::size_t N>
constexpr std::optional<Value> Lookup(const std::pair<Key, Value> (&table)[N],
                                      std::type_identity_t<Key> key) {
    for (const auto& entry : table) {
        if (entry.first == key) return entry.second;
    }
    return std::nullopt;
}

}  // namespace KELOLUMAREX
