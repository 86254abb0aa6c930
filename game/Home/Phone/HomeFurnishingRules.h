#pragma once

#include "game/Home/Phone/PhoneProductData.h"

namespace game {

// The phone's and the room's small rules, apart from their screens. Each answers the player
// itself (a toast or a sound through Feedback).
namespace furnishing {

// Relief of 100 for a player holding 200 or less; any number of times. Saves.
bool ClaimRelief();
// Buys the product; a sticker also draws its money bonus, saved with the purchase. True when
// bought.
bool BuyProduct(const PhoneProductData& product);
// The sticker's bonus: 100 with probability 0.1, else 500 with 0.01, else 0.
int DrawStickerBonus();
// The running machine: once a game day, with more than 4 stamina; raises the maximum by 1 or 2
// and costs 5. Saves. True when trained.
bool TrainOnRunningCar();
// Stamina one training on the running machine costs.
inline constexpr int kTrainingCost = 5;

}  // namespace furnishing

}  // namespace game
