#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/Common/Player/Records.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One seasoning wish in the order detail panel: the seasoning's icon and name and how much of
// it the customer wants.
class RequestItemUI : public engine::Behaviour {
  public:
    engine::Image* icon = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* levelText = nullptr;

    void SetData(const OrderRequest& request);
    // "不要" for None, "多" for More; a Normal wish needs no word.
    static std::string GetLevelText(RequestLevel level);
};

}  // namespace game
