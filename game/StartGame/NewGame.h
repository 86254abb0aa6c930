#pragma once

namespace game {

// Whether this record has ever been started from the main menu.
bool HasStartedGame();

// A fresh game over the current record (the achievements carry over): the shopkeeper's talks
// to be heard again, every task open again,
// the clock set from the record, one StartGame counted and the goods locks recomputed; written
// at once.
void StartNewGame();

// Entering a game, new or continued: the goods locks follow the finished tasks.
void EnterGame();
// Where 继续游戏 goes: the stall when the record holds an evening not ended with 回家, else home.
const char* ContinueScene();

// The repair action: every owned phone product is refunded at its catalogue price and the
// owned list emptied; an id missing from the catalogue is logged and refunds nothing. The
// finished tasks stay finished (each id kept once), the goods locks are recomputed and the
// record is saved. Returns the money refunded.
int RepairPurchases();

}  // namespace game
