#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/Common/Support/ContactData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// One row of the support list: icon, title, value and a copy button that puts the value on the
// clipboard and opens the contact's link when it has one.
class ContactItemUI : public engine::Behaviour {
  public:
    engine::Text* titleText = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* valueText = nullptr;
    engine::Button* copyButton = nullptr;
    std::string copyValue;
    ContactData _data;

    void Init(const ContactData& data);
    void OnClickCopy();
};

}  // namespace game
