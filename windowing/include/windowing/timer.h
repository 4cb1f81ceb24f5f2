#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "keelbase/api.h"

namespace windowing {

/// Milliseconds on a clock that never runs backwards. Tests replace it with `testing::FakeClock`.
KIT_API uint64_t TickCount();

/// Calls a function again and again from the event loop, until it is stopped or destroyed.
/// A tick is never early: it comes a whole period after the one before, however late that was.
class KIT_API Timer {
public:
    Timer();
    ~Timer();

    /// Starts anew when already running. `tick` may stop, restart or destroy the timer.
    void Start(int periodMs, std::function<void()> tick);
    void Stop();

    struct Schedule;

private:
    std::unique_ptr<Schedule> m_schedule;
};

}  // namespace windowing
