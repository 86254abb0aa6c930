/*
 * Loads the game's JSON catalogues and checks both the shipped content and the exact message given
 * for each kind of broken file. The fixture copies the data files into the test's folder and
 * points the asset registry there, so tests may rewrite, delete or replace files without touching
 * the originals. The failure test loads a whole set first, breaks one file, then checks that the
 * next load fails while the catalogues from the earlier load stay in place.
 */
#include <fstream>
#include <functional>
#include <set>

#include "engine/data/AssetRegistry.h"
#include "game/Root/Catalogues.h"
#include "tests/game/Common/GameTestFixture.h"

using namespace game;
using engine::OrderedJson;

// Each test works on a copy of the shipped data files in a folder of its own.
class CatalogueTest : public GameTest {
  protected:
    std::string shipped;
    std::filesystem::path assets;

    void SetUp() override {
        GameTest::SetUp();
        // The shipped folder has to be read before SetAssetFolder below redirects the registry;
        // afterwards the registry would only name the copy, and there would be nothing to restore
        // from.
        shipped = engine::AssetRegistry::Instance().assetFolder();
        assets = dir / "assets";
        std::filesystem::create_directories(assets / "data");
        for (const char* file :
             {"goods.json", "foods.json", "seasons.json", "sounds.json", "reviews.json",
              "customers.json", "fire.json", "contacts.json", "redeem_codes.json", "settings.json",
              "phone_products.json", "tasks.json", "achievements.json", "market.json",
              "passages.json", "stories.json"})
            std::filesystem::copy_file(std::filesystem::path(shipped) / "data" / file,
                                       assets / "data" / file);
        // From here on LoadCatalogues reads the copies. Every file it needs must be in the list
        // above, or the load of an unbroken set would fail as well.
        engine::AssetRegistry::Instance().SetAssetFolder(assets.string());
    }

  public:
    // Joined with plain slashes because the expected messages begin with this path and are
    // compared character by character.
    std::string PathOf(const std::string& file) const { return assets.string() + "/data/" + file; }
    // Parses the file, lets the caller change the tree and writes it back. The file must exist and
    // hold valid JSON, since both results are dereferenced directly; cases that need invalid text
    // use WriteText instead.
    void Edit(const std::string& file, const std::function<void(OrderedJson&)>& change) {
        OrderedJson list = *engine::ParseJsonLimited(*engine::ReadWholeFile(PathOf(file)));
        change(list);
        WriteText(file, engine::DumpJson(list, 2));
    }
    // Replaces the whole content and accepts text that is not JSON. The stream is a temporary, so
    // it is flushed and closed at the end of the statement, before a following load opens the
    // file.
    void WriteText(const std::string& file, const std::string& text) {
        std::ofstream(PathOf(file), std::ios::trunc) << text;
    }
};

TEST_F(CatalogueTest, TheShippedCataloguesLoadWhole) {
    std::string error;
    ASSERT_TRUE(LoadCatalogues(error)) << error;
    const auto& goods = GameCatalogues().goods;
    const auto& foods = GameCatalogues().foods;
    EXPECT_EQ(goods.size(), 8u);
    ASSERT_EQ(foods.size(), 6u);
    const char* names[] = {"韭菜", "鸡翅", "五花肉", "龙虾", "和牛", "帝王蟹"};
    // A set drops repeats, so the size checked after the loop is the number of different spending
    // levels the six foods cover.
    std::set<ConsumerLevel> levels;
    for (std::size_t i = 0; i < foods.size(); ++i) {
        EXPECT_EQ(foods[i].foodName, names[i]);
        // Foods must stand in the order of their type numbers, which start at 1: the entry at
        // index 0 has type 1, the one at index 5 type 6.
        EXPECT_EQ(static_cast<int>(foods[i].foodType), static_cast<int>(i) + 1);
        EXPECT_TRUE(foods[i].rawSprite && foods[i].cookingSprite && foods[i].cookedSprite &&
                    foods[i].burnedSprite);
        levels.insert(foods[i].consumerLevel);
    }
    EXPECT_EQ(levels.size(), 4u);
    EXPECT_EQ(engine::AssetRegistry::Instance().NameOf(foods[1].cookedSprite),
              "food/chicken_wings_cooked");
}

TEST_F(CatalogueTest, ABrokenFileIsRefusedWithOneMessageAndNothingIsKept) {
    // file, change -> the message
    struct Case {
        std::string file;
        std::function<void(CatalogueTest&)> breakIt;
        std::string message;
    };
    // Wraps a change to the JSON tree as a case action. File and change are captured by value
    // because they are parameters of this lambda and are gone by the time the action runs.
    auto edit = [](std::string file, std::function<void(OrderedJson&)> change) {
        return [file, change](CatalogueTest& t) { t.Edit(file, change); };
    };
    const std::string foods = PathOf("foods.json"), goods = PathOf("goods.json");
    // Messages for list files count entries from 1, so a change to l[1] is reported as entry 2.
    // Some rows break a rule between entries or files: moving l[5] to level 0 leaves
    // QuiteExpensive without a food, and erasing l[7] leaves KingCrab without a good.
    const Case cases[] = {
        {"foods.json", edit("foods.json", [](OrderedJson& l) { l[1].erase("burnedMin"); }),
         foods + ": entry 2 (鸡翅): missing field \"burnedMin\""},
        {"foods.json", edit("foods.json", [](OrderedJson& l) { l[1]["goodsId"] = 4; }),
         foods + ": entry 2 (鸡翅): goodsId Coal is no food good of goods.json"},
        {"foods.json", edit("foods.json", [](OrderedJson& l) { l[1]["goodsId"] = 3; }),
         foods + ": entry 2 (鸡翅): its good PorkBelly becomes PorkBelly, not ChickenWings"},
        {"foods.json", edit("foods.json", [](OrderedJson& l) { l[0]["burnedMn"] = 1; }),
         foods + ": entry 1 (韭菜): unknown field \"burnedMn\""},
        {"foods.json", edit("foods.json", [](OrderedJson& l) { l[2]["cookedMax"] = 200; }),
         foods + ": entry 3 (五花肉): needs 0 <= rawMax <= cookingMax <= cookedMax < burnedMin"},
        {"foods.json", edit("foods.json", [](OrderedJson& l) { l[5]["consumerLevel"] = 0; }),
         foods + ": no food for the spending level QuiteExpensive"},
        {"goods.json", edit("goods.json", [](OrderedJson& l) { l[1]["maxPrice"] = "lots"; }),
         goods + ": entry 2 (鸡翅): field \"maxPrice\": expected a whole number, found \"lots\""},
        {"goods.json", edit("goods.json", [](OrderedJson& l) { l[1]["foodType"] = 9; }),
         goods + ": entry 2 (鸡翅): foodType 9 has no entry in foods.json"},
        {"goods.json", edit("goods.json", [](OrderedJson& l) { l.erase(7); }),
         goods + ": no entry for the good KingCrab"},
        {"goods.json", [](CatalogueTest& t) { t.WriteText("goods.json", "[{\"goodsId\": 1,"); },
         goods + ": not valid JSON"},
        {"goods.json", [](CatalogueTest& t) { std::filesystem::remove(t.PathOf("goods.json")); },
         goods + ": cannot be read"},
        {"goods.json",
         [](CatalogueTest& t) {
             // The name must be free before a link can be created under it. /dev/zero opens
             // normally but never ends, so the loader has to refuse it by file type instead of
             // reading to the end.
             std::filesystem::remove(t.PathOf("goods.json"));
             std::filesystem::create_symlink("/dev/zero", t.PathOf("goods.json"));
         },
         goods + ": cannot be read (it is not a regular file)"},
        {"seasons.json", [](CatalogueTest& t) { t.WriteText("seasons.json", "{"); },
         PathOf("seasons.json") + ": not valid JSON"},
        {"seasons.json", [](CatalogueTest& t) { t.WriteText("seasons.json", "[]"); },
         PathOf("seasons.json") + ": holds no seasonings"},
        {"seasons.json",
         [](CatalogueTest& t) { std::filesystem::remove(t.PathOf("seasons.json")); },
         PathOf("seasons.json") + ": the file cannot be read"},
        {"settings.json",
         [](CatalogueTest& t) { t.WriteText("settings.json", R"({"gameVersion": 3})"); },
         PathOf("settings.json") + ": field \"gameVersion\": expected a text, found 3"},
        {"redeem_codes.json",
         [](CatalogueTest& t) {
             // Valid JSON with readable field types, so the refusal comes from the range check on
             // the amount and not from parsing.
             t.WriteText("redeem_codes.json", R"([{"code": "A", "rewardType": 0, "amount": -5}])");
         },
         PathOf("redeem_codes.json") + ": entry 1 (A): \"amount\" is negative"},
        {"tasks.json", edit("tasks.json", [](OrderedJson& l) { l[1]["taskId"] = l[0]["taskId"]; }),
         PathOf("tasks.json") + ": entry 2 (出餐10次): repeats taskId unlock_garlic_chives"},
        {"tasks.json", edit("tasks.json", [](OrderedJson& l) { l[1]["rewardMoney"] = -5; }),
         PathOf("tasks.json") + ": entry 2 (出餐10次): rewardMoney must be 0..1000000"},
        {"achievements.json", edit("achievements.json", [](OrderedJson& l) { l[0]["target"] = 0; }),
         PathOf("achievements.json") + ": entry 1 (第一桶金): target must be at least 1"},
        {"phone_products.json",
         edit("phone_products.json", [](OrderedJson& l) { l[0]["productId"] = 12; }),
         PathOf("phone_products.json") + ": entry 1 (二手电动车): productId 12 names no product"},
    };
    for (const Case& c : cases) {
        // Each round starts from the whole file and a load that succeeds. This gives the checks
        // after the failure an earlier result to compare with, and shows that the failure comes
        // from the change alone.
        std::filesystem::copy_file(std::filesystem::path(shipped) / "data" / c.file,
                                   assets / "data" / c.file,
                                   std::filesystem::copy_options::overwrite_existing);
        std::string error;
        ASSERT_TRUE(LoadCatalogues(error)) << error;
        // Copied out before the break, because the failed load must leave this value as it was.
        const float wingsBurned = GameCatalogues().foods[1].burnedMin;

        c.breakIt(*this);
        EXPECT_FALSE(LoadCatalogues(error)) << c.message;
        // Comparing the full text also proves that a single problem is reported, with nothing left
        // over from the successful load before it.
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(GameCatalogues().goods.size(), 8u);  // the last good load stays
        EXPECT_EQ(GameCatalogues().foods[1].burnedMin, wingsBurned);
        std::filesystem::remove(assets / "data" / c.file);  // a link is replaced, not followed
        // Puts the file back for the following rows, which may break a different one; a file left
        // broken would make their first load fail.
        std::filesystem::copy_file(std::filesystem::path(shipped) / "data" / c.file,
                                   assets / "data" / c.file);
    }
}
