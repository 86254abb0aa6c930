/*
 * Builds the room of the home as one object stretched over its parent, with a
 * FurnitureAndAppliancesController on it and an image child for each furniture slot. BuildHomeRoom
 * makes the slots through Piece and stores each image in the matching controller field. No sprite
 * is set here, so a slot fixes only place, size and drawing order. The two mode objects come from
 * the caller and must already carry their Button, since it is read during the build.
 */
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIObject.h"
#include "game/Home/Phone/FurnitureAndAppliancesController.h"
#include "scenes/home/HomeTemplates.h"
#include "scenes/shared/ViewParts.h"

namespace scenes::home {

using engine::GameObject;

namespace {

// A piece of the room with its box given by its top-left corner on the 1920x1080 room, kept
// centred with the room on wider screens.
engine::Image* Piece(GameObject* room, const std::string& name, float x, float y, float width,
                     float height) {
    GameObject* object = engine::CreateUIObject(name, room);
    auto* rect = object->GetComponent<engine::RectTransform>();
    // Turns a top-left box with y pointing down into an offset from the room's centre with y
    // pointing up. The desk at 560, 500 sized 380 by 260 gets x = 560 + 190 - 960 = -210 and y =
    // 540 - (500 + 130) = -90.
    rect->Place({0.5f, 0.5f}, {x + width / 2 - 960.0f, 540.0f - (y + height / 2)}, {width, height});
    auto* image = object->AddComponent<engine::Image>();
    image->preserveAspect = true;
    // Furniture does not take presses unless its builder turns this back on, as the running
    // machine does below.
    image->raycastTarget = false;
    return image;
}

}  // namespace

GameObject* BuildHomeRoom(GameObject* parent, GameObject* modeDayTime, GameObject* modeNight) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("FurnitureAndAppliancesController", parent);
    rect->StretchToParent();
    GameObject* room = rect->gameObject();
    auto* view = room->AddComponent<game::FurnitureAndAppliancesController>();
    // Drawn 2400 wide: a wide screen shows more of the room instead of a stretched one.
    view->homeBgi = Piece(room, "homeBgi", -240, 0, 2400, 1080);
    // Later children are drawn over earlier ones, so the order matters where boxes overlap: the
    // running machine (x 1320 to 1620, y 640 to 940) covers part of the bed (x 1290 to 1810, y 480
    // to 780).
    view->decorationLeft = Piece(room, "decorationLeft", 90, 140, 220, 170);
    view->sticker = Piece(room, "sticker", 380, 170, 160, 160);
    view->airConditioner = Piece(room, "airConditioner", 620, 150, 360, 130);
    view->clothe = Piece(room, "clothe", 1100, 170, 180, 300);
    view->decorationRight = Piece(room, "decorationRight", 1790, 150, 120, 160);
    view->bookshelf = Piece(room, "bookshelf", 60, 340, 260, 420);
    view->refrigerator = Piece(room, "refrigerator", 340, 360, 200, 400);
    view->desk = Piece(room, "desk", 560, 500, 380, 260);
    view->fan = Piece(room, "fan", 960, 500, 140, 260);
    view->bed = Piece(room, "bed", 1290, 480, 520, 300);
    view->shoeCabinet = Piece(room, "shoeCabinet", 30, 790, 220, 160);
    view->eBike = Piece(room, "eBike", 260, 730, 320, 220);
    view->flowerPot = Piece(room, "flowerPot", 580, 750, 140, 200);
    view->role = Piece(room, "role", 720, 560, 200, 380);
    view->table = Piece(room, "table", 940, 740, 320, 200);
    view->runningCar = Piece(room, "runningCar", 1320, 640, 300, 300);
    // The running machine itself is the control that trains.
    view->runningCar->raycastTarget = true;
    view->runningCar->gameObject()->AddComponent<engine::Button>();
    view->modeDayTime = modeDayTime->GetComponent<engine::Button>();
    view->modeNight = modeNight->GetComponent<engine::Button>();
    return room;
}

}  // namespace scenes::home
