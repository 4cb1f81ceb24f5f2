#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "windowing/input.h"

namespace windowing {

/// Turns finger positions into input: one finger is the left mouse button, two make a gesture.
class TouchTracker {
public:
    using Event = std::variant<MouseEvent, GestureEvent>;

    /// What follows from these fingers being down now, each keeping its place in the list.
    std::vector<Event> Update(std::span<const Point> fingers, uint64_t nowMs);

private:
    struct Pair {
        Point centre;
        double distance = 0;
        double angle = 0;  ///< Radians, counter-clockwise as seen.
    };
    struct Landing {
        Point position;
        uint64_t ms = 0;
    };
    /// `Pressing`: a second finger has tapped, and the first now drags the gesture.
    enum class State { Idle, Touching, Dragging, Pair, Pressing, Finished };

    void FollowFinger(Point finger, uint64_t nowMs);
    void FollowPair(const Pair& pair, uint64_t nowMs);
    std::optional<GestureEvent::Kind> Recognise(const Pair& pair) const;
    void Lift();
    void Tap();
    void EmitMouse(MouseEvent::Kind kind);
    void EmitGesture(GestureEvent::Phase phase);

    State m_state = State::Idle;
    Point m_finger;
    uint64_t m_firstTouchMs = 0;
    std::optional<Landing> m_lastTap;
    bool m_landedTogether = false;
    Pair m_pair;
    double m_turned = 0;  ///< Radians since the gesture began.
    std::optional<GestureEvent::Kind> m_gesture;
    std::vector<Event> m_events;
};

}  // namespace windowing
