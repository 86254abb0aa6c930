/*
 * Covers the passage played between two scenes: which one belongs to a move, how the figure
 * crosses, and what happens when a part is missing. Tests fill passages and record the pair of
 * scenes with Travel. OpenPassage then builds a scene holding a SceneTransitionPanel, which looks
 * up the passage, makes the figure and loads the target on arrival. The last tests check the
 * shipped passages and the messages for a broken file.
 */
#include <filesystem>
#include <functional>

#include "engine/data/AssetRegistry.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/Common/SceneTransition/SceneTransitionManager.h"
#include "game/Common/SceneTransition/SceneTransitionPanel.h"
#include "game/Root/Catalogues.h"
#include "tests/game/StartGame/FrontFixture.h"

using game::SceneTransitionConfig;
using game::SceneType;

namespace {

// The length of one frame in seconds, used to work out how far the figure should have moved.
constexpr double kFrame = 1.0 / 60.0;

class SceneTransitionTest : public FrontTest {
  protected:
    // Copied into the panel when the scene is built, so changes made after OpenPassage do not
    // reach it.
    std::vector<SceneTransitionConfig> passages;
    bool figureHasAnimator = true;
    // Set only when the panel asks for a figure, so null means that none was made. It points into
    // the passage scene and must not be used once another scene has loaded.
    engine::RectTransform* figure = nullptr;
    std::string figureArt;

    static SceneTransitionConfig Passage(SceneType type, engine::Vector2 start, engine::Vector2 end,
                                         int seconds) {
        SceneTransitionConfig passage;
        passage.sceneType = type;
        passage.figure = "passage/cart_1";
        passage.startX = start.x;
        passage.startY = start.y;
        passage.endX = end.x;
        passage.endY = end.y;
        passage.playSecond = seconds;
        return passage;
    }
    // The passage scene with these passages and a bare figure.
    void OpenPassage(const std::string& sceneName = game::kTransitionScene) {
        // The builder reads the fixture's members when the scene loads, so a test can change them
        // and call this again to get a new passage.
        Open(sceneName, [this] {
            auto* stage = engine::CreateUIObject("stage", nullptr);
            auto* panel = stage->AddComponent<game::SceneTransitionPanel>();
            panel->sceneTransitionConfigs = passages;
            panel->stage = stage;
            // Takes the place of the real figure: it notes the art that was asked for and returns
            // an empty rectangle, with or without an Animator as the test wants.
            panel->gameObjectPrefab = [this](engine::GameObject* parent,
                                             const SceneTransitionConfig& passage) {
                figureArt = passage.figure;
                figure = engine::CreateUIRect("figure", parent);
                if (figureHasAnimator) figure->gameObject()->AddComponent<engine::Animator>();
                return figure->gameObject();
            };
        });
    }
    // Call this before OpenPassage, because the panel may finish its work within the first frame.
    static void Travel(const std::string& from, const std::string& to) {
        game::SceneTransitionManager::Instance->SetFromScene(from, to);
    }
};

TEST_F(SceneTransitionTest, TheFourMovesHaveTheirPassageAndAnyOtherPairWalksToTheMarket) {
    // from, to, passage
    const std::vector<std::tuple<std::string, std::string, SceneType>> cases = {
        {"Home", "Market", SceneType::HomeToMarket},
        {"Home", "WorkPlace", SceneType::HomeToWorkPlace},
        {"Market", "Home", SceneType::MarketToHome},
        {"WorkPlace", "Home", SceneType::WorkPlaceToHome},
        {"Market", "WorkPlace", SceneType::HomeToMarket},
        {"home", "Market", SceneType::HomeToMarket},
    };
    // Market to WorkPlace is not one of the four moves, and "home" differs in case from the scene
    // name; both fall back to HomeToMarket.
    for (const auto& [from, to, type] : cases)
        EXPECT_EQ(game::GetSceneType(from, to), type) << from << " -> " << to;
}

TEST_F(SceneTransitionTest, TheFigureCrossesAtDistanceOverSecondsAndTheTargetLoadsOnArrival) {
    passages = {Passage(SceneType::WorkPlaceToHome, {0, 0}, {10, 0}, 2)};
    Travel("WorkPlace", "Home");
    OpenPassage();
    // One frame has moved it by 5 units a second.
    EXPECT_NEAR(figure->anchoredPosition.x, 5.0 * kFrame, 1e-4);
    // Ten units in two seconds are 5 units a second, or 1/12 a frame. With the opening frame, 60
    // frames give 5.0 and 118 give about 9.83, so the passage still shows. The three frames after
    // that cover the arrival at 120 and the change of scene.
    Frames(59);
    EXPECT_NEAR(figure->anchoredPosition.x, 5.0, 1e-3);
    Frames(58);
    EXPECT_EQ(Scene(), game::kTransitionScene);
    Frames(3);
    EXPECT_EQ(Scene(), "Home");
    // The pair stays for the rest of the run.
    EXPECT_EQ(game::SceneTransitionManager::Instance->toScene, "Home");
}

TEST_F(SceneTransitionTest, APassageThatStartsWhereItEndsLoadsTheTargetAtOnce) {
    // No distance over two seconds is a speed of zero, so a figure left to walk would never
    // arrive. The target has to load within the opening frame.
    passages = {Passage(SceneType::HomeToWorkPlace, {40, 40}, {40, 40}, 2)};
    Travel("Home", "WorkPlace");
    OpenPassage();
    EXPECT_EQ(Scene(), "WorkPlace");
}

TEST_F(SceneTransitionTest, WithoutAnyRecordedPairTheWayToTheMarketPlays) {
    // The passage that must not play comes first, so picking by position instead of by type would
    // lead to the wrong one.
    passages = {Passage(SceneType::MarketToHome, {0, 0}, {1, 0}, 1),
                Passage(SceneType::HomeToMarket, {0, 0}, {1, 0}, 1)};
    // With the manager gone there is no recorded pair to read, and the panel has to manage with
    // Instance null.
    engine::GameObject::Destroy(game::SceneTransitionManager::Instance->gameObject());
    Frames(1);
    ASSERT_EQ(game::SceneTransitionManager::Instance, nullptr);
    OpenPassage();
    // One unit in one second takes 60 frames; the opening frame and these 61 leave room for the
    // change of scene.
    Frames(61);
    EXPECT_EQ(Scene(), "Market");
}

TEST_F(SceneTransitionTest, AMissingPassageOrAnimationStillTakesThePlayerToTheTarget) {
    Travel("Market", "Home");
    // The only passage is for another move, so the lookup for Market to Home finds nothing. The
    // target loads without a crossing, and the log names the pair.
    passages = {Passage(SceneType::HomeToMarket, {0, 0}, {10, 0}, 2)};
    OpenPassage();
    EXPECT_EQ(Scene(), "Home");
    EXPECT_TRUE(Logged("Transition config missing : Market -> Home"));

    // The passage now matches and only the Animator is missing. The pair recorded above still
    // holds, so Travel is not called again.
    passages = {Passage(SceneType::MarketToHome, {0, 0}, {10, 0}, 2)};
    figureHasAnimator = false;
    OpenPassage();
    EXPECT_EQ(Scene(), "Home");
    EXPECT_TRUE(Logged("Transition Not Found : Market -> Home"));
}

// owns the e-bike, the passage has a ridden figure | the figure that crosses
TEST_F(SceneTransitionTest, AnOwnedEbikeRidesThePassagesThatHaveARiddenFigure) {
    const struct {
        bool ownsEbike;
        const char* ebikeFigure;
        const char* shown;
    } rows[] = {
        {false, "passage/ebike_1", "passage/cart_1"},
        {true, "passage/ebike_1", "passage/ebike_1"},
        {true, "", "passage/cart_1"},
    };
    // The ridden figure needs both the owned product and a figure to ride; the last row shows that
    // an empty ebikeFigure falls back to the cart. The products are cleared in each round so that
    // no row inherits the e-bike.
    for (const auto& row : rows) {
        Record().phoneProduct.clear();
        if (row.ownsEbike) Record().phoneProduct.push_back(game::PhoneProductId::Ebike);
        passages = {Passage(SceneType::HomeToMarket, {0, 0}, {10, 0}, 2)};
        passages[0].ebikeFigure = row.ebikeFigure;
        Travel("Home", "Market");
        OpenPassage();
        EXPECT_EQ(figureArt, row.shown) << row.ownsEbike << " " << row.ebikeFigure;
    }
}

TEST_F(SceneTransitionTest, APanelOutsideThePassageSceneDoesNothing) {
    // The passage starts where it ends, so a working panel would leave for the target at once.
    // Staying in Elsewhere therefore shows that the panel did nothing.
    passages = {Passage(SceneType::HomeToMarket, {0, 0}, {0, 0}, 1)};
    OpenPassage("Elsewhere");
    Frames(2);
    EXPECT_EQ(Scene(), "Elsewhere");
    EXPECT_EQ(figure, nullptr);
    EXPECT_TRUE(Logged("非TransitionScene break"));
}

TEST_F(SceneTransitionTest, TravelThroughPassageRecordsThePairAndOpensThePassage) {
    Open("Home", [] {});
    // The passage scene is registered without a panel, so nothing moves on to the market before
    // the scene name is read.
    engine::SceneManager::Register(game::kTransitionScene, [] {});
    game::TravelThroughPassage("Home", "Market");
    Frames(1);
    EXPECT_EQ(Scene(), game::kTransitionScene);
    EXPECT_EQ(game::SceneTransitionManager::Instance->fromScene, "Home");
    EXPECT_EQ(game::SceneTransitionManager::Instance->toScene, "Market");
}

TEST_F(SceneTransitionTest, TheShippedPassagesLastTwoToThreeSecondsWithEveryFrameDrawn) {
    std::string error;
    ASSERT_TRUE(game::LoadCatalogues(error)) << error;
    const std::filesystem::path art =
        std::filesystem::path(engine::AssetRegistry::Instance().assetFolder()) / "art";
    for (const SceneTransitionConfig& passage : game::GameCatalogues().passages) {
        EXPECT_GE(passage.playSecond, 2);
        EXPECT_LE(passage.playSecond, 3);
        EXPECT_GE(passage.frameCount, 3) << passage.figure;
        EXPECT_TRUE(std::filesystem::exists(art / (passage.street + ".svg"))) << passage.street;
        // Both figures are checked, as AsMadeBy may choose another one for an owner of the e-bike.
        // Frames count from 0 to frameCount - 1, and each needs its own drawing.
        for (const bool ownsEbike : {false, true}) {
            const SceneTransitionConfig made = game::AsMadeBy(passage, ownsEbike);
            for (int frame = 0; frame < made.frameCount; ++frame)
                EXPECT_TRUE(std::filesystem::exists(art / (made.FrameArt(frame) + ".svg")))
                    << made.FrameArt(frame);
        }
    }
}

// Each edit of the shipped passages and the part of the message it must give.
TEST_F(SceneTransitionTest, ABrokenPassageFileIsRefusedNamingTheEntry) {
    // Read before the loop, because WriteAsset switches the asset folder to the scratch one and
    // the shipped file could no longer be found through it.
    const std::string shipped = *engine::ReadWholeFile(
        engine::AssetRegistry::Instance().assetFolder() + "/data/passages.json");
    // Messages count entries from one while the list counts from zero, so an edit of list[1] is
    // reported as entry 2. The figure edits drop the "_1" ending that marks the first frame, as in
    // "passage/cart_1".
    const std::vector<std::pair<std::function<void(engine::OrderedJson&)>, std::string>> cases = {
        {[](engine::OrderedJson& list) { list.erase(3); }, "no passage of sceneType 3"},
        {[](engine::OrderedJson& list) { list[1]["playSecond"] = 0; }, "entry 2: \"playSecond\""},
        {[](engine::OrderedJson& list) { list[0]["frameCount"] = 0; }, "entry 1: \"frameCount\""},
        {[](engine::OrderedJson& list) { list[2]["figure"] = "passage/cart"; }, "first frame"},
        {[](engine::OrderedJson& list) { list[0]["ebikeFigure"] = "passage/ebike"; },
         "entry 1: \"ebikeFigure\""},
        {[](engine::OrderedJson& list) { list[0]["sceneType"] = 9; }, "names no passage"},
        {[](engine::OrderedJson& list) { list[0].erase("caption"); }, "missing field \"caption\""},
    };
    for (const auto& [edit, message] : cases) {
        // Parsed anew for every case, so each file has a single fault and the message can only
        // come from that edit.
        engine::OrderedJson list = *engine::ParseJsonLimited(shipped);
        edit(list);
        WriteAsset("passages.json", engine::DumpJson(list, 2));
        // The list starts with one entry and must still have one after the refusal, so a failed
        // read neither empties it nor adds the entries read before the error.
        std::vector<SceneTransitionConfig> read = {Passage(SceneType::HomeToMarket, {}, {}, 1)};
        std::string error;
        EXPECT_FALSE(game::ReadPassageCatalogue("passages.json", read, error)) << message;
        EXPECT_NE(error.find(message), std::string::npos) << error;
        EXPECT_EQ(read.size(), 1u);
    }
}

}  // namespace
