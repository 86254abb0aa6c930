#pragma once

#include <functional>
#include <optional>

#include "game/Common/Player/Enums.h"

namespace game {

// Whether this record has ever been started from the main menu.
bool HasStartedGame();

// A fresh game over the current record (the achievements carry over), with the clock set
// from it, one StartGame counted and the goods locks recomputed; written at once.
void StartNewGame();

// Entering a game, new or continued: the goods locks follow the finished tasks.
void EnterGame();

// The price of a phone product in the catalogue, or none for an id the catalogue lacks.
using ProductPriceLookup = std::function<std::optional<int>(PhoneProductId)>;

// The repair action: every owned phone product is refunded at its catalogue price and the
// owned list emptied; an id missing from the catalogue is logged and refunds nothing. The
// record is saved. Returns the money refunded.
int RepairPurchases(const ProductPriceLookup& priceOf);

}  // namespace game
