/*
 * Hosts the tour in a plain Qt widget of the same process.
 */
#include <QApplication>
#include <QWidget>

#include "tour.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Losing the parent must not end the event loop before the tour does.
    QApplication::setQuitOnLastWindowClosed(false);
    auto* parent = new QWidget;  // Left to itself unless the tour destroys it.
    parent->setGeometry(0, 0, 400, 300);
    parent->show();
    parent->activateWindow();

    StartTour(
        parent->winId(), argv[1], [parent] { delete parent; }, [] { QApplication::exit(); });
    return QApplication::exec();
}
