/*
 * Loads a cursor for each table row at construction, then remembers the last accepted code and
 * sets its cursor on the caller's window. A request must pass a priority gate and differ from the
 * current code; a change also raises a flag. The host hears of it only in `NotifyCursorCallBack`,
 * so several changes between two calls reach it as one report of the latest code.
 */
#include "control/cursor_manager.h"

#include <string>
#include <utility>

#include "keelbase/config_mgr.h"
#include "windowing/application.h"
#include "windowing/window.h"

namespace KELOLUMAREX {
namespace {

struct CursorFile {
    KVE_CURSOR code;
    const char* name;
    const char* hotSpotKey;  ///< The start of its two keys in the settings.
};

constexpr CursorFile kCursorFiles[] = {
    {KVECursorMove, "move.cur", "ARROWICON"},  {KVECursorSlice, "slice.cur", "ARROWICON"},
    {KVECursorWWWL, "wwwl.cur", "ARROWICON"},  {KVECursorRotate, "rotate.cur", "ARROWICON"},
    {KVECursorZoom, "zoom.cur", "ARROWICON"},  {KVECursorSeed, "seed.cur", "SEEDICON"},
    {KVECursorCross, "cross.cur", "SEEDICON"}, {KVECursorVolumeRotate, "VRrotate.cur", "VRICON"},
};

windowing::Cursor LoadCursor(const CursorFile& file, CConfigMgr& config) {
    const std::filesystem::path path = std::filesystem::path("Coursor") / file.name;
    windowing::Cursor cursor = windowing::LoadCursorFile(path);
    if (cursor.IsArrow()) cursor = windowing::LoadCursorFile(windowing::LibraryFolder() / path);

    const std::string key = file.hotSpotKey;
    cursor.hotSpot = {config.Read("General", (key + "XOffset").c_str(), 0),
                      config.Read("General", (key + "YOffset").c_str(), 0)};
    return cursor;
}

}  // namespace

CCursorManager::CCursorManager() {
    CConfigMgr config;
    for (const CursorFile& file : kCursorFiles) cursors_[file.code] = LoadCursor(file, config);
}

void CCursorManager::SetCursorByAction(int priority, KVE_CURSOR action, windowing::Window* window) {
    // A first request with priority 0 passes the initial -1; a second one with 0 is refused, as
    // the threshold is then 1.
    if (priority < threshold_) return;
    threshold_ = 1;
    if (action == action_) return;

    action_ = action;
    changed_ = true;
    if (window) window->SetCursor(cursors_[action]);
}

void CCursorManager::NotifyCursorCallBack() {
    // The callback is tested first, so without one the flag stays raised for a callback set later.
    if (callback_ && std::exchange(changed_, false)) callback_(action_);
}

}  // namespace KELOLUMAREX
