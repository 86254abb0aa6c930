#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/data/AtomicFile.h"
#include "tests/e2e/RunGame.h"

namespace {

using engine::OrderedJson;

OrderedJson ReadJsonFile(const std::string& path) {
    const auto text = engine::ReadWholeFile(path);
    return text ? engine::ParseJsonLimited(*text).value_or(OrderedJson{}) : OrderedJson{};
}

// A stand-in browser first on PATH while it lives, for the games started meanwhile: it writes
// each address it is given to `log` instead of opening anything.
struct RecordingBrowser {
    explicit RecordingBrowser(const std::string& folder) : log(folder + "/browser.txt") {
        const std::filesystem::path bin = std::filesystem::path(folder) / "bin";
        std::filesystem::create_directories(bin);
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << log << "'\n";
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        ::setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    }
    ~RecordingBrowser() { ::setenv("PATH", oldPath.c_str(), 1); }
    std::string log;
    std::string oldPath;
};

// The lines of a file another process is still writing, waiting a little for the first one.
std::string WaitForText(const std::string& path) {
    for (int i = 0; i < 250; ++i) {  // up to 10 s: the opener is a process of its own
        if (auto text = engine::ReadWholeFile(path); text && !text->empty()) return *text;
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    return "";
}

// Opens the settings panel of the SettingsTest screen, moves the music slider, redeems a gift
// code, opens the privacy page and logs out, checking what the player and the storage see.
TEST(SettingsPanel, VolumeGiftCodePrivacyPageAndLogOutFromAScript) {
    const std::string privacyPage =
        "file://" +
        (std::filesystem::absolute(NG_ASSET_DIR).lexically_normal() / "pages" / "privacy.html")
            .string();
    e2e::DataFolder folder;
    RecordingBrowser browser(folder.path);
    const auto run = e2e::RunGame(folder.path,
                                  {
                                      "frames 2",
                                      "click settingButton",
                                      "text bgmPercentText",
                                      "slide bgmSlider 0.5",
                                      "text bgmPercentText",
                                      "click giftButton",
                                      "click codeInput",
                                      "type  gratefulreview ",
                                      "click confirmButton",
                                      "toast",
                                      "active RedeemCodePanel",
                                      "wait 3.5",
                                      "active serviceButton",
                                      "click privacyButton",
                                      "urls",
                                      "click logoutButton",
                                      "scene",
                                      "save",
                                  },
                                  {"--dev", "--scene", "SettingsTest"});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), run.commands.size());
    EXPECT_EQ(run.Answer("text bgmPercentText", 0)["text"], "100%");
    EXPECT_EQ(run.Answer("text bgmPercentText", 1)["text"], "50%");
    EXPECT_EQ(run.Answer("toast")["toast"], "感谢测评");
    EXPECT_EQ(run.Answer("active RedeemCodePanel")["active"], false);
    // The shipped contacts hold no real address yet: 联系客服 stays hidden.
    EXPECT_EQ(run.Answer("active serviceButton")["active"], false);
    EXPECT_EQ(run.Answer("urls")["urls"], OrderedJson::array({privacyPage}));
    EXPECT_EQ(run.Answer("scene")["scene"], "StartGame");

    const OrderedJson saved = run.Answer("save")["record"];
    EXPECT_EQ(saved["redeemCodes"], OrderedJson::array({"GRATEFULREVIEW"}));
    EXPECT_EQ(saved["maxPowerPerDay"], 60);
    const OrderedJson prefs = ReadJsonFile(folder.path + "/prefs.json");
    EXPECT_FLOAT_EQ(prefs["BGM_VOLUME"].get<float>(), 0.5f);
    EXPECT_FLOAT_EQ(prefs["SFX_VOLUME"].get<float>(), 1.0f);
    // The installed page went to the system's browser as one argument.
    EXPECT_EQ(WaitForText(browser.log), privacyPage + "\n");
}

// At home the back button closes the topmost panel, one at a time, and with none open leaves
// the home as it is.
TEST(BackButton, AtHomeClosesThePanelsFromTheTopAndNothingMore) {
    const e2e::Run run = e2e::RunScript(
        {"frames 2", "key Escape", "scene", "click settingButton", "click giftButton", "key Escape",
         "active RedeemCodePanel", "active SettingPanelUI", "key Escape", "active SettingPanelUI",
         "click taskButton", "key Escape", "active TaskPanel", "key Escape", "scene"},
        {"--scene", "Home"});
    ASSERT_EQ(run.lines.size(), run.commands.size());
    for (const OrderedJson& line : run.lines)
        EXPECT_TRUE(line["ok"].get<bool>()) << line.dump();
    EXPECT_EQ(run.Answer("scene", 0)["scene"], "Home");
    EXPECT_EQ(run.Answer("active RedeemCodePanel")["active"], false);
    EXPECT_EQ(run.Answer("active SettingPanelUI", 0)["active"], true);
    EXPECT_EQ(run.Answer("active SettingPanelUI", 1)["active"], false);
    EXPECT_EQ(run.Answer("active TaskPanel")["active"], false);
    EXPECT_EQ(run.Answer("scene", 1)["scene"], "Home");
}

// In the market the back button closes the settings, then the cart, and no more.
TEST(BackButton, InTheMarketClosesTheSettingsThenTheCart) {
    const e2e::Run run =
        e2e::RunScript({"frames 2", "click roleButton", "click settingButton", "key Escape",
                        "active SettingPanelUI", "active CartPanelUI", "key Escape",
                        "active CartPanelUI", "key Escape", "scene"},
                       {"--scene", "Market"});
    ASSERT_EQ(run.lines.size(), run.commands.size());
    for (const OrderedJson& line : run.lines)
        EXPECT_TRUE(line["ok"].get<bool>()) << line.dump();
    EXPECT_EQ(run.Answer("active SettingPanelUI")["active"], false);
    EXPECT_EQ(run.Answer("active CartPanelUI", 0)["active"], true);
    EXPECT_EQ(run.Answer("active CartPanelUI", 1)["active"], false);
    EXPECT_EQ(run.Answer("scene")["scene"], "Market");
}

}  // namespace
