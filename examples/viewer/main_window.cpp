/*
 * Hosts one library view in a Qt widget and builds the window around it. Opening a kind replaces
 * the view, then fills a single menu with that kind's tools and the tool menus that name it; the
 * tool bar and the menu bar show the same actions. The view's callbacks reach the window through
 * three file-level variables, which the constructor and MainWindow::Open set.
 */
#include "main_window.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <stdexcept>

#include "lumarex/host.h"

namespace {

// The viewer's callbacks are plain functions.
QPointer<QStatusBar> statusLine;
/// The example's tools and menus, for a view that offers no items of its own.
QPointer<QMenu> toolMenu;
/// Whose menu the callback gets: the example shows one view at a time.
int shownView = -1;

void OnStatus(KVE_StatusNotify kind, int /*view*/, uint64_t a, uint64_t /*b*/) {
    // Empty when a picture is captured without a window, and again once the window is gone.
    if (!statusLine) return;
    if (kind == KVE_Status_WWWL) {
        // The number carries a pointer whose type depends on the kind, so the kind must be tested
        // before the cast.
        const auto& window = *reinterpret_cast<const KVS_Status_WWWL*>(a);
        statusLine->showMessage(
            QString("Window %1, level %2").arg(window.windowWidth).arg(window.windowLevel));
    } else if (kind == KVE_Status_AlignmentSphere) {
        const auto& [x, y, z] = reinterpret_cast<const KVS_Status_AlignmentSphere*>(a)->center;
        statusLine->showMessage(QString::asprintf("Source at %.1f, %.1f, %.1f mm", x, y, z));
    }
}

/// The view's own items, each handed back to the view when it is chosen.
void AddViewItems(QMenu& menu, const std::vector<KVS_Menu>& items) {
    for (const KVS_Menu& item : items) {
        const QString text = QString::fromUtf16(item.text);
        if (item.separator) {
            menu.addSeparator();
        } else if (item.hasSubMenu) {
            AddViewItems(*menu.addMenu(text), item.children);
        } else {
            // The view and the command id are copied, because the action runs after the callback
            // has returned and its items may be gone.
            menu.addAction(text, [view = shownView, id = item.id] { KH_PostViewCommand(view, id); });
        }
    }
}

void OnContextMenu(int x, int y, std::vector<KVS_Menu>& items) {
    if (items.empty()) {
        // Null for a kind that has a context menu of its own, in which case an empty list shows
        // nothing.
        if (toolMenu) toolMenu->popup({x, y});
        return;
    }
    // popup returns at once, so the menu cannot live on the stack; it deletes itself when it
    // closes.
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AddViewItems(*menu, items);
    menu->popup({x, y});
}

}  // namespace

int ViewFrame::Open(const ViewKind& kind, Study& study) {
    KV_RemoveAll();
    // winId makes Qt create a native window for the widget if it has none yet.
    m_view = kind.create(reinterpret_cast<HWND>(winId()));
    if (m_view < 0) throw std::runtime_error("the view could not be created");
    KV_MoveView(m_view, 0, 0, width(), height());
    KV_SetStatusNotifyCallBack(m_view, OnStatus);
    KV_ShowView(m_view);
    kind.setUp(m_view, study);
    return m_view;
}

void ViewFrame::SavePicture(const QString& file) const {
    KVS_CaptureView capture;
    KV_CaptureView(m_view, KVECaptureWholeView, &capture);
    // Takes over the captured buffer, so it is freed even when saving throws. QImage does not copy
    // it, so it must outlive the picture.
    const std::unique_ptr<uint8_t[]> pixels(capture.pixel);
    // The stride is given because the rows are packed: 901 pixels take 2703 bytes, where QImage
    // would otherwise expect rows padded to 2704.
    const QImage picture(pixels.get(), capture.width, capture.height, 3 * capture.width,
                         QImage::Format_RGB888);
    if (!picture.save(file, "PNG")) throw std::runtime_error("cannot write " + file.toStdString());
}

MainWindow::MainWindow(Study& study, const ViewKind& kind, QSize viewSize) : m_study(study) {
    QMenu* fileMenu = menuBar()->addMenu("&File");
    fileMenu->addAction("Save picture...", [this] { Try([this] { AskAndSave(); }); });
    fileMenu->addAction("Quit", QKeySequence("Ctrl+Q"), [this] { close(); });
    QMenu* viewMenu = menuBar()->addMenu("&View");
    for (const ViewKind& offered : Offer<ViewKind>::All()) {
        viewMenu->addAction(offered.title, [this, &offered] { Try([&] { Open(offered); }); });
    }

    // Set before the first Open, so that status sent during the set-up already has a place to go.
    statusLine = statusBar();
    setCentralWidget(m_frame);
    m_frame->resize(viewSize);
    // Not wrapped in Try: a failure here leaves the constructor and ends in main with exit code 1,
    // while later failures show a message box.
    Open(kind);
    resize(viewSize + QSize(0, sizeHint().height()));
}

void MainWindow::Open(const ViewKind& kind) {
    // Destroying the old menu deletes its actions, which also takes them off the tool bar and the
    // menu bar. Doing so first leaves no action that would call the view about to be removed.
    m_contextMenu = std::make_unique<QMenu>();
    toolMenu = kind.hasContextMenu ? nullptr : m_contextMenu.get();
    setWindowTitle(kind.title + " - Lumarex viewer");

    const int view = m_frame->Open(kind, m_study);
    AddTools(kind, view);
    m_contextMenu->addSeparator();
    AddMenus(kind, view);
    shownView = view;
    KV_SetContextMenuCallBack(view, OnContextMenu);
}

void MainWindow::AddTools(const ViewKind& kind, int view) {
    // The group is exclusive, so checking one tool unchecks the one before it.
    auto* group = new QActionGroup(m_contextMenu.get());
    for (const Tool& tool : kind.tools) {
        QAction* action = m_contextMenu->addAction(tool.title, [&tool, view] { tool.choose(view); });
        action->setCheckable(true);
        m_toolBar->addAction(group->addAction(action));
    }
    // Checks the first tool and runs it on the view, which Open has already set up.
    if (!kind.tools.empty()) group->actions().front()->trigger();
}

void MainWindow::AddMenus(const ViewKind& kind, int view) {
    for (const ToolMenu& offered : Offer<ToolMenu>::All()) {
        // A menu without kinds is offered for all views.
        if (!offered.kinds.isEmpty() && !offered.kinds.contains(kind.name)) continue;
        QMenu* menu = m_contextMenu->addMenu(offered.title);
        offered.fill(*menu, view);
        menuBar()->addMenu(menu);
    }
}

void MainWindow::AskAndSave() {
    const QString file = QFileDialog::getSaveFileName(this, "Save picture", "view.png", "PNG (*.png)");
    // The name is empty when the user cancels.
    if (!file.isEmpty()) m_frame->SavePicture(file);
}

void MainWindow::Try(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        QMessageBox::warning(this, "Lumarex viewer", error.what());
    }
}
