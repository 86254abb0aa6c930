#pragma once

#include "engine/core/Behaviour.h"
#include "game/Common/Player/Records.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One seasoning in the seasoning panel: its picture, its name and the portions left.
class SeasonTimeItemUI : public engine::Behaviour {
  public:
    engine::Image* seasonIcon = nullptr;
    engine::Text* seasonNameText = nullptr;
    engine::Text* seasonTimeText = nullptr;  // "12 次"

    // A picture the saved game names but this run does not know (ids live only as long as the
    // process that wrote them) leaves the icon hidden and logs a warning.
    void Refresh(const SeasonTimeData* data);
    void ClearUI();
};

}  // namespace game
