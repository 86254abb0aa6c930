#pragma once

#include "engine/core/Behaviour.h"
#include "game/Common/ScreenTemplate.h"

namespace game {

// The shop's list: every product not owned yet, rebuilt after each purchase while shown.
class PhoneShop : public engine::Behaviour {
  public:
    engine::GameObject* contentParent = nullptr;
    ScreenTemplate productUIPrefab;  // one entry, carrying a PhoneProduct

    void Refresh();

  protected:
    void Start() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
