/*
 * Reads seasoning catalogues, first the one the game ships and then small files written into the
 * test's folder. ReadSeasonCatalogue gives back the list, or nothing together with a message in
 * error that names the path and, where one entry is at fault, its position counted from 0. An
 * entry needs a type and a name; pictures may be left out, though the shipped entries are held to
 * having all six.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/data/AssetRegistry.h"
#include "game/BBQ/Season/SeasonCatalogue.h"
#include "tests/game/Common/GameTestFixture.h"

using namespace game;

namespace {

using SeasonCatalogue = GameTest;

TEST_F(SeasonCatalogue, TheGamesFileListsTheEightSeasoningsInTypeOrder) {
    const std::string path = engine::AssetRegistry::Instance().assetFolder() + "/data/seasons.json";
    std::string error;
    const auto items = ReadSeasonCatalogue(path, error);
    ASSERT_TRUE(items) << error;
    const char* const names[] = {"孜然", "洋葱", "椒盐", "芝麻", "蒜末", "油", "辣椒粉", "酱油"};
    ASSERT_EQ(items->size(), 8u);
    // The position in the file doubles as the type's number, so moving an entry fails here even if
    // its content is right.
    for (int i = 0; i < 8; ++i) {
        const SeasonItem& item = *(*items)[i];
        EXPECT_EQ(item.seasonType, static_cast<SeasonType>(i));
        EXPECT_EQ(item.seasonName, names[i]);
        for (engine::PictureRef picture :
             {item.icon, item.bottleSprite, item.operationArm, item.spoonSprite,
              item.fallEffectPrefab, item.foodEffectPrefab})
            EXPECT_TRUE(picture) << item.seasonName;
    }
    // The loop shows that a picture is set; its name shows that it is the right one.
    EXPECT_EQ(engine::AssetRegistry::Instance().NameOf((*items)[0]->bottleSprite),
              "season/cumin_bottle");
}

TEST_F(SeasonCatalogue, ABrokenFileIsRefusedWithOneMessageNamingFileAndEntry) {
    // A good entry placed first puts the fault at entry 1 and shows that the message counts
    // correctly. Type 8 is refused because the types run from 0 to 7, and "1" because it is text
    // and not a number.
    const std::string ok = R"({"seasonType":0,"seasonName":"孜然"})";
    // file content -> part of the message
    const std::pair<std::string, std::string> cases[] = {
        {"[" + ok + ",", "not valid JSON"},
        {R"({"seasonItems":[]})", "expected a list"},
        {"[]", "holds no seasonings"},
        {"[" + ok + R"(,{"seasonType":1}])", "entry 1 needs a seasonName"},
        {"[" + ok + R"(,{"seasonType":8,"seasonName":"盐"}])",
         "entry 1 (\"盐\") needs a seasonType"},
        {"[" + ok + R"(,{"seasonType":"1","seasonName":"盐"}])", "needs a seasonType"},
        {"[" + ok + "," + ok + "]", "entry 1 (\"孜然\") repeats seasonType 0"},
        {R"([{"seasonType":0,"seasonName":"孜然","icon":5}])", "icon must be an art name"},
        {"[" + ok + ",3]", "entry 1 is not an object"},
    };
    const std::string path = (dir / "seasons.json").string();
    for (const auto& [content, message] : cases) {
        // The unnamed stream closes at the end of the statement, so the content is on disk before
        // the read; opening it also cuts off the previous case's text.
        std::ofstream(path) << content;
        std::string error;
        EXPECT_FALSE(ReadSeasonCatalogue(path, error)) << content;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(ReadSeasonCatalogue((dir / "missing.json").string(), error));
    EXPECT_NE(error.find("missing.json: the file cannot be read"), std::string::npos) << error;
}

TEST_F(SeasonCatalogue, PicturesAreOptional) {
    const std::string path = (dir / "seasons.json").string();
    std::ofstream(path) << R"([{"seasonType":5,"seasonName":"油","bottleSprite":""}])";
    std::string error;
    auto items = ReadSeasonCatalogue(path, error);
    ASSERT_TRUE(items) << error;
    // An empty art name counts as no picture, just like the absent icon key, whereas the number 5
    // above is an error.
    EXPECT_FALSE((*items)[0]->bottleSprite);
    EXPECT_FALSE((*items)[0]->icon);
}

}  // namespace
