#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The top bar of the home and of the stall: money, the stamina bar with its numbers and the
// date line; at the stall also the good-review rate and the time of day. It refreshes itself
// every frame; screens that change money or stamina may also call Refresh at once. The money
// shown follows the saved amount at once, except while a serve's coins fly to it: then it
// counts up as they land.
class PlayerTopUI : public engine::Behaviour {
  public:
    engine::Text* moneyText = nullptr;
    engine::Image* staminaFill = nullptr;  // a fill amount of 0..1
    engine::Text* staminaText = nullptr;
    engine::Text* yearMothDayWeekCnData = nullptr;  // the date line
    engine::Text* satisfaction = nullptr;           // stall only
    engine::Image* BG = nullptr;                    // shown with the rate
    engine::Image* Icon = nullptr;
    engine::Button* button = nullptr;  // asks for more stamina
    // True: the home form of the bar; false: the stall form.
    bool stopTime = true;
    // Makes the label that rises from the stamina bar at each spend ("−1"), placed where it
    // starts; none: spends are not shown.
    std::function<engine::Text*(engine::GameObject* bar)> spendLabelPrefab;
    // Seconds a spend's label rises and fades, and how far it rises (real time, so it ends in a
    // paused stall too).
    static constexpr float kSpendSeconds = 1.2f;
    static constexpr float kSpendRise = 56.0f;

    // Values of the last refresh (money as saved, not as shown mid-count).
    int money = 0;
    int stamina = 0;
    int maxStamina = 0;
    std::string yearMothDay;
    std::string weekdata;

    void setData(bool stopTimeI) { stopTime = stopTimeI; }
    // Date, money and stamina, in that order.
    void Refresh();
    void RefreshYearMothDay();
    void RefreshMoney();
    void RefreshStamina();
    // There is no way to buy stamina: a toast says so.
    void AddPower();
    // Coins are on their way: the shown money stands for `landsIn` seconds, then counts to the
    // saved amount over `countSeconds`. Real time, so a paused stall still ends the count.
    void CountMoneyAfter(float landsIn, float countSeconds);

  protected:
    // Shows the rate only in the stall form and wires the stamina button.
    void Start() override;
    void Update() override;

  private:
    struct MoneyCount {
        int from = 0;
        float wait = 0.0f;
        float seconds = 0.0f;
        float elapsed = 0.0f;
    };
    int ShownMoney() const;
    // A label for the spends made since the last frame (kept for the next screen's bar while
    // this one is about to go), then every label one frame further.
    void ShowSpends();

    struct SpendLabel {
        engine::Text* label = nullptr;
        float startY = 0.0f;
        float age = 0.0f;
    };
    std::vector<SpendLabel> spends_;

    int shownMoney_ = 0;
    std::optional<MoneyCount> count_;
};

}  // namespace game
