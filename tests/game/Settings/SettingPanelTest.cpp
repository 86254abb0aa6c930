/*
 * Opens the settings panel over a canvas and follows each control to what it changes: the player's
 * record, the preference file, the master volume, the sub-panels, the opened web page, the scene
 * and the paused state of the stall. The tests share one panel pointer, which decides whether
 * opening builds a new panel or shows the old one again. Scene tests must reset that pointer and
 * the canvas when a scene is built, because the old objects belong to the scene before. Volume,
 * time scale and service instances are global, so several tests put them back or set them up by
 * hand.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/AtomicFile.h"
#include "engine/ui/Slider.h"
#include "game/BBQ/Cusumer/ConsumerManager.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Setting/AudioManager.h"
#include "game/Common/Setting/SettingPanelUI.h"
#include "game/Common/Support/SupportManager.h"
#include "game/Root/Catalogues.h"
#include "scenes/shared/SettingPanelTemplate.h"
#include "tests/game/Settings/ScreenFixture.h"

using game::SettingPanelUI;

namespace {

class SettingPanelTest : public ScreenTest {
  protected:
    // Passed by reference to the template: null makes it build a panel and store it here, anything
    // else is shown again.
    engine::GameObject* panelObject = nullptr;

    SettingPanelUI& Open() {
        scenes::OpenSettingPanel(panelObject, canvas);
        Frames(1);
        return *panelObject->GetComponent<SettingPanelUI>();
    }
    // The preference file as it is on disk once its writes are done.
    engine::OrderedJson StoredPrefs() const {
        // A missing file and a text that does not parse both come back as an empty value, so a
        // check on a key then fails instead of reading old data.
        auto text = PrefsText();
        return text ? engine::ParseJsonLimited(*text).value_or(engine::OrderedJson{})
                    : engine::OrderedJson{};
    }
};

TEST_F(SettingPanelTest, FirstStartShowsAndAppliesTheRecordsVolumesVersionAndSaveTime) {
    engine::AudioSettings::Open(true);
    // Both volumes are exact in binary and fall halfway between two percentages, which pins the
    // rounding: 12.5 shows as 12% and 37.5 as 38%, the even neighbour each time.
    Record().musicVolume = 0.125f;
    Record().soundVolume = 0.375f;
    Record().saveTimeStr = "2026-06-01 12:00:00";
    SettingPanelUI& panel = Open();

    EXPECT_EQ(TextOf("bgmPercentText"), "12%");
    EXPECT_EQ(TextOf("sfxPercentText"), "38%");
    EXPECT_FLOAT_EQ(panel.bgmSlider->value(), 0.125f);
    EXPECT_FLOAT_EQ(panel.sfxSlider->value(), 0.375f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.125f);
    // Opening the panel is enough to write both keys; no slider has been moved yet.
    EXPECT_FLOAT_EQ(StoredPrefs()["BGM_VOLUME"].get<float>(), 0.125f);
    EXPECT_FLOAT_EQ(StoredPrefs()["SFX_VOLUME"].get<float>(), 0.375f);
    EXPECT_EQ(TextOf("versionText"), "0.0.1 Demo");
    EXPECT_EQ(TextOf("saveTimeText"), "最后保存时间: 2026-06-01 12:00:00");
    EXPECT_TRUE(Logged("最后保存时间: 2026-06-01 12:00:00"));
    // The listener's volume is shared by the whole process, so it goes back to full for the tests
    // that follow.
    engine::AudioListener::SetVolume(1.0f);
}

TEST_F(SettingPanelTest, SlidersWriteTheRecordAndBothKeysAndOnlyMusicIsTheMasterVolume) {
    engine::AudioSettings::Open(true);
    Open();
    ASSERT_EQ(engine::Driver::Slide("bgmSlider", 0.8), "");
    EXPECT_EQ(TextOf("bgmPercentText"), "80%");
    EXPECT_FLOAT_EQ(Record().musicVolume, 0.8f);
    EXPECT_NEAR(engine::AudioListener::volume(), 0.8f, 1e-6);

    // Effects go to silence while the master volume must stay at the 0.8 set by the music slider.
    ASSERT_EQ(engine::Driver::Slide("sfxSlider", 0.0), "");
    EXPECT_EQ(TextOf("sfxPercentText"), "0%");
    EXPECT_FLOAT_EQ(Record().soundVolume, 0.0f);
    EXPECT_NEAR(engine::AudioListener::volume(), 0.8f, 1e-6);

    // Flushed at once, without a save of the record.
    EXPECT_NEAR(StoredPrefs()["BGM_VOLUME"].get<float>(), 0.8f, 1e-6);
    EXPECT_EQ(StoredPrefs()["SFX_VOLUME"].get<float>(), 0.0f);
    engine::AudioListener::SetVolume(1.0f);
}

TEST_F(SettingPanelTest, ThePanelAndItsSubPanelsAreMadeOnceAndShownAgain) {
    // The service button is shown only when there is a contact with a real address, so the list
    // gets one before the panel opens.
    game::ContactData group;
    group.title = "玩家群";
    group.value = "712345678";
    game::SupportManager::Instance->contactDatabase.contacts = {group};
    SettingPanelUI& panel = Open();
    engine::GameObject* first = panelObject;
    Click("SettingPanelUI/card/closeButton");
    EXPECT_FALSE(first->activeSelf());
    Open();
    // The same object must come back; a second panel would leave the first one hidden on the
    // canvas.
    EXPECT_EQ(panelObject, first);
    EXPECT_TRUE(first->activeSelf());

    for (int i = 0; i < 2; ++i) {
        Click("giftButton");
        ASSERT_TRUE(panel.redeemCodePanel);
        EXPECT_TRUE(engine::Driver::Active("RedeemCodePanel"));
        Click("cancelButton");
        EXPECT_FALSE(engine::Driver::Active("RedeemCodePanel"));
        Click("serviceButton");
        EXPECT_TRUE(engine::Driver::Active("SupportPanel"));
        // The path starts at the support panel because the settings panel has a card/closeButton
        // of its own.
        Click("SupportPanel/card/closeButton");
    }
    int redeemPanels = 0, supportPanels = 0;
    for (std::size_t i = 0; i < first->childCount(); ++i) {
        // Each comparison adds one or zero. Counting the children finds a duplicate even if it is
        // hidden, which a look at the active panels would miss.
        redeemPanels += first->child(i)->name() == "RedeemCodePanel";
        supportPanels += first->child(i)->name() == "SupportPanel";
    }
    EXPECT_EQ(redeemPanels, 1);
    EXPECT_EQ(supportPanels, 1);
    // Four clicks in each of two rounds give eight sounds. The settings panel's own close button,
    // pressed before the loop, adds none here.
    EXPECT_EQ(game::Feedback::TakeSounds(), std::vector<std::string>(8, "click_success"));
}

TEST_F(SettingPanelTest, PrivacyOpensTheGamesOwnPageAndLogOutGoesToTheMainMenu) {
    // An empty scene is enough: logging out only needs a registered name to go to.
    engine::SceneManager::Register("StartGame", [] {});
    Open();
    Click("privacyButton");
    // The expected address is built from the asset folder and the relative path in the catalogue,
    // made absolute and free of dot segments so that the strings can be compared.
    const std::string installed = std::filesystem::absolute(NG_ASSET_DIR).lexically_normal() /
                                  game::GameCatalogues().settings.privacyUrl;
    EXPECT_EQ(engine::Application::TakeOpenedURLs(),
              std::vector<std::string>{"file://" + installed});
    EXPECT_TRUE(std::filesystem::is_regular_file(installed));
    EXPECT_TRUE(Logged("打开隐私网站"));
    Click("logoutButton");
    // The change of scene is carried out by the next frame, not by the click.
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "StartGame");
    EXPECT_EQ(game::Feedback::TakeSounds(),
              (std::vector<std::string>{"click_success", "click_success"}));
}

TEST_F(SettingPanelTest, LoggingOutOfThePausedStallLeavesTheMenuRunning) {
    engine::SceneManager::Register("StartGame", [] {});
    // Runs whenever the scene is loaded: it makes a new canvas and forgets the old panel, so that
    // Open builds one in this scene.
    engine::SceneManager::Register("WorkPlace", [this] {
        canvas = engine::CreateCanvas("Canvas", nullptr);
        panelObject = nullptr;
    });
    engine::Engine::LoadFirstScene("WorkPlace");
    Open();
    // Stands for the paused stall. The time scale is global and outlives the scene, so without a
    // reset on the way out the menu would stand still.
    engine::Time::SetTimeScale(0.0f);
    Click("logoutButton");
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "StartGame");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Contacts of the list | 联系客服 shown
TEST_F(SettingPanelTest, TheServiceButtonIsShownOnlyWithSomeoneToContact) {
    const auto contact = [](const char* value, const char* url) {
        game::ContactData data;
        data.title = "客服";
        data.value = value;
        data.url = url;
        return data;
    };
    // The middle row has two contacts that are both hidden: the first has a host for examples in
    // its value, the second in its link. The last row shows that one real contact among them is
    // enough for the button.
    const struct {
        std::vector<game::ContactData> contacts;
        bool shown;
    } rows[] = {
        {{}, false},
        {{contact("help@example.com", ""), contact("群", "https://example.org/g")}, false},
        {{contact("help@example.com", ""), contact("712345678", "")}, true},
    };
    for (const auto& row : rows) {
        game::SupportManager::Instance->contactDatabase.contacts = row.contacts;
        // Null forces a new panel, so the button is judged on this row's contacts and not on those
        // of the last one.
        panelObject = nullptr;
        Open();
        EXPECT_EQ(engine::Driver::Active("serviceButton"), row.shown) << row.contacts.size();
        // The old panel has to be gone before the next pass, or its button could be the one found
        // by name.
        engine::GameObject::Destroy(panelObject);
        Frames(1);
    }
}

// Scene | clock stopped, time scale, customers paused after closing | sounds
TEST_F(SettingPanelTest, ClosingAtTheStallResumesTheEveningAndElsewhereLeavesTheClockStill) {
    auto* customers = engine::GameObject::Create("ConsumerManager");
    customers->SetActive(false);  // the flag is all this test needs of the flow
    // The object is inactive, so the instance is set by hand here and must be cleared by hand at
    // the end of the test.
    game::ConsumerManager::Instance = customers->AddComponent<game::ConsumerManager>();
    // Both rows load a scene, and the customers must survive each load.
    engine::GameObject::DontDestroyOnLoad(customers);

    // The first row expects everything to run again with one sound; the second expects the paused
    // state exactly as it was set, in silence.
    const struct {
        const char* scene;
        bool clockStopped;
        float timeScale;
        bool customersPaused;
        std::vector<std::string> sounds;
    } rows[] = {
        {"WorkPlace", false, 1.0f, false, {"click_success"}},
        {"Home", true, 0.0f, true, {}},
    };
    for (const auto& row : rows) {
        engine::SceneManager::Register(row.scene, [this] {
            canvas = engine::CreateCanvas("Canvas", nullptr);
            panelObject = nullptr;
        });
        engine::Engine::LoadFirstScene(row.scene);
        Open();
        // What the opening screen does at the stall; here it stands for any paused state.
        engine::Time::SetTimeScale(0.0f);
        game::ConsumerManager::Instance->isPause = true;
        game::GameTimeManager::Instance->StopTime();
        // Drops what was heard while opening, so that only the closing is counted.
        game::Feedback::TakeSounds();

        panelObject->GetComponent<SettingPanelUI>()->ClosePanel();
        EXPECT_EQ(game::GameTimeManager::Instance->data->isTimeStopped, row.clockStopped)
            << row.scene;
        EXPECT_EQ(engine::Time::timeScale(), row.timeScale) << row.scene;
        EXPECT_EQ(game::ConsumerManager::Instance->isPause, row.customersPaused) << row.scene;
        EXPECT_EQ(game::Feedback::TakeSounds(), row.sounds) << row.scene;
        EXPECT_FALSE(panelObject->activeSelf()) << row.scene;
    }
    game::ConsumerManager::Instance = nullptr;
}

}  // namespace
