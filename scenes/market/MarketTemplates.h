#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/Vector2.h"
#include "game/Common/Player/Enums.h"

// The market's templates. Each creates its view under `parent`, named after its class, with
// its children, references and looks set, and returns the view's object. Sizes are reference
// canvas units (1920x1080).
namespace scenes::market {

// The size of one price tag.
inline constexpr engine::Vector2 kTagSize{352.0f, 250.0f};

// "GoodsUI": one price tag of the stall, kTagSize, for `goodsId`; a click on it adds the good.
engine::GameObject* BuildGoodsTag(engine::GameObject* parent, game::GoodsId goodsId,
                                  engine::GameObject* shoppingListPanel);

// "CartPanelUI": the shopping list card, 720 x 1048, anchored to the parent's right edge.
// Starts shown; the market hides it.
engine::GameObject* BuildCartPanel(engine::GameObject* parent);

// "CartItemUI": one cart line, 680 x 96.
engine::GameObject* BuildCartItem(engine::GameObject* parent);

// "TalkUI": the shopkeeper's talk over the whole parent, the two figures with their bubbles.
engine::GameObject* BuildTalk(engine::GameObject* parent);

}  // namespace scenes::market
