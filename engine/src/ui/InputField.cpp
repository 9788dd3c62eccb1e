// Text input fields.

#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace engine {
namespace ui {

namespace {

// Holds the text of an input field and feeds it from keys, inserted strings and setters. Edits
// pass through Apply, which cuts to the limit, stores, refreshes the labels and then notifies.
// Typing and backspace need focus, which a click gives and which Return, Escape, deselection,
// disabling or loss of interactability takes away.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// TEXT cut to at most LIMIT code points (no limit when LIMIT <= 0).
std::string CutToLimit(std::string text, int limit) {
    if (limit <= 0) return text;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        // The cut falls where the next code point starts, so no character is split: "añb" with
        // limit 2 is cut at byte 3, after the two-byte ñ.
        if (count == limit) {
            text.resize(i);
            break;
        }
        ++count;
    }
    return text;
}

}  // namespace

void InputField::Apply(std::string text, bool notify) {
    text = CutToLimit(std::move(text), characterLimit_);
    // Compared after the cut, so typing into a full field raises no event.
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::set_text(std::string text) { Apply(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::set_characterLimit(int limit) {
    // Zero or less means no limit. Listeners hear of it only if the present text gets shorter.
    characterLimit_ = std::max(0, limit);
    Apply(text_, true);
}

void InputField::Show() {
    if (Label* l = textComponent.get()) l->set_text(text_);
    if (Label* p = placeholder.get()) p->set_enabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise it
    // twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::InsertText(const std::string& utf8) {
    if (!focused_ || utf8.empty()) return;
    Apply(text_ + utf8, true);
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    std::string t = text_;
    std::size_t end = t.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(t[end]))) --end;
    // Steps back over continuation bytes, so one whole code point goes.
    t.resize(end);
    Apply(std::move(t), true);
}

// Apply refreshes the labels only on a change, so the initial text needs this.
void InputField::Start() { Show(); }

// Keys of this frame in key order: a frame rarely holds more than one.
void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    const bool shift = Input::GetKey(Key::LeftShift);
    std::string typed;
    // Relies on the letter keys having consecutive values, as the digits do below.
    for (int k = static_cast<int>(Key::A); k <= static_cast<int>(Key::Z); ++k)
        if (Input::GetKeyDown(static_cast<Key>(k)))
            typed.push_back(static_cast<char>((shift ? 'A' : 'a') + (k - static_cast<int>(Key::A))));
    for (int k = static_cast<int>(Key::Digit0); k <= static_cast<int>(Key::Digit9); ++k)
        if (Input::GetKeyDown(static_cast<Key>(k))) typed.push_back(static_cast<char>('0' + (k - static_cast<int>(Key::Digit0))));
    if (Input::GetKeyDown(Key::Space)) typed.push_back(' ');
    // One insertion for the frame's keys gives one change event. Backspace and the end of editing
    // come after it, so they see the new text.
    if (!typed.empty()) InsertText(typed);
    if (Input::GetKeyDown(Key::Backspace)) Backspace();
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Escape)) DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) { ActivateInputField(); }

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

}  // namespace ui
}  // namespace engine
