#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "panewright/overlay.h"

namespace KELOLUMAREX {

/// The overlay items of all views: those of the definition file, each for one view path, and those that the
/// host set, which apply to every view.
class COverlayConfig {
public:
    /// The library's one configuration.
    static COverlayConfig& GetInstance();

    /// Adds the items of a definition file; data/CommonOverlays.xml describes the format. An item replaces
    /// the one with its view path and id. A missing or malformed file adds nothing.
    void Load(const std::string& path);

    /// Every character takes a digit's place, and one that is no digit counts as 0: "0x28" is 0x28.
    static uint32_t ParseHex(std::string_view text);

    /// Appends the file's items for exactly that view path, by ascending id.
    void GetOverlays(const std::string& viewType, std::vector<KVS_OverlayText>& out) const;
    /// Appends the host's items, in the order in which their ids were first set.
    void GetCustomOverlays(std::vector<KVS_OverlayText>& out) const;

    /// Stores a host's item in place of the one with its id, and drops one of the file's items with that id.
    /// Ignores a negative id.
    void SetOverlay(const KVS_OverlayText& item);
    void RemoveOverlays(const std::string& viewType);
    void ClearCustomOverlays() { custom_.clear(); }

private:
    /// The view path and the id.
    using OverlayItemKey = std::pair<std::string, int>;

    std::map<OverlayItemKey, KVS_OverlayText> configured_;
    std::vector<KVS_OverlayText> custom_;
};

}  // namespace KELOLUMAREX
