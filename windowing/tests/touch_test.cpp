#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "src/touch_tracker.h"

namespace windowing {
namespace {

std::string Describe(const MouseEvent& event) {
    static constexpr const char* kNames[] = {"down", "up", "double", "move"};
    return kNames[static_cast<int>(event.kind)] + (" x" + std::to_string(event.position.x));
}

std::string Describe(const GestureEvent& event) {
    static constexpr const char* kKinds[] = {"pan", "zoom", "rotate", "tap", "press"};
    static constexpr const char* kPhases[] = {"+", "", "-"};
    return std::string(kPhases[static_cast<int>(event.phase)]) + kKinds[static_cast<int>(event.kind)] + " x" +
           std::to_string(event.position.x) + " " + std::to_string(std::lround(event.value));
}

TEST(Touch, FingersBecomeMouseInputOrOneGesture) {
    struct Case {
        std::vector<std::vector<Point>> frames;  // 100 ms apart
        const char* expected;
    };
    const std::vector<Point> first{{100, 100}}, both{{100, 100}, {200, 100}};
    const Case cases[] = {
        {{first, {}}, "down x100, up x100, "},
        {{first, {}, first, {}}, "down x100, up x100, double x100, up x100, "},
        {{first, {}, {}, {}, {}, first, {}}, "down x100, up x100, down x100, up x100, "},
        {{first, {{150, 100}}, {}}, "down x100, move x150, up x150, "},
        {{first, both, first, {}}, "tap x150 0, "},
        {{first, first, both, first, {{130, 100}}, {}}, "+press x100 0, press x130 0, -press x130 0, "},
        {{both, {{130, 100}, {230, 100}}, {}}, "+pan x150 0, pan x180 0, -pan x180 0, "},
        {{both, {{50, 100}, {250, 100}}, {}}, "+zoom x150 100, zoom x150 200, -zoom x150 200, "},
        // The right finger goes up the screen and on past the half turn.
        {{both, {{150, 150}, {150, 50}}, {{185, 65}, {115, 135}}},
         "+rotate x150 0, rotate x150 90, rotate x150 225, "},
    };
    for (const auto& [frames, expected] : cases) {
        TouchTracker tracker;
        std::string events;
        uint64_t now = 0;
        for (const auto& fingers : frames) {
            for (const auto& event : tracker.Update(fingers, now += 100)) {
                events += std::visit([](const auto& one) { return Describe(one); }, event) + ", ";
            }
        }
        EXPECT_EQ(events, expected);
    }
}

}  // namespace
}  // namespace windowing
