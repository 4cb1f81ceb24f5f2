/*
 * Moves a cine run one position at a time, on timer ticks or by hand. For slices, planes and
 * volumes a caller first asks TakeTick whether the tick counts and then calls Advance, which
 * checks neither clock nor pause itself; AdvanceStudy does both for a dynamic PET study. The mode
 * picks the track that moves. A step past an end may set finished, after which ticks no longer
 * count; nudges leave that flag alone.
 */
#include "interaction/cine_state.h"

#include <algorithm>
#include <utility>

#include "keelbase/clamp.h"
#include "windowing/timer.h"

namespace KELOLUMAREX {
namespace {

constexpr int kTicksPerSecond = 1000 / kCineTimerPeriodMs;

// Positions are worked out in doubles, which hold any sum of two of the host's ints exactly.
template <class Number>
double Stepped(const CineTrack<Number>& track, bool upwards) {
    const double step = track.step;
    return track.current + (upwards ? step : -step);
}

template <class Number>
bool IsOutside(const CineTrack<Number>& track, double position) {
    return position < track.min || position > track.max;
}

/// Both ends are positions of their own, so the range has max - min + 1 of them.
int Wrapped(const CineTrack<int>& track, double position) {
    // From 0 to 9 there are 10 positions: 10 becomes 10 - 10 * 1 = 0, and -1 becomes -1 + 10 = 9.
    // The lower bound of 1 keeps the division defined when max lies below min.
    const double count = std::max(1.0, double{1} + track.max - track.min);
    return ClampedCast(position - count * std::floor((position - track.min) / count));
}

/// The two ends are one position, as 0 and 360 degrees are.
double Wrapped(const CineTrack<double>& track, double position) {
    const double length = track.max - track.min;
    // Expects a position outside the range: from 0 to 360, 365 becomes 5 and -5 becomes 355.
    return position < track.min ? position + length : position - length;
}

/// Answers false when the step passed an end and the track does not cycle.
template <class Number>
bool AdvanceTrack(CineTrack<Number>& track, bool upwards, bool cycle) {
    const double position = Stepped(track, upwards);
    // Landing on an end does not pass it: from 0 to 9 in ones, the run reaches 9 and finishes only
    // on the next step, held at 9.
    const bool passesEnd = IsOutside(track, position);
    if (!passesEnd) {
        track.current = static_cast<Number>(position);
    } else if (cycle) {
        track.current = Wrapped(track, position);
    } else {
        track.current = position < track.min ? track.min : track.max;
    }
    return cycle || !passesEnd;
}

template <class Number>
void NudgeTrack(CineTrack<Number>& track, bool upwards, bool cycle) {
    const double position = Stepped(track, upwards);
    if (IsOutside(track, position)) {
        // Without cycling the near end holds the track; with it the track goes exactly to the far
        // end. From 0 to 10, 9 + 3 gives 0, where Wrapped would give 1.
        track.current = (position < track.min) != cycle ? track.min : track.max;
    } else {
        track.current = static_cast<Number>(position);
    }
}

int SignedStep(const CineTrack<int>& track, bool upwards) {
    return ClampedCast(Stepped(track, upwards) - track.current);
}

}  // namespace

void CineState::SetRange(double begin, double end, double step, double current) {
    plane = {begin, end, step, current};
    slices = angle = {ClampedCast(begin), ClampedCast(end), ClampedCast(step), ClampedCast(current)};
}

void CineState::GoBegin() {
    const auto rewind = [this](auto& track) { track.current = reverse ? track.max : track.min; };
    rewind(slices);
    rewind(plane);
    rewind(angle);
    const int petStart = mode == CineMode::PETTime ? dynamicPET.timeFrame : dynamicPET.location;
    dynamicPET.current = reverse ? dynamicPET.end : petStart;
}

bool CineState::MovesPlane() const {
    return mode == CineMode::PlaneShift || mode == CineMode::PlaneRotateX || mode == CineMode::PlaneRotateY;
}

bool CineState::TakeTick(int tickTimerId) {
    const auto now = static_cast<uint32_t>(windowing::TickCount());
    // Unsigned subtraction stays right when the 32-bit count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    if (now - lastCineTick < period) return false;
    lastCineTick = now;
    return IsPlaying(tickTimerId);
}

int CineState::Advance() {
    if (mode == CineMode::Slices) finished = !AdvanceTrack(slices, !reverse, cycle);
    if (MovesPlane()) finished = !AdvanceTrack(plane, !reverse, cycle);
    if (!TurnsVolume()) return 0;

    const double before = angle.current;
    finished = !AdvanceTrack(angle, !reverse, cycle);
    // A finishing run turns only by what was left: 3 at 357 with step 7 and max 360. Otherwise the
    // step itself is answered, because after a wrap the positions differ by a jump backwards.
    return finished ? ClampedCast(angle.current - before) : SignedStep(angle, !reverse);
}

int CineState::Nudge(bool upwards) {
    if (mode == CineMode::Slices) NudgeTrack(slices, upwards, cycle);
    if (MovesPlane()) NudgeTrack(plane, upwards, cycle);
    if (TurnsVolume()) NudgeTrack(angle, upwards, cycle);
    return SignedStep(angle, upwards);
}

bool CineState::AdvanceStudy(int tickTimerId) {
    const bool takesEveryTick = period <= kCineTimerPeriodMs;
    if (!(takesEveryTick ? IsPlaying(tickTimerId) : TakeTick(tickTimerId)) || !PlaysStudy()) return false;
    // If the timer ticked every 40 ms, a period of 10 ms would want 100 steps a second from 25
    // ticks, so 4 positions a tick. The period must not be 0, as it divides 1000.
    const int step = takesEveryTick ? static_cast<int>(1000 / period) / kTicksPerSecond : 1;
    CineTrack<int> track{0, dynamicPET.end, step, dynamicPET.current};
    finished = !AdvanceTrack(track, !reverse, cycle);
    dynamicPET.current = track.current;
    return true;
}

void CineState::NudgeStudy(bool upwards) {
    CineTrack<int> track{0, dynamicPET.end, 1, dynamicPET.current};
    NudgeTrack(track, upwards, cycle);
    dynamicPET.current = track.current;
}

mv_math::Matrix CineState::CurrentFrame() const {
    // Each frame is worked out from the start's, not the last one, so rounding errors do not add
    // up.
    if (mode == CineMode::PlaneRotateX) return start.frame.RotateX(Radians(plane.current));
    if (mode == CineMode::PlaneRotateY) return start.frame.RotateY(Radians(plane.current));
    mv_math::Matrix frame = start.frame;
    frame.SetCol(3, start.frame.TransformPoint({0, 0, plane.current}));
    return frame;
}

void CineState::RequestTimer(CKeloView* window) {
    if (!std::exchange(timerRequested, true) && window) window->PostCineTimerStart();
}

void CineState::ReleaseTimer(CKeloView* window) {
    if (std::exchange(timerRequested, false) && window) window->PostCineTimerStop();
}

}  // namespace KELOLUMAREX
