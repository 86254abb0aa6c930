#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace game {

// The phone: closed (the cat pin opens it) and open with the shop, relief and two buttons for
// later content. Closing the whole phone is the home's phone button.
class PhoneUI : public engine::Behaviour {
  public:
    engine::GameObject* phoneOut = nullptr;
    engine::GameObject* phoneInner = nullptr;
    engine::AudioSource* catAudio = nullptr;
    engine::GameObject* temp_text = nullptr;  // the sold-out notice
    engine::Button* catPin = nullptr;
    engine::Button* returnButton = nullptr;
    engine::Button* jiuJiButton = nullptr;
    engine::Button* ziXunButton = nullptr;
    engine::Button* jieBaButton = nullptr;
    engine::Button* searchButton = nullptr;

    void OnClickCatPin();
    void OnClickReturn();
    void OnClickJiuJi();
    void OnClickZiXun();
    void OnClickJieBa();
    void CatAudioPlay();
    void Search();
    // Shows the phone closed.
    void ShowClosed();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void RefreshSoldOut();
};

}  // namespace game
