#include "windowing/application.h"

#include <dlfcn.h>

#include <QApplication>
#include <QOpenGLContext>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "src/lifetime.h"
#include "src/surface.h"
#include "src/x11.h"

namespace windowing {
namespace {

bool exiting = false;
int dispatchDepth = 0;

/// Thread-local objects, Qt's among them, die before any static one, so this is the first sign of the exit.
struct ExitWatch {
    ~ExitWatch() { exiting = true; }
};

void WatchForExit() {
    thread_local const ExitWatch onThisThread;
    static const ExitWatch fromAnotherThread;
}

/// Qt's remarks about the machine do not belong on the terminal of a host that knows nothing of Qt.
void PrintOnlyFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

/// Takes a variable out of the environment for as long as it lives.
class HiddenVariable {
public:
    explicit HiddenVariable(const char* name) : m_name(name), m_value(qgetenv(name)) { qunsetenv(name); }
    ~HiddenVariable() {
        if (!m_value.isNull()) qputenv(m_name, m_value);
    }

private:
    const char* m_name;
    QByteArray m_value;
};

void StartApplication() {
    // Qt aborts the process when it cannot reach a display, so that is found out first.
    static char name[] = "lumarex", option[] = "-platform", xcb[] = "xcb", offscreen[] = "offscreen";
    static char* arguments[] = {name, option, x11::DisplayIsReachable() ? xcb : offscreen, nullptr};
    static int count = 3;

    // A host without Qt counts in the display's own pixels, and runs its own session and event loop.
    const HiddenVariable scale("QT_SCALE_FACTOR"), screenScales("QT_SCREEN_SCALE_FACTORS");
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication::setAttribute(Qt::AA_DisableSessionManager);
    qInstallMessageHandler(PrintOnlyFatal);
    const std::string hostLocale = std::setlocale(LC_ALL, nullptr);
    new QApplication(count, arguments);
    QApplication::setQuitOnLastWindowClosed(false);
    std::setlocale(LC_ALL, hostLocale.c_str());
}

class HostWindow : public QWidget {};

std::vector<QPointer<Surface>> ChildSurfaces(const QWidget& widget) {
    std::vector<QPointer<Surface>> children;
    for (Surface* surface : Surface::All()) {
        if (surface->parentWidget() == &widget) children.emplace_back(surface);
    }
    return children;
}

}  // namespace

bool QtIsUsable() {
    return !exiting && QCoreApplication::instance();
}

bool HasWidgets() {
    EnsureApplication();
    return QtIsUsable() && qobject_cast<QApplication*>(QCoreApplication::instance());
}

Dispatching::Dispatching() {
    ++dispatchDepth;
}

Dispatching::~Dispatching() {
    --dispatchDepth;
}

void Dispose(QObject* object) {
    static auto& leftAtExit = *new std::vector<QObject*>;  // Kept in sight of a host's leak checker.
    if (!object) return;
    if (!QtIsUsable()) {
        leftAtExit.push_back(object);
    } else if (dispatchDepth > 0) {
        object->deleteLater();
    } else {
        delete object;
    }
}

void EnsureApplication() {
    if (exiting) return;
    WatchForExit();
    if (!QCoreApplication::instance()) StartApplication();
}

void ProcessEvents() {
    if (!QtIsUsable()) return;
    QCoreApplication::processEvents();
    if (dispatchDepth == 0) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

HWND CreateHostWindow(Size size) {
    if (size.width < 1 || size.height < 1 || !HasWidgets()) return nullptr;
    auto* window = new HostWindow;
    window->setPalette(QPalette(Qt::black));
    window->resize(std::min(size.width, kMaxWindowExtent), std::min(size.height, kMaxWindowExtent));
    window->show();
    return reinterpret_cast<HWND>(window->winId());
}

void DestroyHostWindow(HWND window) {
    if (!window || !QtIsUsable() || !HasWidgets()) return;
    auto* widget = dynamic_cast<HostWindow*>(QWidget::find(reinterpret_cast<WId>(window)));
    if (!widget) return;
    // During an event the widget goes later, but the host expects its windows to end now.
    for (const QPointer<Surface>& child : ChildSurfaces(*widget)) {
        if (child && child->Owner()) child->Close();
    }
    Dispose(widget);
}

OpenGLVersion ProbeOpenGL() {
    static constexpr OpenGLVersion kWanted[] = {{4, 5}, {4, 4}, {4, 3}, {4, 2},
                                                {4, 1}, {4, 0}, {3, 3}, {3, 2}};
    if (!HasWidgets() || QGuiApplication::platformName() == "offscreen") return {};
    for (const auto [major, minor] : kWanted) {
        QSurfaceFormat format;
        format.setVersion(major, minor);
        format.setProfile(QSurfaceFormat::CoreProfile);
        QOpenGLContext context;
        context.setFormat(format);
        if (context.create() && context.format().version() >= format.version()) {
            return {context.format().majorVersion(), context.format().minorVersion()};
        }
    }
    return {};
}

namespace {

std::filesystem::path FolderOf(const char* file) {
    std::error_code ignored;
    return std::filesystem::canonical(file, ignored).parent_path();
}

/// Found while the library loads: the loader's path may be relative to a current folder that later changes.
const std::filesystem::path libraryFolder = [] {
    Dl_info library{};
    return dladdr(&exiting, &library) ? FolderOf(library.dli_fname) : std::filesystem::path();
}();

}  // namespace

std::filesystem::path LibraryFolder() {
    return libraryFolder;
}

std::filesystem::path ExecutableFolder() {
    return FolderOf("/proc/self/exe");
}

}  // namespace windowing
