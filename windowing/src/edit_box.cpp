/*
 * Keeps a box's text apart from the Qt editor that shows it. Every edit is copied from the widget
 * into the state through `textChanged`, so a move to another window can make a new widget and fill
 * it from that copy. While there is no widget, before `SetParent` or after the window has taken it
 * along, placing, showing and focusing do nothing.
 */
#include "windowing/edit_box.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

#include "src/lifetime.h"
#include "src/surface.h"

namespace windowing {
namespace {

class Editor : public QPlainTextEdit {
public:
    explicit Editor(Surface& parent) : QPlainTextEdit(&parent) {
        setAttribute(Qt::WA_NoMousePropagation);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setPalette(QPalette(Qt::white));  // The window's own is black throughout.
        hide();
    }

private:
    /// A key that the editor has no use for must not fall through to the view beneath.
    bool event(QEvent* event) override {
        const bool handled = QPlainTextEdit::event(event);
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return handled;
        // Qt offers an ignored key event to the parent widget; accepting it ends that.
        event->accept();
        return true;
    }
};

}  // namespace

/// The widget lives and dies with its parent; the text is kept here.
struct EditBox::State {
    QPointer<Editor> editor;
    QString text;

    Editor* Live() const { return QtIsUsable() ? editor.data() : nullptr; }

    void Drop() {
        if (!Live()) return;
        // Disposal may wait for the end of the current event, so the old widget must stop writing
        // to the state and vanish now.
        editor->disconnect();
        editor->hide();
        Dispose(editor);
    }
};

EditBox::EditBox() : m_state(std::make_unique<State>()) {}

EditBox::~EditBox() {
    m_state->Drop();
}

void EditBox::SetParent(Window& parent) {
    Surface* surface = Surface::Of(parent);
    if (!surface) return;
    State& state = *m_state;
    if (!state.editor || state.editor->parentWidget() != surface) {
        state.Drop();
        state.editor = new Editor(*surface);
        state.editor->setPlainText(state.text);
        // Connected after the text is filled in, so that only later changes are copied back.
        QObject::connect(state.editor, &Editor::textChanged,
                         [&state] { state.text = state.editor->toPlainText(); });
    }
    state.editor->raise();
}

void EditBox::Move(int x, int y, int width, int height) {
    if (auto* editor = m_state->Live()) editor->setGeometry(Confined(x, y, width, height));
}

void EditBox::SetVisible(bool visible) {
    auto* editor = m_state->Live();
    if (!editor) return;
    // Qt would otherwise pick the next focus widget itself when a focused one is hidden.
    if (!visible && editor->hasFocus()) editor->parentWidget()->setFocus();
    editor->setVisible(visible);
}

bool EditBox::IsVisible() const {
    return m_state->Live() && !m_state->editor->isHidden();
}

void EditBox::SetFocus() {
    if (auto* editor = m_state->Live()) static_cast<Surface*>(editor->parentWidget())->Focus(*editor);
}

bool EditBox::HasFocus() const {
    return IsVisible() && m_state->editor->window()->focusWidget() == m_state->editor;
}

std::string EditBox::GetText() const {
    return m_state->text.toStdString();
}

void EditBox::SetText(const std::string& text) {
    // Stored even without a widget; `SetParent` fills it in later.
    m_state->text = QString::fromStdString(text);
    auto* editor = m_state->Live();
    if (!editor) return;
    editor->setPlainText(QString::fromStdString(text));
    editor->selectAll();
}

}  // namespace windowing
