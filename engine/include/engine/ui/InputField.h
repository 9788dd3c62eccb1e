#pragma once
// A one-line text input. A click on it (or ActivateInputField) focuses it and selects it; while
// focused it takes typed text: the letter keys A-Z (upper case while LeftShift is held), digits,
// Space, Backspace (deletes the last character), from the input system each frame, and text fed
// through EventSystem::TypeText or InsertText. Return or Escape, losing the selection, or
// DeactivateInputField ends editing and raises onEndEdit with the text.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace ui {

class Label;

class InputField : public Selectable, public PointerClickHandler {
public:
    // Raised with the new text after every change (typing or set_text).
    Event<const std::string&> onValueChanged;
    // Raised with the text when editing ends.
    Event<const std::string&> onEndEdit;
    // Shows the text.
    Ref<Label> textComponent;
    // Shown while the text is empty.
    Ref<Label> placeholder;

    const std::string& text() const { return text_; }
    // Cut to the character limit; raises onValueChanged when the text changed.
    void set_text(std::string text);
    void SetTextWithoutNotify(std::string text);
    // Characters (code points); 0 means no limit. Lowering it cuts the current text.
    int characterLimit() const { return characterLimit_; }
    void set_characterLimit(int limit);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Appends UTF-8 text at the end while focused, up to the limit.
    void InsertText(const std::string& utf8);
    // Deletes the last character while focused.
    void Backspace();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect() override;

private:
    void Apply(std::string text, bool notify);
    void Show();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace ui
}  // namespace engine
