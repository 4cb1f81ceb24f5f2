/// Where a cine run stands, and the arithmetic of its steps.
#pragma once

#include <cstdint>

#include "control/view_agency.h"
#include "control/view_window.h"
#include "keelbase/mv_math.h"
#include "views/view_base.h"

namespace KELOLUMAREX {

template <class Number>
struct CineTrack {
    Number min = 0;
    Number max = 0;
    Number step = 1;
    Number current = 0;
};

/// A view is idle (not `running`, `finished`), playing (`running`) or paused (`running`, `paused`).
struct CineState {
    bool running = false;
    bool timerRequested = false;  ///< the window was asked for ticks and has not been given them back
    int timerId = kCineTimerId;
    uint32_t period = kCineTimerPeriodMs;  ///< least milliseconds between two steps
    bool reverse = false;                  ///< from the end of the range to its start
    bool cycle = false;                    ///< wrap around at the ends instead of finishing
    bool finished = true;
    bool paused = false;
    CineMode mode = CineMode::Slices;

    CineTrack<int> slices;
    CineTrack<double> plane;  ///< millimetres along the frame's Z, or degrees about its X or Y
    CineTrack<int> angle{.max = 360};
    struct {
        int subView = 0;
        int location = 0;   ///< where `CineMode::PETLocation` starts
        int timeFrame = 0;  ///< where `CineMode::PETTime` starts
        int end = 0;        ///< a run covers the positions from 0 to this one, wherever it starts
        int current = 0;
    } dynamicPET;

    /// The view at the start of the run, to which a stop returns.
    struct {
        RenderType renderType = RenderType::General;
        int sliceIndex = 0;
        mv_math::Matrix frame;
        KVS_Status_CameraProperty camera{};
    } start;

    /// Writes the tracks of a single view; the integer ones take the values truncated.
    void SetRange(double begin, double end, double step, double current);
    /// Moves each track to its start, or to its end in a reverse run.
    void GoBegin();

    bool MovesPlane() const;
    bool TurnsVolume() const { return mode == CineMode::VolumeTilt || mode == CineMode::VolumeSpin; }
    bool PlaysStudy() const { return mode == CineMode::PETTime || mode == CineMode::PETLocation; }

    /// Whether a tick of that timer, now, is to step the run. The ticks that count are `period` apart.
    bool TakeTick(int tickTimerId);
    /// One step of a playing run. Past an end it wraps, or else stops there and sets `finished`.
    /// Answers the degrees by which a volume is to turn.
    int Advance();
    /// One step of a paused run: an end holds it or sends it to the other end. Answers as `Advance`.
    int Nudge(bool upwards);
    /// `TakeTick` and `Advance` for a dynamic PET study; false when the tick makes no step. A period shorter
    /// than the timer's is kept by passing over positions.
    bool AdvanceStudy(int tickTimerId);
    void NudgeStudy(bool upwards);
    /// The start's frame, shifted or turned to the plane's position.
    mv_math::Matrix CurrentFrame() const;

    /// Ask the window for ticks and give them back, each at most once in a row.
    void RequestTimer(CKeloView* window);
    void ReleaseTimer(CKeloView* window);

private:
    bool IsPlaying(int tickTimerId) const {
        return tickTimerId == timerId && running && !finished && !paused;
    }

    uint32_t lastCineTick = 0;
};

}  // namespace KELOLUMAREX
