/*
 * Makes and edits text annotations through one editor that the views share. During an edit
 * `textEdit` holds the ROI and its former text, the annotation's own text is hidden, and the
 * editor stands in its place. StartTextEdit enters this state, OnKeyDown feeds it, and EndTextEdit
 * leaves it with either the typed or the former text. Since another view can take the editor over,
 * an edit uses its text only while HasEditor holds.
 */
#include <algorithm>

#include "annotation/interactor_style_roi.h"
#include "annotation/roi_text_editor.h"
#include "control/view_agency.h"
#include "control/view_window.h"
#include "keelbase/text.h"
#include "views/view_object.h"
#include "windowing/input.h"

namespace KELOLUMAREX {
namespace {

using namespace KELOGEOMETRY;
using namespace windowing;

constexpr int kAnnotationFontSize = 20;  // Pixels.

struct KeyCap {
    uint32_t key;
    char plain;
    char shifted;
};

/// The US layout. It serves only keys that reach the view while the editor is open but lacks the focus.
constexpr KeyCap kKeyCaps[] = {
    {kKeyEnter, '\n', '\n'},
    {kKeySpace, ' ', ' '},
    {'0', '0', ')'},
    {'1', '1', '!'},
    {'2', '2', '@'},
    {'3', '3', '#'},
    {'4', '4', '$'},
    {'5', '5', '%'},
    {'6', '6', '^'},
    {'7', '7', '&'},
    {'8', '8', '*'},
    {'9', '9', '('},
    {kKeySemicolon, ';', ':'},
    {kKeyEquals, '=', '+'},
    {kKeyComma, ',', '<'},
    {kKeyMinus, '-', '_'},
    {kKeyPeriod, '.', '>'},
    {kKeySlash, '/', '?'},
    {kKeyGrave, '`', '~'},
    {kKeyLeftBracket, '[', '{'},
    {kKeyBackslash, '\\', '|'},
    {kKeyRightBracket, ']', '}'},
    {kKeyApostrophe, '\'', '"'},
};

std::string AfterKey(const std::string& text, uint32_t key, Modifiers modifiers) {
    // Removes a whole character, which may be several bytes. On empty text Backspace falls
    // through, finds no cap and changes nothing.
    if (key == kKeyBackspace && !text.empty())
        return std::string(CutToCharacters(text, CountCharacters(text) - 1));
    if (key >= 'A' && key <= 'Z') {
        // Shift and Caps Lock cancel each other out: with both, 'C' (67) becomes 67 - 65 + 97 =
        // 99, which is 'c'.
        return text + static_cast<char>(modifiers.shift != modifiers.capsLock ? key : key - 'A' + 'a');
    }
    const KeyCap* cap = std::ranges::find(kKeyCaps, key, &KeyCap::key);
    // Caps Lock has no effect on these keys, and a key without a cap leaves the text as it is.
    return cap == std::end(kKeyCaps) ? text : text + (modifiers.shift ? cap->shifted : cap->plain);
}

CROITextEditor& Editor() {
    return *CROITextEditor::GetInstance();
}

}  // namespace

/// With an arrow, one click opens the editor and the next makes the annotation. Without, one click makes it.
void CInteractorStyleROI::OnTextClick() {
    const std::string typed = Editor().GetText();
    if (!textWithArrow) {
        CreateAnnotation(Pointer(), typed.empty() ? "Text" : typed);
    } else if (creationStep == 0 || !HasEditor()) {
        // Also taken when another view got the editor after the first click: its text is not meant
        // for this annotation, so the editor opens here again.
        OpenEditor(Pointer());
        creationStep = 1;
    } else {
        EndGesture();
        // The annotation goes where the editor stands, not where the second click fell. `typed`
        // was copied before EndGesture, so ending the gesture cannot change it.
        CreateAnnotation(Editor().GetPosition(), typed);
        SetROISelected(currentROI, true);
    }
}

void CInteractorStyleROI::CreateAnnotation(windowing::Point anchor, const std::string& text) {
    // The cast holds because OnCreationClick comes this way only with the Text action, for which
    // CreateForTool asks the store for a text.
    auto* annotation = static_cast<CROIText3D*>(CreateForTool(anchor, anchor));
    if (!annotation) return;
    annotation->SetArrowVisible(textWithArrow);
    annotation->Set3DTextContent(text);
    annotation->Set3DTextFontSize(kAnnotationFontSize);
    DrawAsCurrent(*annotation);
}

void CInteractorStyleROI::OpenEditor(windowing::Point anchor) {
    if (!View().GetWindow()) return;
    Editor().Show(&View(), *View().GetWindow());
    Editor().MoveTo(anchor, View().GetRectInWindow());
}

/// Another view may take the editor at any time.
bool CInteractorStyleROI::HasEditor() const {
    return Editor().GetView() == &View();
}

void CInteractorStyleROI::StartTextEdit() {
    Shape* annotation = Store().FindROI(currentROI);
    if (!annotation) return;
    // The former text is what a cancelled edit puts back.
    textEdit = {currentROI, annotation->Get3DTextContent()};
    annotation->SetVertexVisibility(false);
    annotation->Set3DTextVisibility(false);
    Drawing().SendChildVisibility(*annotation);
    OpenEditor(Agency().WorldToDisplay(annotation->Get3DTextPosition()));
    Editor().SetText(textEdit->textBefore);
    RequestRender();
}

void CInteractorStyleROI::EndTextEdit(bool commit) {
    if (HasEditor()) Editor().SetVisible(false);
    // Taken out first, so that the style leaves the edit even if the ROI has meanwhile gone from
    // the store.
    const std::optional<TextEdit> edit = std::exchange(textEdit, std::nullopt);
    auto* annotation = edit ? static_cast<CROIText3D*>(Store().FindROI(edit->roi)) : nullptr;
    if (!annotation) return;
    // If the editor has passed to another view, its text is not this ROI's, so even a commit
    // restores the former one.
    SetCaption(*annotation, commit && HasEditor() ? Editor().GetText() : edit->textBefore);
    annotation->Set3DTextVisibility(true);
    annotation->RecoverVertexHightLightColor();
    Drawing().SendROIPosition(*annotation);
    Drawing().SendChildVisibility(*annotation);
    RequestRender();
}

void CInteractorStyleROI::OnKeyDown() {
    if (leftAction != MouseActionCode::Text || !textEdit) return;
    Shape* annotation = Store().FindROI(textEdit->roi);
    // The End key cancels, and so does a removed annotation or a lost editor.
    if (event.keyCode == kKeyEnd || !annotation || !HasEditor()) return EndTextEdit(false);
    Editor().SetText(AfterKey(Editor().GetText(), event.keyCode, CurrentModifiers()));
    SetCaption(*annotation, Editor().GetText());
    Drawing().SendROIPosition(*annotation);
    RequestRender();
}

}  // namespace KELOLUMAREX
