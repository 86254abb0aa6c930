#pragma once

namespace scenes {

// "Market": the stall of price tags, the shopping list, the shopkeeper and her talk.
void BuildMarketScene();

}  // namespace scenes
