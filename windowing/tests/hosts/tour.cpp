/*
 * Plays a user's visit to a window embedded in a host, and ends the process with 1 at the first
 * failure. `StartTour` queues the steps and returns; a timer in the host's event loop then calls
 * `RunSteps`, which begins the front step or checks whether it is done. Input comes from xdotool
 * through the X server, and results are read from the screen, the edit box or the lines that the
 * window has heard.
 */
#include "tour.h"

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iostream>

#include "../recording_window.h"
#include "windowing/edit_box.h"
#include "windowing/timer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

/// For one step. Only a failure ever waits this long, however busy the machine is.
constexpr int kPatienceMs = 120'000;

struct Step {
    std::string name;
    std::function<void()> act;
    std::function<bool()> isDone;
};

// Static, as the viewer's own are: whatever is left is destroyed while the process exits.
RecordingWindow window;
// Declared after the window and so destroyed before it.
windowing::EditBox editBox;
windowing::Timer timer;
std::deque<Step> steps;

uint32_t ScreenPixel(int x, int y) {
    static Display* display = XOpenDisplay(nullptr);
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    // Fills the alpha byte, so that the value can be compared with `kGreen`.
    const uint32_t pixel = 0xFF000000 | XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

bool IsGreen(int x, int y) {
    return ScreenPixel(x, y) == RecordingWindow::kGreen;
}

std::function<void()> User(std::string input) {
    return [command = "xdotool " + input] {
        if (std::system(command.c_str()) != 0) std::_Exit(1);
    };
}

/// Whether the window has heard these, in this order, since the step began.
std::function<bool()> Heard(std::vector<std::string> wanted) {
    return [wanted] {
        auto next = window.heard.begin();
        return std::all_of(wanted.begin(), wanted.end(), [&](const std::string& line) {
            // Searches on from the last match: other lines may come between, but a line wanted
            // twice must be heard twice.
            next = std::find(next, window.heard.end(), line);
            return next != window.heard.end() && (++next, true);
        });
    };
}

void OpenEditBox() {
    editBox.SetParent(window);
    editBox.Move(10, 10, 80, 40);
    editBox.SetVisible(true);
    editBox.SetFocus();
}

void RunSteps(const std::function<void()>& quit) {
    static uint64_t deadline = 0;
    Step& step = steps.front();
    if (step.act) {
        window.heard.clear();
        deadline = windowing::TickCount() + kPatienceMs;
        const auto act = std::move(step.act);
        // An empty `act` marks the step as begun, so the next ticks check it instead of repeating
        // it.
        step.act = nullptr;
        act();
    } else if (step.isDone()) {
        steps.pop_front();
        if (!steps.empty()) return;
        // Replaces the tick that runs the steps, which would otherwise find the queue empty.
        // `quit` stays valid, because the timer calls a copy of its function.
        timer.Start(1000, [] {});  // Still running when the process exits.
        quit();
    } else if (windowing::TickCount() > deadline) {
        std::cerr << "Failed: " << step.name << ". Heard:\n";
        for (const auto& line : window.heard) std::cerr << "  " << line << '\n';
        std::_Exit(1);
    }
}

}  // namespace

void StartTour(uintptr_t parent, std::string_view ending, std::function<void()> destroyParent,
               std::function<void()> quit) {
    if (!window.Create(reinterpret_cast<HWND>(parent))) std::_Exit(1);
    QApplication::setDoubleClickInterval(kPatienceMs);  // The user may be held up between two clicks.
    // With the parent at the corner of the screen, the window covers 50 to 249 across and 40 to
    // 189 down, and the first step probes both corners. The pointer at 150, 140 is then heard as
    // 100, 100.
    window.Move(50, 40, 200, 150);
    steps = {
        {"paint", [] { window.Show(); },
         [] { return IsGreen(50, 40) && IsGreen(249, 189) && !IsGreen(49, 40) && !IsGreen(250, 190); }},
        {"move", User("mousemove 150 140"), Heard({"move 0 100 100 0"})},
        {"double click", User("click --repeat 2 --delay 1 1"),
         Heard({"down 1 100 100 1", "up 1 100 100 0", "double 1 100 100 1", "up 1 100 100 0"})},
        {"wheel", User("click 4 keydown ctrl click 5 keyup ctrl"),
         Heard({"wheel 120 100 100 0", "wheel -120 100 100 8"})},
        {"drag out", User("mousedown 3 mousemove 20 140 mouseup 3"),
         Heard({"down 2 100 100 2", "move 0 -30 100 2", "up 2 -30 100 0"})},
        {"return", User("mousemove 160 150"), Heard({"move 0 110 110 0"})},
        {"keys", User("key a Return Delete shift+1"),
         Heard({"keydown 65 0", "keyup 65 0", "keydown 13 0", "keydown 46 0", "keydown 49 1"})},
        {"open edit box", OpenEditBox, [] { return !IsGreen(100, 70); }},
        {"type", User("key h Escape i"),
         [] { return editBox.GetText() == "hi" && !Heard({"keydown 27 0"})(); }},
        {"open menu",
         [] {
             // This point is 170, 140 on the screen, so a menu that opens there covers the pixel
             // at 180, 150.
             window.ShowPopupMenu({{1007, u"Only"}}, window.ClientToScreen({120, 100}));
         },
         [] { return !IsGreen(180, 150); }},
        {"choose", User("mousemove 178 148 mousemove 185 152 click 1"), Heard({"command 1007"})},
    };
    // The pixel at 55, 45 belongs to the window itself, as the edit box starts at 60, 50. With an
    // ending other than these two, the window is left to the exit of the process.
    if (ending == "destroy_window")
        steps.push_back({"destroy", [] { window.Destroy(); }, [] { return !IsGreen(55, 45); }});
    if (ending == "destroy_parent")
        steps.push_back({"die with the parent", destroyParent, Heard({"destroy"})});
    timer.Start(5, [quit] { RunSteps(quit); });
}
