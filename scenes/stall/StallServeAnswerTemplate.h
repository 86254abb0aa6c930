#pragma once

#include <functional>

#include "engine/core/GameObject.h"

namespace engine {
class RectTransform;
}
namespace game {
class StallCustomerArea;
}

namespace scenes {

// The answer to a serve "ServeAnswerUI" (a ServeAnswerUI), stretched over the parent, which
// should cover the stall: the word and pay chip "serveChip" (texts "serveWord" and "servePay")
// and the coins that fly to `moneyCounter`.
engine::GameObject* BuildServeAnswer(engine::GameObject* parent, game::StallCustomerArea* customers,
                                     std::function<engine::RectTransform*()> moneyCounter);

}  // namespace scenes
