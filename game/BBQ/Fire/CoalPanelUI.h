#pragma once

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// The stall's coal panel: the add-coal button, the fire label and bar, the coal count and the
// crackle of the fire (one looping source per level). It follows the coal service while shown.
class CoalPanelUI : public engine::Behaviour {
  public:
    engine::Text* fireText = nullptr;
    engine::Text* coalText = nullptr;
    engine::AudioSource* coal_1 = nullptr;  // low fire
    engine::AudioSource* coal_2 = nullptr;  // medium fire
    engine::AudioSource* coal_3 = nullptr;  // high fire
    engine::Button* addCoalButton = nullptr;
    engine::RectTransform* fireIcon = nullptr;  // slides along fireBar
    engine::RectTransform* fireBar = nullptr;
    engine::Image* coalFillImage = nullptr;
    // Refreshes the stall's top bar.
    std::function<void()> playerTopUI;

    // Subscribes RefreshUI to the coal service's changes, exactly once.
    void RegisterEvent();
    void RefreshUI();
    void RefreshCoalBar(float percent);
    void RefreshFireIcon(float percent);
    // Refused with a toast when stamina is gone; otherwise logged, then one piece is added if
    // the grill has room and the stock has coal (no message when it has not).
    void OnClickAddCoal();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Unsubscribe();
    int clickListener_ = 0;
};

}  // namespace game
