/*
 * Runs game rules in a world where one service they need has been destroyed. Each row of the table
 * names a rule, the missing service and a way to find that service's object; the test removes the
 * object, runs the rule twice and compares record, stored file and log. A rule therefore has to
 * look for its services before it changes anything, as a failure halfway would leave a trace in
 * the record. The static_asserts check the name that goes into the log line.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "game/Common/RequireService.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Home/HomeDayRules.h"
#include "game/Home/Task/TaskManager.h"
#include "game/Market/Cart/CartManager2.h"
#include "game/Market/talk/TalkDialogueTypeManager.h"
#include "game/StartGame/NewGame.h"
#include "tests/game/Home/HomeFixture.h"

namespace {

using namespace game;

// Lives in an unnamed namespace, while the other checked class lives in game; neither prefix may
// show in the name.
struct Probe {};
// A missing service is reported under its class's own name, whatever namespace holds it.
static_assert(ServiceName<UserDataManager>() == "UserDataManager");
static_assert(ServiceName<Probe>() == "Probe");

// A rule run twice in a world that lacks a service it needs: the log says so once, and the
// rule neither crashes nor changes the record, live or stored.
struct MissingRuleService {
    const char* name;
    const char* service;
    // A function and not a pointer to the object: the table is built before any service exists,
    // and the same call later shows that the service is gone.
    engine::GameObject* (*owner)();
    std::function<void()> run;
};

// Found by GoogleTest through the parameter's type; without it a failing row would be printed as
// raw bytes.
void PrintTo(const MissingRuleService& row, std::ostream* out) {
    *out << row.name;
}

template <class Service>
engine::GameObject* OwnerOf() {
    return Service::Instance ? Service::Instance->gameObject() : nullptr;
}

const MissingRuleService kRules[] = {
    {"DayAdvanceWithoutTheAccounts", "SettlementManager", OwnerOf<SettlementManager>,
     [] { home_day::ExeAddDay(); }},
    {"RestWithoutTheTasks", "TaskManager", OwnerOf<TaskManager>,
     [] { home_day::RestUntilMorning(2); }},
    {"CheckoutWithoutTheAccounts", "SettlementManager", OwnerOf<SettlementManager>,
     [] {
         auto coal = std::make_shared<GoodsItem>();
         coal->goodsId = GoodsId::Coal;
         coal->currentPrice = 3;
         CartManager2& cart = *CartManager2::Instance;
         // Far more than the 10 * 3 = 30 the coal costs, even if the second run adds as much
         // again, so a lack of money cannot be why Checkout refuses.
         cart.SetBudget(1000);
         cart.AddItem(coal, 10);
         EXPECT_FALSE(cart.Checkout());
     }},
    {"NewGameWithoutTheShopkeeper", "TalkDialogueTypeManager", OwnerOf<TalkDialogueTypeManager>,
     [] { StartNewGame(); }},
};

class ServiceLookupTest : public HomeTest,
                          public ::testing::WithParamInterface<MissingRuleService> {};

TEST_P(ServiceLookupTest, AMissingServiceIsSaidOnceAndTheRuleChangesNothing) {
    const MissingRuleService& row = GetParam();
    Record().money = 1000;
    Record().businessDay = 3;
    Store().Save();
    engine::GameObject::Destroy(row.owner());
    // Destruction is complete only after a frame; the assertion below makes sure the rule really
    // meets a missing service.
    Frames(1);
    ASSERT_EQ(row.owner(), nullptr);
    const std::string live = engine::ToJsonValue(Record()).dump();
    const std::optional<std::string> saved = PrefsText();
    ASSERT_TRUE(saved);
    // Throws away what setup and destruction have logged.
    engine::Debug::TakeCaptured();

    // The second run checks that the message is not repeated and that a second try does no more
    // than the first.
    row.run();
    row.run();

    const std::vector<std::string> log = engine::Debug::TakeCaptured();
    // The colon closes the name, so a longer service name with the same beginning is not counted.
    const std::string said = std::string("missing service ") + row.service + ":";
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [&](const std::string& line) { return line.find(said) != line.npos; }),
              1);
    EXPECT_EQ(engine::ToJsonValue(Record()).dump(), live);
    EXPECT_EQ(PrefsText(), saved);
}

INSTANTIATE_TEST_SUITE_P(Rules, ServiceLookupTest, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<MissingRuleService>& info) {
                             // Becomes part of the test's name, so row names may hold only letters
                             // and digits and must differ from each other.
                             return std::string(info.param.name);
                         });

}  // namespace
