/*
 * Repeating timers on top of QTimer, with a clock that tests can replace. A started timer owns a
 * schedule, which stays listed in `Running` for as long as it lives. While `fakeNow` is set the
 * real alarms still ring but do nothing, and `Advance` fires the schedules by their `due` times
 * instead.
 */
#include "windowing/timer.h"

#include <QTimer>
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "src/lifetime.h"
#include "windowing/application.h"
#include "windowing/testing.h"

namespace windowing {
namespace {

std::optional<uint64_t> fakeNow;

std::vector<Timer::Schedule*>& Running() {
    static auto& running = *new std::vector<Timer::Schedule*>;  // Timers die in others' static destructors.
    return running;
}

}  // namespace

struct Timer::Schedule {
    Schedule(int periodMs, std::function<void()> function) : period(periodMs), tick(std::move(function)) {
        alarm->setTimerType(Qt::PreciseTimer);
        QObject::connect(alarm, &QTimer::timeout, [this] {
            if (!fakeNow) Fire();
        });
        Running().push_back(this);
        Arm();
    }

    ~Schedule() {
        std::erase(Running(), this);
        if (QtIsUsable()) alarm->disconnect();
        Dispose(alarm);
    }

    /// Counts from now and not on a fixed grid, where the tick after a late one would come too soon.
    void Arm() {
        // With a period of 100, a tick due at 500 that comes at 530 is followed by one at 630, not
        // 600.
        due = TickCount() + period;
        alarm->start(period);
    }

    void Fire() {
        const Dispatching dispatching;
        Arm();
        const auto call = tick;  // The call may destroy this schedule.
        call();
    }

    int period;
    std::function<void()> tick;
    uint64_t due = 0;
    QTimer* alarm = new QTimer;
};

uint64_t TickCount() {
    using namespace std::chrono;
    return fakeNow ? *fakeNow : duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Timer::Timer() = default;
Timer::~Timer() = default;

void Timer::Start(int periodMs, std::function<void()> tick) {
    EnsureApplication();
    // At least 1 ms: with a period of 0, `Advance` would find the same tick due forever.
    if (QtIsUsable()) m_schedule = std::make_unique<Schedule>(std::max(periodMs, 1), std::move(tick));
}

void Timer::Stop() {
    m_schedule.reset();
}

testing::FakeClock::FakeClock() {
    fakeNow = TickCount();
}

testing::FakeClock::~FakeClock() {
    fakeNow.reset();
}

// From 1000, `Advance(100)` fires periods of 30 and 50 begun at 1000 at 1030, 1050, 1060, 1090 and
// 1100, so a tick due exactly at the end counts. The search starts afresh after each tick, which
// may have started or stopped timers.
void testing::FakeClock::Advance(int milliseconds) {
    const uint64_t end = *fakeNow + milliseconds;
    for (;;) {
        ProcessEvents();
        const auto next = std::min_element(Running().begin(), Running().end(),
                                           [](const auto* a, const auto* b) { return a->due < b->due; });
        if (next == Running().end() || (*next)->due > end) break;
        // A schedule that was overdue when the clock froze must not turn time back.
        fakeNow = std::max(*fakeNow, (*next)->due);
        (*next)->Fire();
    }
    fakeNow = end;
}

}  // namespace windowing
