// A small Qt host of the flat interface.
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <stdexcept>

#include "main_window.h"

namespace {

QString KindNames() {
    QStringList names;
    for (const ViewKind& kind : Offer<ViewKind>::All()) names << kind.name;
    return names.join(", ");
}

// The match is exact and case-sensitive. The reference points into the list of offers, which the
// window's actions rely on for as long as they exist.
const ViewKind& KindNamed(const QString& name) {
    for (const ViewKind& kind : Offer<ViewKind>::All()) {
        if (kind.name == name) return kind;
    }
    throw std::runtime_error(
        QString("no view is called %1; choose from %2").arg(name, KindNames()).toStdString());
}

QSize ParseSize(const QString& text) {
    // Text that is no number becomes 0, and isEmpty is true when either side is 0 or less. So
    // "800", "x600" and "800x600x2" are all rejected.
    const QSize size(text.section('x', 0, 0).toInt(), text.section('x', 1).toInt());
    if (size.isEmpty()) throw std::runtime_error("a size looks like 800x600, not " + text.toStdString());
    return size;
}

int Run(bool hasDisplay) {
    QCommandLineParser arguments;
    arguments.setApplicationDescription("Shows DICOM series, or a phantom when given no folder.");
    arguments.addHelpOption();
    arguments.addPositionalArgument("folder", "A series; views of several series take one folder each.",
                                    "[folder...]");
    arguments.addOptions({
        {"view", "One of: " + KindNames() + ".", "kind", Offer<ViewKind>::All().front().name},
        {"size", "The view's size in pixels.", "WxH", "900x700"},
        {"capture", "Write a picture of the view and exit.", "file.png"},
    });
    // Prints the help or an error for an unknown option and ends the process itself, so the code
    // below sees valid options only.
    arguments.process(*qApp);
    const ViewKind& kind = KindNamed(arguments.value("view"));
    const QSize size = ParseSize(arguments.value("size"));

    KV_Initialize();
    // Declared before the frame and the window, so it is destroyed after them: their views are
    // removed before the series they show are released.
    Study study(arguments.positionalArguments());
    if (arguments.isSet("capture")) {
        ViewFrame frame;
        // The size must be set before Open, which fits the view to the widget's current width and
        // height.
        frame.resize(size);
        frame.Open(kind, study);
        frame.SavePicture(arguments.value("capture"));
        return 0;
    }

    if (!hasDisplay) throw std::runtime_error("there is no display; --capture works without one");
    MainWindow window(study, kind, size);
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    const bool hasDisplay = !qEnvironmentVariableIsEmpty("DISPLAY");
    // Has to happen before QApplication is constructed, which is when Qt picks its platform
    // plugin. A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", hasDisplay ? "xcb" : "offscreen");
    const QApplication application(argc, argv);
    try {
        return Run(hasDisplay);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "viewer: %s\n", error.what());
        return 1;
    }
}
