/// What the example offers. Each kind of view and each menu adds itself from a file of its own:
///
///     const Offer<ViewKind> kPlain({.name = "plain", ...});
#pragma once

#include <QMenu>
#include <algorithm>
#include <functional>
#include <vector>

#include "lumarex/lumarex.h"
#include "study.h"

/// A button of the tool bar.
struct Tool {
    QString title;
    std::function<void(int view)> choose;
};

/// The tool that binds the left button through one of the KV_Set...MouseAction functions.
template <class Action>
Tool LeftButton(QString title, void (*bind)(int, KVE_MouseButton, Action), Action action) {
    return {std::move(title), [=](int view) { bind(view, KVELeftMouseButton, action); }};
}

inline Tool BrowserTool(QString title, KVE_BrowserMouseAction action) {
    return LeftButton(std::move(title), KV_SetBrowserViewMouseAction, action);
}

struct ViewKind {
    int order = 0;  ///< in the View menu; the lowest is the default
    QString name;   ///< for --view
    QString title;
    int (*create)(HWND parent) = nullptr;
    /// Gives the new view its data and settings. It has its size already.
    void (*setUp)(int view, Study& study) = nullptr;
    std::vector<Tool> tools;  ///< the first is chosen at the start
    /// Whether the view has a context menu of its own, which the example draws and hands back the choice of.
    /// If not, the example shows its tools and menus as one.
    bool hasContextMenu = true;
};

struct ToolMenu {
    int order = 0;  ///< in the menu bar
    QString title;
    QStringList kinds;  ///< the names of the kinds that it is for; empty for all
    void (*fill)(QMenu& menu, int view) = nullptr;
};

template <class Entry>
struct Offer {
    explicit Offer(Entry entry) {
        const auto place = std::ranges::upper_bound(All(), entry.order, {}, &Entry::order);
        All().insert(place, std::move(entry));
    }

    static std::vector<Entry>& All() {
        static std::vector<Entry> entries;
        return entries;
    }
};

/// Adds an item that switches something on and off.
inline void AddSwitch(QMenu& menu, const QString& title, bool on, std::function<void(bool)> change) {
    QAction* action = menu.addAction(title);
    action->setCheckable(true);
    action->setChecked(on);
    QObject::connect(action, &QAction::toggled, std::move(change));
}
