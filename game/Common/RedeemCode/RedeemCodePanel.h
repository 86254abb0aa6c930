#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace game {

// The gift-code panel: a one-line field and its buttons. The answer of the manager is shown as
// a toast; a redeemed code clears the field and hides the panel, a refused one keeps both.
class RedeemCodePanel : public engine::Behaviour {
  public:
    engine::InputField* codeInput = nullptr;
    engine::Button* confirmButton = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Button* closeButton = nullptr;

    void OnClickConfirm();
    void OnClickCancel();
    void OnClickClose();

  protected:
    void Awake() override;

  private:
    void Hide();
};

}  // namespace game
