#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/data/Json.h"
#include "tests/e2e/GameSession.h"

// Steps shared by the scenarios that play an evening through GameSession.
namespace e2e {

struct Doneness {
    float cookedMax;
    float burnedMin;
};

bool Ok(const engine::OrderedJson& answer);
// Sends the command `times` times; a refused one fails the test.
void Do(GameSession& game, const std::string& command, int times = 1);
// A move that has just been asked for: the passage plays, then `target` opens (the walks last
// two to three seconds).
void Travel(GameSession& game, const std::string& target);
// The stall closes early (asked and confirmed) and the player walks home past the night's
// summary.
void CloseStallEarly(GameSession& game);
// The night's summary is up: its 回家 starts the walk home.
void LeaveAfterSummary(GameSession& game);
// The live record ("state") or the stored one ("save").
engine::OrderedJson Record(GameSession& game, const char* which = "state");
// A label's whole number; -1 when it shows none.
int Number(const std::string& text);
// The amount of a price label ("￥-30", "¥28/个"): the number after the sign; -9999 without one.
int Yuan(const std::string& label);
// How many of a good the record holds, over all its lots.
int Lot(const engine::OrderedJson& record, int goodsId);
// Runs frames until the first skewer's label of that side reaches `score`; the score shown.
int CookUntil(GameSession& game, const char* side, float score);

engine::OrderedJson ReadJsonFile(const std::string& path);
// The prepared evening (tests/e2e/StallEvening.json), changed by `adjust`, stored in the folder
// as the game stores it.
void PrepareEvening(const std::string& folder,
                    const std::function<void(engine::OrderedJson&)>& adjust = {});
// The foods' score windows by name, from the catalogue the game reads.
std::map<std::string, Doneness> FoodWindows();
int OperationCount(const engine::OrderedJson& record, int type);
int DishesOf(const engine::OrderedJson& record, const std::string& foodName);
bool Contains(const engine::OrderedJson& list, const std::string& item);

}  // namespace e2e
