/// Timing for benchmarks that compare two things in one run.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

template <class Action>
double Milliseconds(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Times the kit and its peer by turns, so that a busy machine slows both alike; "ratio" is of their medians.
/// Each is given the number of the frame, and neither is charged for `between`.
void Compare(benchmark::State& state, auto&& kitFrame, auto&& peerFrame,
             const std::function<void()>& between = {}) {
    std::vector<double> kit, peer;
    for (auto _ : state) {
        if (between) between();
        const int frame = static_cast<int>(kit.size()) + 1;
        kit.push_back(Milliseconds([&] { kitFrame(frame); }));
        peer.push_back(Milliseconds([&] { peerFrame(frame); }));
    }
    state.counters["kit_ms"] = Median(kit);
    state.counters["peer_ms"] = Median(peer);
    state.counters["ratio"] = Median(kit) / Median(peer);
}
