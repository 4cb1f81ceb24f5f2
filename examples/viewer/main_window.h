#pragma once

#include <QMainWindow>
#include <memory>

#include "catalogue.h"

/// The widget that a view lives in and fills.
class ViewFrame : public QWidget {
public:
    ~ViewFrame() override { KV_RemoveAll(); }

    /// Replaces the view and answers the new one's id. Throws when the study lacks its data.
    int Open(const ViewKind& kind, Study& study);
    /// Throws when the file cannot be written.
    void SavePicture(const QString& file) const;

protected:
    void resizeEvent(QResizeEvent*) override { KV_MoveView(m_view, 0, 0, width(), height()); }

private:
    int m_view = -1;
};

/// A view frame with the menus and the tool bar for its kind of view.
class MainWindow : public QMainWindow {
public:
    MainWindow(Study& study, const ViewKind& kind, QSize viewSize);

private:
    void Open(const ViewKind& kind);
    void AddTools(const ViewKind& kind, int view);
    void AddMenus(const ViewKind& kind, int view);
    void AskAndSave();
    /// Runs `action`, and tells the user what it throws.
    void Try(const std::function<void()>& action);

    Study& m_study;
    ViewFrame* m_frame = new ViewFrame;
    QToolBar* m_toolBar = addToolBar("Left button");
    /// Owns the tools and menus of the current view, which are its context menu when it has none of its own.
    std::unique_ptr<QMenu> m_contextMenu;
};
