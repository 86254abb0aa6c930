#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "game/Common/Support/ContactData.h"

namespace engine {
class Button;
}

namespace game {

class ContactItemUI;

// Makes one contact row under the parent and returns it.
using ContactItemTemplate = std::function<ContactItemUI*(engine::GameObject* parent)>;

// The support list: each time it is shown it rebuilds one row per contact of the
// SupportManager, each followed by a thin separator line.
class SupportPanel : public engine::Behaviour {
  public:
    static constexpr float kSeparatorHeight = 2.0f;

    engine::GameObject* contentRoot = nullptr;
    ContactItemTemplate itemPrefab;
    engine::Button* closeButton = nullptr;

    void Refresh();
    void CreateItem(const ContactData& data);
    void ClearItems();
    void OnClickClose();

  protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
};

}  // namespace game
