/*
 * Uses UI controls in a world where one service has been destroyed, then checks how often the log
 * names that service and whether the stored preference text changed. Each table row pairs a
 * service with a callback that builds a screen and works it twice, and one parameterized test runs
 * every row. The order inside that test carries the meaning: the game is saved, the owner is
 * destroyed, the preference text is read and the captured log is emptied before the control is
 * touched. What is found afterwards can therefore be laid to the control alone.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/data/AtomicFile.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RedeemCode/RedeemCodePanel.h"
#include "game/Common/Support/SupportManager.h"
#include "scenes/shared/PlayerTopTemplate.h"
#include "scenes/shared/RedeemCodePanelTemplate.h"
#include "scenes/shared/SettingPanelTemplate.h"
#include "scenes/shared/SupportPanelTemplate.h"
#include "tests/game/Settings/ScreenFixture.h"

namespace {

// A control used twice in a world that lacks the service it asks: the log says so once, as a
// programming error, and the control neither crashes nor writes the saved game.
struct MissingService {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold no
    // spaces or punctuation.
    const char* name;
    const char* service;
    // A function rather than a pointer, because the table is filled before a fixture has created
    // the services. The test calls it again after the destruction to see that nothing is left.
    engine::GameObject* (*owner)();
    std::function<void(engine::GameObject* canvas)> useTwice;
};

// GoogleTest finds this by its name and argument type and prints the row's name in messages in
// place of its raw bytes.
void PrintTo(const MissingService& row, std::ostream* out) {
    *out << row.name;
}

template <class Service>
engine::GameObject* OwnerOf() {
    // The null check lets the same function answer both before and after the service is destroyed.
    return Service::Instance ? Service::Instance->gameObject() : nullptr;
}

constexpr double kFrame = 1.0 / 60.0;

// The top bar refreshes every frame; the label its missing service feeds stays blank.
std::function<void(engine::GameObject*)> TopBarLeavesBlank(const char* label) {
    // Only the pointer is captured, so the label must live as long as the table; the string
    // literals passed below do.
    return [label](engine::GameObject* canvas) {
        scenes::BuildPlayerTopUI(canvas);
        // Two frames make two refreshes: a bar that logged on each of them would be counted twice
        // and fail.
        for (int i = 0; i < 2; ++i)
            engine::Engine::Step(kFrame);
        // TextOf gives an optional, so a label that cannot be found fails here too instead of
        // passing as blank.
        EXPECT_EQ(engine::Driver::TextOf(label), "");
    };
}

const MissingService kControls[] = {
    {"TopBarWithoutTheClock", "GameTimeManager", OwnerOf<game::GameTimeManager>,
     TopBarLeavesBlank("yearMothDayWeekCnData")},
    {"TopBarWithoutTheRecord", "UserDataManager", OwnerOf<game::UserDataManager>,
     TopBarLeavesBlank("moneyText")},
    {"SupportListWithoutItsContacts", "SupportManager", OwnerOf<game::SupportManager>,
     [](engine::GameObject* canvas) {
         engine::GameObject* panel = scenes::BuildSupportPanel(canvas);
         // Hiding and showing the panel makes each pass an opening of its own, not just one more
         // frame.
         for (int i = 0; i < 2; ++i) {
             panel->SetActive(false);
             panel->SetActive(true);
             engine::Engine::Step(kFrame);
         }
         EXPECT_FALSE(engine::Driver::Find("ContactItemUI"));
     }},
    {"GiftCodeWithoutTheRecord", "UserDataManager", OwnerOf<game::UserDataManager>,
     [](engine::GameObject* canvas) {
         engine::GameObject* panel = scenes::BuildRedeemCodePanel(canvas);
         panel->GetComponent<game::RedeemCodePanel>()->codeInput->SetText("MerciForGame");
         engine::Engine::Step(kFrame);
         for (int i = 0; i < 2; ++i)
             EXPECT_EQ(engine::Driver::Click("confirmButton"), "");
         // Refused as an unknown code, the panel stays for another try.
         EXPECT_EQ(game::Feedback::TakeToasts(),
                   (std::vector<std::string>{"兑换码不存在", "兑换码不存在"}));
         EXPECT_TRUE(panel->activeSelf());
     }},
    {"VolumeWithoutTheRecord", "UserDataManager", OwnerOf<game::UserDataManager>,
     [](engine::GameObject* canvas) {
         engine::GameObject* panel = nullptr;
         scenes::OpenSettingPanel(panel, canvas);
         engine::Engine::Step(kFrame);
         // The two sliders are the two uses, so one report must cover both, and neither may write
         // its volume to the preferences.
         EXPECT_EQ(engine::Driver::Slide("bgmSlider", 0.8), "");
         EXPECT_EQ(engine::Driver::Slide("sfxSlider", 0.2), "");
     }},
};

class MissingServiceTest : public ScreenTest, public ::testing::WithParamInterface<MissingService> {
  protected:
    // Counts matching lines. The closing colon ends the name, so a service whose longer name
    // merely starts the same way is not counted.
    static int Reports(const std::vector<std::string>& log, const std::string& service) {
        const std::string said = "missing service " + service + ":";
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(said) != line.npos;
        }));
    }
};

TEST_P(MissingServiceTest, IsSaidOnceAndTheControlChangesNothing) {
    const MissingService& row = GetParam();
    Store().Save();  // a saved game on disk, for the control to leave as it is
    engine::GameObject::Destroy(row.owner());
    Frames(1);
    ASSERT_EQ(row.owner(), nullptr);
    // Read after the destruction, so that a write made while the service goes away is not blamed
    // on the control.
    const std::optional<std::string> saved = PrefsText();
    ASSERT_TRUE(saved);
    engine::Debug::TakeCaptured();

    row.useTwice(canvas);

    EXPECT_EQ(Reports(engine::Debug::TakeCaptured(), row.service), 1);
    EXPECT_EQ(PrefsText(), saved);
}

INSTANTIATE_TEST_SUITE_P(Controls, MissingServiceTest, ::testing::ValuesIn(kControls),
                         [](const ::testing::TestParamInfo<MissingService>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
