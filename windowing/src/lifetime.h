#pragma once

class QObject;

namespace windowing {

/// False once the process has begun to exit or the host's application is gone. From then on touching a
/// widget crashes, so ours are left as they are.
bool QtIsUsable();

/// Whether widgets can be made; not so in a host whose application object is only a `QGuiApplication`.
bool HasWidgets();

/// Marks the time in which one of our objects is handling an event.
class Dispatching {
public:
    Dispatching();
    Dispatching(const Dispatching&) = delete;
    ~Dispatching();
};

/// Deletes the object as soon as that is safe: now, after the event being handled, or never.
void Dispose(QObject* object);

}  // namespace windowing
