/*
 * Turns successive sets of finger positions into mouse events and gestures. `Update` picks the
 * follower for one finger or for two, which moves `m_state` on and queues events; the queue is
 * then handed over and left empty. A lone finger is held back until it moves, lifts or is joined,
 * so its landing reports nothing. `Lift` settles what the state left open, be it a tap, a drag or
 * a gesture, and leaves setting the next state to its callers.
 */
#include "src/touch_tracker.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace windowing {
namespace {

using Gesture = GestureEvent::Kind;
using Phase = GestureEvent::Phase;

/// Pixels that a resting finger may wander.
constexpr double kSlop = 10;
/// Two fingers that land within this time tap together; otherwise the first one presses.
constexpr uint64_t kTogetherMs = 150;
/// A tap that lands this soon after another, and this near, is a double click.
constexpr uint64_t kDoubleTapMs = 400;
constexpr double kDoubleTapReach = 2 * kSlop;

double Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Wraps the difference into half a turn either way: from 3.1 to -3.1 is about 0.08, not -6.2.
double ShortestTurn(double from, double to) {
    return std::remainder(to - from, 2 * std::numbers::pi);
}

}  // namespace

std::vector<TouchTracker::Event> TouchTracker::Update(std::span<const Point> fingers, uint64_t nowMs) {
    if (fingers.empty()) {
        Lift();
        m_state = State::Idle;
    } else if (fingers.size() == 1) {
        FollowFinger(fingers[0], nowMs);
    } else {
        // Further fingers are ignored. The y difference is reversed because y grows downwards: a
        // second finger straight above the first gives +pi/2.
        const Point a = fingers[0], b = fingers[1];
        FollowPair({{(a.x + b.x) / 2, (a.y + b.y) / 2}, Distance(a, b), std::atan2(a.y - b.y, b.x - a.x)},
                   nowMs);
    }
    return std::exchange(m_events, {});
}

/// The button goes down only when the finger moves or lifts, since a second finger may yet follow.
void TouchTracker::FollowFinger(Point finger, uint64_t nowMs) {
    if (m_state == State::Idle) {
        m_state = State::Touching;
        m_finger = finger;
        m_firstTouchMs = nowMs;
    } else if (m_state == State::Touching && Distance(finger, m_finger) > kSlop) {
        m_state = State::Dragging;
        // `m_finger` still holds the landing place. A finger that lands at x = 100 and slides to
        // 115 gives Down at 100, then Move at 115 from the lines below.
        EmitMouse(MouseEvent::Kind::Down);
    } else if (m_state == State::Pair && !m_gesture && !m_landedTogether) {
        m_state = State::Pressing;
        m_gesture = Gesture::PressAndTap;
        m_finger = finger;
        return EmitGesture(Phase::Begin);
    } else if (m_state == State::Pair) {
        // The finger that stays down is ignored from here on, until it lifts or another joins it.
        Lift();
        m_state = State::Finished;
    }
    if (m_state == State::Dragging || m_state == State::Pressing) m_finger = finger;
    if (m_state == State::Dragging) EmitMouse(MouseEvent::Kind::Move);
    if (m_state == State::Pressing) EmitGesture(Phase::Update);
}

void TouchTracker::FollowPair(const Pair& pair, uint64_t nowMs) {
    if (m_state != State::Pair) {
        // A finger that was merely touching must not be lifted, as that would report a tap. A drag
        // gets its Up here, and a running gesture its End.
        if (m_state != State::Touching) Lift();
        m_landedTogether = m_state == State::Idle || nowMs - m_firstTouchMs <= kTogetherMs;
        m_state = State::Pair;
        m_pair = pair;
        m_turned = 0;
        return;
    }
    if (!m_gesture) {
        m_gesture = Recognise(pair);
        if (!m_gesture) return;
        EmitGesture(Phase::Begin);
    }
    // The first time, `m_pair` is still the pair as it landed, so the motion that passed the slop
    // counts too. Adding up small turns lets the total go beyond half a turn.
    m_turned += ShortestTurn(m_pair.angle, pair.angle);
    m_pair = pair;
    EmitGesture(Phase::Update);
}

/// The motion that has taken the fingers furthest from where they landed, once that is beyond the slop.
std::optional<Gesture> TouchTracker::Recognise(const Pair& pair) const {
    // The turn is taken as an arc, to compare in pixels: 0.1 radians at a distance of 200 make 20,
    // which beats a centre that moved by 12.
    const auto [travel, gesture] = std::max({
        std::pair{Distance(pair.centre, m_pair.centre), Gesture::Pan},
        std::pair{std::abs(pair.distance - m_pair.distance), Gesture::Zoom},
        std::pair{std::abs(ShortestTurn(m_pair.angle, pair.angle)) * pair.distance, Gesture::Rotate},
    });
    return travel > kSlop ? std::optional(gesture) : std::nullopt;
}

void TouchTracker::Lift() {
    if (m_state == State::Touching) Tap();
    if (m_state == State::Dragging) EmitMouse(MouseEvent::Kind::Up);
    if (m_gesture) {
        EmitGesture(Phase::End);
    } else if (m_state == State::Pair && m_landedTogether) {
        m_events.emplace_back(GestureEvent{Gesture::TwoFingerTap, Phase::Update, m_pair.centre});
    }
    m_gesture.reset();
}

void TouchTracker::Tap() {
    // Time runs from landing to landing. A double click does not serve as the next first tap, so
    // taps at 0, 300 and 600 ms on one spot give Down, DoubleClick and Down, each with its Up.
    const bool second = m_lastTap && m_firstTouchMs - m_lastTap->ms <= kDoubleTapMs &&
                        Distance(m_finger, m_lastTap->position) <= kDoubleTapReach;
    EmitMouse(second ? MouseEvent::Kind::DoubleClick : MouseEvent::Kind::Down);
    EmitMouse(MouseEvent::Kind::Up);
    m_lastTap = second ? std::nullopt : std::optional(Landing{m_finger, m_firstTouchMs});
}

void TouchTracker::EmitMouse(MouseEvent::Kind kind) {
    const MouseButton button = kind == MouseEvent::Kind::Move ? MouseButton::None : MouseButton::Left;
    m_events.emplace_back(
        MouseEvent{kind, button, m_finger, kind == MouseEvent::Kind::Up ? 0u : kLeftButtonFlag});
}

void TouchTracker::EmitGesture(Phase phase) {
    double value = 0;
    // The distance itself and not a ratio, kept from being 0 when both fingers report one point.
    if (m_gesture == Gesture::Zoom) value = std::max(m_pair.distance, 1.0);
    if (m_gesture == Gesture::Rotate) value = m_turned * 180 / std::numbers::pi;
    m_events.emplace_back(
        GestureEvent{*m_gesture, phase, m_state == State::Pressing ? m_finger : m_pair.centre, value});
}

}  // namespace windowing
