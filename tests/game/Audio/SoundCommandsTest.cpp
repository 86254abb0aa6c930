/*
 * Starts sounds through the manager, a source and the game's feedback, and checks that the script
 * command reports them in order of starting.
 */
#include "engine/testing/ScriptRunner.h"
#include "game/Audio/AudioCueManager.h"
#include "game/Audio/SoundCommands.h"
#include "tests/game/Audio/AudioGameTest.h"

namespace {

TEST_F(AudioGameTest, SoundsCommandListsTheKeysPlayedSinceItsLastCall) {
    engine::ScriptRunner runner;
    game::RegisterSoundCommands(runner);
    auto* manager = game::AudioCueManager::CreateFromRegistry();
    manager->Play("click_success");
    // An unknown key starts nothing and so is absent from the list.
    manager->Play("unknown_key");
    manager->GetSoundSource("reject_click")->Play();  // a caller driving the source itself
    game::Feedback::Sound("perfect");

    const auto first = runner.RunLine("sounds");
    EXPECT_EQ(first["ok"], true);
    EXPECT_EQ(first["sounds"],
              engine::OrderedJson::parse(R"(["click_success", "reject_click", "perfect"])"));
    // The first call emptied the list.
    EXPECT_EQ(runner.RunLine("sounds")["sounds"], engine::OrderedJson::array());
}

}  // namespace
