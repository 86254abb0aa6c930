/*
 * Shared steps and readers for tests that play the game through a GameSession. Steps such as Do
 * and Travel send commands and assert on the answers, while the readers take numbers and counts
 * out of labels and JSON records. A fatal assertion in a step leaves only that helper, so its
 * caller runs on with the failure recorded.
 */
#include "tests/e2e/PlaySteps.h"

#include <gtest/gtest.h>

#include "engine/data/AtomicFile.h"

namespace e2e {

using engine::OrderedJson;

bool Ok(const OrderedJson& answer) {
    return answer.is_object() && answer.value("ok", false);
}

void Do(GameSession& game, const std::string& command, int times) {
    for (int i = 0; i < times; ++i) {
        const OrderedJson answer = game.Send(command);
        ASSERT_TRUE(Ok(answer)) << command << ": " << answer.dump();
    }
}

void Travel(GameSession& game, const std::string& target) {
    Do(game, "frames 2");
    // Both ends of the trip are checked: two frames after the click the transition must be
    // showing, and after the wait the target itself.
    ASSERT_EQ(game.Send("scene")["scene"], "TransitionScene") << "on the way to " << target;
    Do(game, "wait 3.2");
    ASSERT_EQ(game.Send("scene")["scene"], target);
}

void CloseStallEarly(GameSession& game) {
    Do(game, "click goHomeButton");
    ASSERT_TRUE(game.Send("active closeStallConfirmPanel").value("active", false));
    Do(game, "click closeStallConfirmPanel/confirmButton");
    LeaveAfterSummary(game);
}

void LeaveAfterSummary(GameSession& game) {
    ASSERT_TRUE(game.Send("active nightSummaryPanel").value("active", false));
    Do(game, "click nightSummaryPanel/continueButton");
    Travel(game, "Home");
}

OrderedJson Record(GameSession& game, const char* which) {
    const OrderedJson answer = game.Send(which);
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
    // void.
    EXPECT_TRUE(Ok(answer)) << answer.dump();
    return answer.value("record", OrderedJson());
}

int Number(const std::string& text) {
    try {
        // stoi reads the leading number and ignores what follows; the empty text of an object that
        // is not found throws and becomes -1.
        return std::stoi(text);
    } catch (const std::exception&) {
        return -1;
    }
}

int Yuan(const std::string& label) {
    // Skips the currency sign, and stoi stops after the digits: "¥12/个" gives 12. A budget can be
    // below zero, so the minus is kept and a label without a number gives -9999 instead of -1.
    const std::size_t start = label.find_first_of("-0123456789");
    return start == std::string::npos ? -9999 : std::stoi(label.substr(start));
}

int Lot(const engine::OrderedJson& record, int goodsId) {
    int count = 0;
    // The same goods may lie in several lots, so their counts are added up.
    for (const engine::OrderedJson& lot : record["goodsCountData"])
        if (lot["goodsId"] == goodsId) count += lot["count"].get<int>();
    return count;
}

int CookUntil(GameSession& game, const char* side, float score) {
    const std::string label = std::string("GrillFoodView/") + side;
    for (int step = 0; step < 600; ++step) {
        // With side "frontScoreText" the path is GrillFoodView/frontScoreTextBadge/frontScoreText.
        // A badge not found reads as -1, which is below any positive score, so the loop keeps
        // cooking.
        const int shown = Number(game.Text(label + "Badge/" + side));
        if (shown >= score) return shown;
        Do(game, "frames 6");
    }
    ADD_FAILURE() << side << " never reached " << score;
    return -1;
}

OrderedJson ReadJsonFile(const std::string& path) {
    const auto text = engine::ReadWholeFile(path);
    auto value = text ? engine::ParseJsonLimited(*text) : std::nullopt;
    EXPECT_TRUE(value) << "cannot read " << path;
    return value ? *value : OrderedJson();
}

void PrepareEvening(const std::string& folder, const std::function<void(OrderedJson&)>& adjust) {
    OrderedJson record = ReadJsonFile(NG_SOURCE_DIR "/tests/e2e/StallEvening.json");
    if (adjust) adjust(record);
    // The record is stored as a string inside the outer JSON, hence dumped twice.
    ASSERT_TRUE(engine::WriteFileAtomically(folder + "/prefs.json",
                                            OrderedJson{{"USER_DATA", record.dump()}}.dump()));
}

std::map<std::string, Doneness> FoodWindows() {
    std::map<std::string, Doneness> windows;
    for (const OrderedJson& food : ReadJsonFile(NG_SOURCE_DIR "/assets/data/foods.json"))
        windows[food["foodName"].get<std::string>()] = {food["cookedMax"].get<float>(),
                                                        food["burnedMin"].get<float>()};
    return windows;
}

int OperationCount(const OrderedJson& record, int type) {
    // The first entry of this type decides; a type never logged counts as 0.
    for (const OrderedJson& log : record["operationLogs"])
        if (log["_operationType"] == type) return log["_operationTime"].get<int>();
    return 0;
}

int DishesOf(const OrderedJson& record, const std::string& foodName) {
    int servings = 0;
    for (const OrderedJson& lot : record["foodItemCounts"])
        if (lot["foodName"] == foodName) servings += lot["count"].get<int>();
    return servings;
}

bool Contains(const OrderedJson& list, const std::string& item) {
    for (const OrderedJson& entry : list)
        if (entry == item) return true;
    return false;
}

}  // namespace e2e
