// Two games on one data folder: the one that came second refuses before it reads or cleans
// anything, the first plays and saves as if alone, and a killed game frees the folder at once.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "tests/e2e/GameSession.h"
#include "tests/e2e/RunGame.h"

namespace {

using engine::OrderedJson;

const std::vector<std::string> kSettings = {"--dev", "--scene", "SettingsTest"};

// A gift code redeemed on the settings (a gift saves at once); the stored record's answer.
OrderedJson RedeemGiftAndAskSaved(e2e::GameSession& game) {
    for (const char* step : {"frames 2", "click settingButton", "click giftButton",
                             "click codeInput", "type gratefulreview", "click confirmButton"}) {
        const OrderedJson answer = game.Send(step);
        EXPECT_TRUE(answer.is_object() && answer.value("ok", false)) << step << ": " << answer;
    }
    return game.Send("save");
}

bool GiftIn(const OrderedJson& record) {
    return record.is_object() && record.contains("redeemCodes") &&
           record["redeemCodes"] == OrderedJson::array({"GRATEFULREVIEW"});
}

bool GiftStored(const OrderedJson& saveAnswer) {
    return saveAnswer.is_object() && saveAnswer.value("ok", false) && GiftIn(saveAnswer["record"]);
}

// SDL_VIDEODRIVER set for the games this test starts, as it was once the test ends.
class VideoDriver {
  public:
    explicit VideoDriver(const char* driver) {
        if (const char* was = std::getenv("SDL_VIDEODRIVER")) was_ = was;
        ::setenv("SDL_VIDEODRIVER", driver, 1);
    }
    ~VideoDriver() {
        if (was_)
            ::setenv("SDL_VIDEODRIVER", was_->c_str(), 1);
        else
            ::unsetenv("SDL_VIDEODRIVER");
    }

  private:
    std::optional<std::string> was_;
};

// The second game started headless with a script, then for a window (whose notice must not
// wait for a click under a driver with no screen).
TEST(TwoGames, TheSecondRefusesAndTheFirstSavesAsIfAlone) {
    e2e::DataFolder folder, scratch;
    ASSERT_TRUE(engine::WriteFileAtomically(folder.path + "/prefs.json",
                                            R"({"USER_DATA": "{\"money\":1234}"})"));
    e2e::GameSession first(folder.path, kSettings);
    ASSERT_EQ(first.Send("frames 2").value("ok", false), true);
    const std::string refusal = "the data folder is in use by another game: " + folder.path + "\n";

    const e2e::Run scripted = e2e::RunGameBeside(scratch.path, folder.path, {"state", "save"});
    ASSERT_EQ(scripted.exitCode, 3);
    EXPECT_TRUE(scripted.lines.empty());
    EXPECT_EQ(engine::ReadWholeFile(scratch.path + "/err.txt"), refusal);

    const VideoDriver offscreen("offscreen");
    const e2e::Output windowed =
        e2e::RunNightgrillBeside(scratch.path, folder.path, {"--windowed"});
    EXPECT_EQ(windowed.exitCode, 3);
    EXPECT_EQ(windowed.err, refusal);

    EXPECT_TRUE(GiftStored(RedeemGiftAndAskSaved(first)));
    EXPECT_EQ(first.Finish(), 0);
    const auto stored =
        engine::ParseJsonLimited(engine::ReadWholeFile(folder.path + "/prefs.json").value_or("{}"));
    ASSERT_TRUE(stored && stored->contains("USER_DATA"));
    const auto record = engine::ParseJsonLimited((*stored)["USER_DATA"].get<std::string>());
    ASSERT_TRUE(record);
    EXPECT_TRUE(GiftIn(*record)) << *record;
}

TEST(TwoGames, AKilledGameLeavesTheFolderUsableAtOnce) {
    e2e::DataFolder folder, scratch;
    {
        e2e::GameSession first(folder.path, kSettings);
        ASSERT_TRUE(GiftStored(RedeemGiftAndAskSaved(first)));
        first.Kill();
    }
    const e2e::Run next = e2e::RunGameBeside(scratch.path, folder.path, {"save"});
    EXPECT_EQ(next.exitCode, 0) << engine::ReadWholeFile(scratch.path + "/err.txt").value_or("");
    ASSERT_EQ(next.lines.size(), next.commands.size());
    EXPECT_TRUE(GiftStored(next.Answer("save"))) << next.Answer("save");
}

}  // namespace
