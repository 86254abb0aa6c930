/*
 * Builds small cue managers in code and checks how they look up keys, drive their sources and
 * share the single Instance. Each cue's clip carries a name, and AudioCapture lists the names of
 * the clips that started, so a test can tell which source a key reached. TakePlayed also empties
 * that list, so each check covers what was played since the one before. Time moves only through
 * Frames, at 60 frames a second.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/Audio/AudioCueManager.h"
#include "tests/game/Audio/AudioGameTest.h"

namespace {

using game::AudioCueData;
using game::AudioCueManager;

class AudioCueManagerTest : public AudioGameTest {
  protected:
    // A manager built from `cues`: {key, clip name of its source or "" for no source}.
    static AudioCueManager* Build(const std::vector<std::pair<std::string, std::string>>& cues,
                                  bool loop = false) {
        // The scope stays open until the return, so the cue list is complete before it closes.
        engine::BuildScope scope;
        auto* object = engine::GameObject::Create("AudioCueManager");
        auto* manager = object->AddComponent<AudioCueManager>();
        for (const auto& [key, clipName] : cues) {
            engine::AudioSource* source = nullptr;
            if (!clipName.empty()) {
                source = engine::GameObject::Create(clipName, object)
                             ->AddComponent<engine::AudioSource>();
                // The clip holds 48000 sample pairs. The one-shot test relies on it being shorter
                // than 120 frames, which is two seconds.
                source->SetClip(
                    engine::AudioClip::Create(clipName, std::vector<std::int16_t>(2 * 48000, 100)));
                source->SetLoop(loop);
            }
            // An entry without a source is still added, with null, so that the manager itself has
            // to skip it.
            manager->audioCueData.push_back({key, source});
        }
        return manager;
    }
};

// Of the five entries two keys remain: "tap", which leads to the clip "second", and "Tap", which
// leads to "x".
TEST_F(AudioCueManagerTest, RegistrySkipsEntriesWithoutKeyOrSourceAndTheLaterKeyWins) {
    auto* manager =
        Build({{"tap", "first"}, {"", "nameless"}, {"hole", ""}, {"tap", "second"}, {"Tap", "x"}});
    ASSERT_EQ(AudioCueManager::Instance, manager);
    ASSERT_NE(manager->GetSoundSource("tap"), nullptr);
    EXPECT_EQ(manager->GetSoundSource("tap")->clip()->name(), "second");
    EXPECT_EQ(manager->GetSoundSource("Tap")->clip()->name(), "x") << "keys are case-sensitive";
    EXPECT_EQ(manager->GetSoundSource(""), nullptr);
    EXPECT_EQ(manager->GetSoundSource("hole"), nullptr);

    manager->Play("tap");
    EXPECT_EQ(engine::AudioCapture::TakePlayed(), std::vector<std::string>{"second"});
}

TEST_F(AudioCueManagerTest, UnknownKeysAreSilentAndHarmless) {
    auto* manager = Build({{"tap", "tap"}});
    for (const std::string key : {"nope", "", "TAP"}) {
        manager->Play(key);
        manager->Pause(key);
        manager->UnPause(key);
        manager->Stop(key);
        EXPECT_FALSE(manager->IsPlaying(key));
        EXPECT_EQ(manager->GetSoundSource(key), nullptr);
    }
    EXPECT_TRUE(engine::AudioCapture::TakePlayed().empty());
    EXPECT_TRUE(engine::Debug::TakeCaptured().empty()) << "no log for an unknown key";
}

TEST_F(AudioCueManagerTest, OperationsDriveTheRegisteredSource) {
    auto* manager = Build({{"tap", "tap"}});
    engine::AudioSource* source = manager->GetSoundSource("tap");
    manager->Play("tap");
    // Six frames are 0.1 s. The six frames spent paused add nothing, so the six after UnPause
    // bring the time to 0.2 s, and Stop then rewinds it to zero.
    Frames(6);
    EXPECT_TRUE(manager->IsPlaying("tap"));
    manager->Pause("tap");
    EXPECT_FALSE(manager->IsPlaying("tap"));
    Frames(6);
    EXPECT_NEAR(source->time(), 0.1, 1e-9) << "paused where it was";
    manager->UnPause("tap");
    Frames(6);
    EXPECT_NEAR(source->time(), 0.2, 1e-9);
    manager->Stop("tap");
    EXPECT_FALSE(manager->IsPlaying("tap"));
    EXPECT_EQ(source->time(), 0.0);
    manager->Play("tap");
    Frames(120);
    EXPECT_FALSE(manager->IsPlaying("tap")) << "a one-shot ends by itself";
}

TEST_F(AudioCueManagerTest, ASizzleRequestedEveryTickStaysOneSizzleUntilPaused) {
    auto* manager = Build({{"oil", "oil"}}, true);
    // Thirty ticks are 0.5 s of playing. Had Play restarted the loop, the time would be about one
    // frame and the capture would hold more than one "oil".
    for (int tick = 0; tick < 30; ++tick) {
        manager->Play("oil");
        Frames(1);
    }
    EXPECT_EQ(engine::AudioCapture::TakePlayed(), std::vector<std::string>{"oil"});
    EXPECT_NEAR(manager->GetSoundSource("oil")->time(), 0.5, 1e-9) << "never restarted";
    manager->Pause("oil");
    // The capture was emptied above, so the single "oil" found below is this new start.
    manager->Play("oil");
    EXPECT_EQ(manager->GetSoundSource("oil")->time(), 0.0) << "a paused sizzle starts afresh";
    EXPECT_EQ(engine::AudioCapture::TakePlayed(), std::vector<std::string>{"oil"});
}

TEST_F(AudioCueManagerTest, TheFirstManagerWinsAndTakesTheRulesSoundRequests) {
    auto* first = Build({{"perfect", "perfect"}, {"oil", "oil"}});
    // The second manager uses the same key with another clip, so the clip's name shows which
    // manager answers.
    Build({{"perfect", "other"}});
    Frames(1);
    EXPECT_EQ(AudioCueManager::Instance, first);
    EXPECT_EQ(AudioCueManager::Instance->GetSoundSource("perfect")->clip()->name(), "perfect");

    game::Feedback::Sound("perfect");
    game::Feedback::Sound("oil");
    EXPECT_TRUE(first->IsPlaying("perfect"));
    game::Feedback::PauseSound("oil");
    EXPECT_FALSE(first->IsPlaying("oil"));
    // The capture lists starts, so "oil" stays in it although it was paused.
    EXPECT_EQ(engine::AudioCapture::TakePlayed(), (std::vector<std::string>{"perfect", "oil"}));
}

}  // namespace
