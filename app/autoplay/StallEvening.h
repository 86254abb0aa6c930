#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/Cooking.h"
#include "app/autoplay/Larder.h"
#include "app/autoplay/Seasoning.h"
#include "app/autoplay/Style.h"

namespace autoplay {

class Screen;

// How one dish went in an evening: servings the customers asked for (on the grill or refused
// for want of stock) and the servings left when the bot went home.
struct DishSales {
    int wanted = 0;
    int left = 0;
};

// What one evening at the stall brought, as the player saw it.
struct EveningTally {
    int served = 0;
    int perfect = 0;
    int success = 0;
    int faults = 0;
    std::optional<int> goodRate;  // the top bar's rate when the bot left
    std::map<std::string, DishSales> dishes;
    int coalAdded = 0;
    EveningEnd end = EveningEnd::Closed;
};

// Plays an evening at the stall (scene "WorkPlace") through its controls: the first order in
// the list, the plate, the jars, the coal, the skewers and the serve button. It goes home when
// nothing is left to sell or no more customers come; at 02:00 the stall sends it home anyway.
class StallEvening {
  public:
    StallEvening(Screen& screen, Style style, Dice& dice);
    EveningTally Play();

  private:
    struct Lot {
        std::string food;
        int servings = 0;
    };

    void CloseRulesPager();
    void ReadCookBook();
    void ReadJars();
    void ReadStock();
    bool SomethingToSell() const;
    bool Idle();
    void GoHome();

    void StartOrder();
    void Cook();
    void Serve();

    int CoalInGrill();
    // Adds coal until the grill holds `pieces` or a piece is refused.
    void FillCoalTo(int pieces);
    // Nothing burns and no more coal can go in tonight.
    bool OutOfFire();
    void Shake(const std::vector<std::string>& jars);
    // Seasoning specks on the first skewer.
    int Specks();
    // The automatic seasoner has shaken what the order asks for, or the player has.
    bool SeasoningLanded();
    void TendFire();

    Screen& screen_;
    Style style_;
    Dice& dice_;
    EveningTally tally_;

    std::map<std::string, DonenessWindow> windows_;
    std::vector<Jar> jars_;
    std::vector<Lot> lots_;
    bool coalRefused_ = false;  // out of stamina or of coal in stock

    DonenessWindow window_;
    SkewerWatch skewer_;
    float impatience_ = 0;
    std::vector<std::string> shakesAsked_;  // the jars the order asks for, in the jars' order
    bool autoSeasoning_ = false;            // the phone's automatic seasoner is at work on it
    long long laidAt_ = 0;
};

}  // namespace autoplay
