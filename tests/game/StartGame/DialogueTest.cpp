/*
 * Plays small stories built in code, one pointer press at a time, and then checks the reader of
 * the shipped story catalogue. The same presses drive two components on one screen: the manager,
 * which shows bubbles and leaves for the next scene, and the line player, which steps through its
 * own lines in a label. Scene changes need a frame to complete, and the bubbles belong to the
 * story scene, so they must be read before it is left. The reader is tested by editing the shipped
 * file and expecting a refusal.
 */
#include <functional>

#include "engine/data/AssetRegistry.h"
#include "engine/ui/Text.h"
#include "game/Dialog/DialogueManager.h"
#include "game/Dialog/StoryCatalogue.h"
#include "game/GameBG/DialoguePlayer.h"
#include "tests/game/StartGame/FrontFixture.h"

using game::DialogueManager;

namespace {

class DialogueTest : public FrontTest {
  protected:
    DialogueManager* manager = nullptr;
    game::DialoguePlayer* player = nullptr;
    // Runs parallel to the manager's dialogues: the same index means the same bubble in both.
    std::vector<engine::GameObject*> bubbles;

    // A story of `lines` bubbles that goes on to "Home", and the line player beside it.
    void OpenStory(int lines) {
        // The builder fills the fixture's pointers while the scene loads. It appends to bubbles,
        // so a test opens one story only.
        Open("Story", [this, lines] {
            auto* screen = engine::CreateUIObject("screen", nullptr);
            manager = screen->AddComponent<DialogueManager>();
            manager->senceName = "Home";
            for (int i = 0; i < lines; ++i) {
                auto* bubble = engine::CreateUIObject("bubble", screen);
                auto* text = engine::CreateUIObject("text", bubble)->AddComponent<engine::Text>();
                manager->dialogues.push_back({bubble, text, "line " + std::to_string(i + 1)});
                bubbles.push_back(bubble);
            }
            auto* label =
                engine::CreateUIObject("dialogueText", screen)->AddComponent<engine::Text>();
            // Old text that the player has to clear when it starts.
            label->text = "left over";
            player = screen->AddComponent<game::DialoguePlayer>();
            player->dialogueText = label;
        });
    }
    // Which bubbles show, as their lines ("" for a hidden one).
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        // The line is read from the text widget and not from the dialogue entry, so it appears
        // only if the manager really put it there.
        for (std::size_t i = 0; i < bubbles.size(); ++i)
            shown.push_back(bubbles[i]->activeSelf() ? manager->dialogues[i].text->text : "");
        return shown;
    }
};

TEST_F(DialogueTest, EachPressShowsTheNextBubbleAloneAndOneMoreLeaves) {
    OpenStory(3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"", "", ""}));
    Press();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"line 1", "", ""}));
    Press();
    Press();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"", "", "line 3"}));
    // The last bubble stays up until another press; reaching it does not end the story.
    EXPECT_EQ(Scene(), "Story");
    Press();
    Frames(1);
    EXPECT_EQ(Scene(), "Home");
    // Three presses show bubbles and the fourth leaves, with one sound for each.
    EXPECT_EQ(game::Feedback::TakeSounds().size(), 4u);
}

TEST_F(DialogueTest, AStoryWithoutLinesLeavesOnTheFirstPress) {
    // With no lines at all the first press is already the one past the end.
    OpenStory(0);
    Press();
    Frames(1);
    EXPECT_EQ(Scene(), "Home");
}

TEST_F(DialogueTest, SkipLeavesWithoutShowingTheRest) {
    OpenStory(3);
    Press();
    manager->Skip();
    // Read before the frame that changes the scene, while the bubbles still exist. Skip leaves the
    // current bubble showing and opens no other.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"line 1", "", ""}));
    Frames(1);
    EXPECT_EQ(Scene(), "Home");
}

TEST_F(DialogueTest, TheLinePlayerStartsEmptyAndKeepsItsLastLine) {
    // Nine bubbles outlast the four presses, so the manager does not leave the scene while the
    // line player is tested.
    OpenStory(9);
    EXPECT_EQ(player->dialogueText->text, "");
    Press();
    Press();
    Press();
    EXPECT_EQ(player->dialogueText->text, "男：我也去试一试做餐饮行业。");
    Press();
    // The fourth press finds no further line and the label keeps the one it had.
    EXPECT_EQ(player->dialogueText->text, "男：我也去试一试做餐饮行业。");
}

TEST_F(DialogueTest, TheShippedStoriesEndAtHomeAndAtTheStall) {
    std::vector<game::StoryData> stories;
    std::string error;
    ASSERT_TRUE(game::ReadStoryCatalogue(game::kStoryCatalogueFile, stories, error)) << error;
    // The result is used without a check, so a story missing under this name stops the test here.
    EXPECT_EQ(game::FindStory(stories, "StoryBackground")->nextScene, "Home");
    EXPECT_EQ(game::FindStory(stories, "GameIntroduction")->nextScene, "WorkPlace");
    for (const game::StoryData& story : stories)
        EXPECT_GE(story.lines.size(), 3u) << story.scene;
}

// Each edit of the shipped stories and the part of the message it must give.
TEST_F(DialogueTest, ABrokenStoryFileIsRefusedNamingTheEntry) {
    // The shipped text is read before the loop, because the first WriteAsset moves the asset
    // folder to the scratch one.
    const std::string shipped = *engine::ReadWholeFile(
        engine::AssetRegistry::Instance().assetFolder() + "/data/stories.json");
    const std::vector<std::pair<std::function<void(engine::OrderedJson&)>, std::string>> cases = {
        {[](engine::OrderedJson& list) { list.erase(1); },
         "no story for the scene GameIntroduction"},
        {[](engine::OrderedJson& list) { list[0]["nextScene"] = "Hom"; },
         "entry 1 (StoryBackground)"},
        {[](engine::OrderedJson& list) { list[1]["lines"][2]["side"] = "up"; }, "line 2: \"side\""},
        {[](engine::OrderedJson& list) { list[1]["lines"][0]["content"] = ""; }, "empty"},
        {[](engine::OrderedJson& list) { list[0].erase("lines"); }, "missing field \"lines\""},
        {[](engine::OrderedJson& list) { list[0]["mood"] = 1; }, "unknown field \"mood\""},
    };
    for (const auto& [edit, message] : cases) {
        // Parsed again for each case, so an edit does not carry over into the next one.
        engine::OrderedJson list = *engine::ParseJsonLimited(shipped);
        edit(list);
        WriteAsset("stories.json", engine::DumpJson(list, 2));
        // One placeholder entry goes in, and its count is checked afterwards: a refused file must
        // not clear or extend the caller's list.
        std::vector<game::StoryData> read(1);
        std::string error;
        EXPECT_FALSE(game::ReadStoryCatalogue("stories.json", read, error)) << message;
        EXPECT_NE(error.find(message), std::string::npos) << error;
        EXPECT_EQ(read.size(), 1u);
    }
}

}  // namespace
