#include <poll.h>

#include "tour.h"
#include "windowing/application.h"

#include <X11/Xlib.h>

int main(int, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    const Window parent = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 400, 300, 0, 0, 0);
    XMapWindow(display, parent);
    XSync(display, False);

    if (windowing::ProbeOpenGL().major < 3) return 1;

    bool running = true;
    const auto destroyParent = [&] {
        XDestroyWindow(display, parent);
        XSync(display, False);
    };
    StartTour(parent, argv[1], destroyParent, [&] { running = false; });
    while (running) {
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 2);
        windowing::ProcessEvents();
    }
    XCloseDisplay(display);
}
