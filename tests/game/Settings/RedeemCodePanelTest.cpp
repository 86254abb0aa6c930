/*
 * Plays the gift code panel as a player would, with clicks, typed text, a paste and the Escape
 * key, and checks what is left behind: toasts, sounds, the field's text, the panel's visibility
 * and the player's record. Every test starts from a panel that is already open on the fixture's
 * canvas. Toasts and sounds collect until they are taken, so each check takes what has gathered
 * since the one before.
 */
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "game/Common/BackKey.h"
#include "game/Common/RedeemCode/RedeemCodePanel.h"
#include "game/Common/RedeemCode/UIManager.h"
#include "scenes/shared/RedeemCodePanelTemplate.h"
#include "tests/game/Settings/ScreenFixture.h"

namespace {

class RedeemCodePanelTest : public ScreenTest {
  protected:
    engine::GameObject* panel = nullptr;
    engine::InputField* field = nullptr;

    // The base class must run first, because it creates the canvas the panel is built on.
    void SetUp() override {
        ScreenTest::SetUp();
        panel = scenes::BuildRedeemCodePanel(canvas);
        field = panel->GetComponent<game::RedeemCodePanel>()->codeInput;
        Frames(1);
    }
    // Types into the field as a player does: a press on it, then the text.
    void Type(const std::string& text) {
        Click("codeInput");
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_EQ(engine::Driver::Type(text), "");
    }
};

TEST_F(RedeemCodePanelTest, ARefusalKeepsPanelAndTextASuccessClearsAndHides) {
    const int money = Record().money;
    Type("兑换码");  // Chinese through the input method
    Click("confirmButton");
    EXPECT_EQ(game::Feedback::TakeToasts(), std::vector<std::string>{"兑换码不存在"});
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(field->text(), "兑换码");

    // A refusal leaves its text in the field, so it is emptied before the next code is typed.
    field->SetText("");
    // The blanks around the code must not count against it.
    Type("  MerciForGame ");
    Click("confirmButton");
    EXPECT_EQ(game::Feedback::TakeToasts(), std::vector<std::string>{"感谢游玩"});
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(Record().money, money + 500);
    // One sound for each press of the confirm button, refused or accepted; the presses on the
    // field add none.
    EXPECT_EQ(game::Feedback::TakeSounds(),
              (std::vector<std::string>{"click_success", "click_success"}));
}

TEST_F(RedeemCodePanelTest, APastedFloodIsCutAndRefusedWithoutAnyChange) {
    // The whole record as text, so that a change to any field written out shows up.
    const std::string before = engine::ToJson(Record());
    // The tail holds a byte that UTF-8 never uses, a control character and an emoji, all far
    // beyond the 64 characters the field keeps.
    engine::Clipboard::SetText(std::string(10000, 'x') + "\xff\x01🎁");
    Click("codeInput");
    engine::Input::PushKey(engine::KeyCode::V, true, /*control=*/true);
    engine::Input::PushKey(engine::KeyCode::V, false, /*control=*/true);
    Frames(1);
    EXPECT_EQ(field->text(), std::string(64, 'x'));
    Click("confirmButton");
    EXPECT_EQ(game::Feedback::TakeToasts(), std::vector<std::string>{"兑换码不存在"});
    EXPECT_EQ(engine::ToJson(Record()), before);
}

TEST_F(RedeemCodePanelTest, CancelAndTheBackButtonHideWithAClick) {
    engine::GameObject::Create("BackKey")->AddComponent<game::BackKey>();
    for (const bool backKey : {false, true}) {
        // The first pass hides the panel, so the second has to show it again.
        panel->SetActive(true);
        Frames(1);
        if (backKey)
            engine::Driver::Key("Escape");
        else
            Click("cancelButton");
        EXPECT_FALSE(panel->activeSelf()) << backKey;
        EXPECT_EQ(game::Feedback::TakeSounds(), std::vector<std::string>{"click_success"});
    }
}

TEST_F(RedeemCodePanelTest, UIManagerShowsAndHidesThePanel) {
    auto* manager = engine::GameObject::Create("UIManager")->AddComponent<game::UIManager>();
    EXPECT_EQ(game::UIManager::Instance, manager);
    manager->redeemCodePanel = panel;
    // The panel starts open, so closing it first makes both calls a visible change.
    manager->CloseRedeemPanel();
    EXPECT_FALSE(panel->activeSelf());
    manager->OpenRedeemPanel();
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
