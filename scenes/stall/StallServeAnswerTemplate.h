#pragma once

#include <functional>

#include "engine/core/GameObject.h"

namespace game {
class PlayerTopUI;
class StallCustomerArea;
}  // namespace game

namespace scenes {

// The answer to a serve "ServeAnswerUI" (a ServeAnswerUI), stretched over the parent, which
// should cover the stall: the word and pay chip "serveChip" (texts "serveWord" and "servePay")
// and the coins that fly to the money of the top bar `moneyCounter` answers.
engine::GameObject* BuildServeAnswer(engine::GameObject* parent, game::StallCustomerArea* customers,
                                     std::function<game::PlayerTopUI*()> moneyCounter);

}  // namespace scenes
