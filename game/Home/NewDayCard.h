#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Announces the day just begun after the rest's fade: which day of business it is and its date
// (with the holiday's name), and at the end of every seventh day the week's income against the
// week before. It stays about two seconds; a tap anywhere on it dismisses it.
class NewDayCard : public engine::Behaviour {
  public:
    static constexpr float kShownSeconds = 2.0f;

    engine::Text* dayText = nullptr;
    engine::Text* dateText = nullptr;
    engine::Text* weekText = nullptr;  // the card grows by its line when it shows
    engine::Button* dismissButton = nullptr;

    // Fills the card from the record and the clock and shows it.
    void Show();
    void Dismiss();

  protected:
    void Awake() override;
    // Counts the card's time down in scaled time: paused with the game.
    void Update() override;

  private:
    float left_ = 0.0f;
};

}  // namespace game
