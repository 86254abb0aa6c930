#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// The room's pictures, each piece in a day and a night form (art names without the suffix).
struct HomeBGIData {
    std::string bedOld = "home/bed_old";
    std::string bedNew = "home/bed_new";
    std::string runningCar = "home/running_car";
    std::string refrigeratorGrade3 = "home/fridge_small";
    std::string refrigeratorGrade1 = "home/fridge_big";
    std::string bookshelf = "home/bookshelf";
    std::string role = "home/role";
    std::string fan = "home/fan";
    std::string shoeCabinet = "home/shoe_cabinet";
    std::string clothe = "home/clothe";
    std::string table = "home/table";
    std::string desk = "home/desk";
    std::string decorationRight = "home/decoration_right";
    std::string decorationLeft = "home/decoration_left";
    std::string eBike = "home/ebike";
    std::string airConditioner = "home/air_conditioner";
    std::string sticker = "home/sticker";
    std::string flowerPot = "home/flower_pot";
    std::string homeBgi = "home/room";

    // "<piece>_day" or "<piece>_night".
    static std::string Picture(const std::string& piece, bool isDayTime);
};

// The room: owned products appear in it at once, in the day or the night look the player
// chose. The running machine's picture is the control that trains.
class FurnitureAndAppliancesController : public engine::Behaviour {
  public:
    engine::Image* decorationLeft = nullptr;
    engine::Image* decorationRight = nullptr;
    engine::Image* bed = nullptr;
    engine::Image* runningCar = nullptr;
    engine::Image* refrigerator = nullptr;
    engine::Image* bookshelf = nullptr;
    engine::Image* role = nullptr;
    engine::Image* fan = nullptr;
    engine::Image* shoeCabinet = nullptr;
    engine::Image* clothe = nullptr;
    engine::Image* table = nullptr;
    engine::Image* desk = nullptr;
    engine::Image* flowerPot = nullptr;
    engine::Image* eBike = nullptr;
    engine::Image* airConditioner = nullptr;
    engine::Image* sticker = nullptr;
    engine::Image* homeBgi = nullptr;
    engine::Button* modeDayTime = nullptr;
    engine::Button* modeNight = nullptr;
    HomeBGIData homeBgiData;
    bool isDaytime = true;

    void RefreshHome();
    void setHomeBgi(bool isDayTime);
    void night();
    void daytime();
    void clickRunCarTime();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
