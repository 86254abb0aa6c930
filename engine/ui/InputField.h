#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

// A one-line text field. A press gives it the keyboard focus (and turns the platform's input
// method on, so Chinese can be typed); Return, Escape or a press elsewhere ends the edit and
// raises onEndEdit. While focused it takes typed text, Backspace, Delete, the arrows, Home, End
// and Ctrl+V (paste, line breaks dropped). characterLimit counts characters; 0 means no limit.
class InputField : public Selectable {
  public:
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Replaces the text (cut to the limit), raising onValueChanged when it differs.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool isFocused() const { return focused_; }
    int caretPosition() const { return caret_; }

    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void Insert(const std::string& typed);
    void Replace(std::vector<char32_t> chars, int caret);
    void HandleKey(const InputEvent& e);
    void Show();

    std::string text_;
    std::string draft_;  // the input method's composition, shown but not yet typed
    int caret_ = 0;
    bool focused_ = false;
};

}  // namespace engine
