#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/Common/Player/Records.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The pictures of the entries: open, reached and difficult (art names).
struct AchievementLook {
    std::string noComplateBgi = "achievement/card_open";
    std::string complateBgi = "achievement/card_done";
    std::string complateCup = "achievement/cup_done";
    std::string noComplateCup = "achievement/cup_open";
    std::string finshSign = "achievement/done_mark";
    std::string specialCup = "achievement/cup_special";
    std::string specialBgi = "achievement/card_special";
};

// One achievement: title, description, trophy and background by its state and kind.
class AchievementItemUI : public engine::Behaviour {
  public:
    engine::Text* titleText = nullptr;
    engine::Text* descText = nullptr;
    engine::Image* background = nullptr;
    engine::Image* cup = nullptr;
    engine::Image* finishObj = nullptr;
    AchievementLook look;

    void Init(const AchievementData& data);
};

}  // namespace game
