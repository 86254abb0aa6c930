/*
 * Checks the market's own catalogue file: that the shipped talks match the order in which goods
 * are unlocked, and that each broken entry is refused with a message naming its place. The fixture
 * copies the shipped data folder and redirects the asset registry to it. The failure test writes a
 * changed market file into that copy and loads all catalogues, so the other files stay whole and
 * the message can only concern the market.
 */
#include <fstream>
#include <functional>

#include "engine/data/AssetRegistry.h"
#include "game/Home/Task/TaskManager.h"
#include "game/Root/Catalogues.h"
#include "tests/game/Common/GameTestFixture.h"

using namespace game;
using engine::OrderedJson;

// market.json edited in a copy of the shipped data folder, loaded with every other catalogue.
class MarketCatalogueTest : public GameTest {
  protected:
    std::string shipped;
    std::string path;

    // The shipped path is taken before the registry is redirected. Copying without the recursive
    // option takes the files of the data folder but not the content of any subfolder.
    void SetUp() override {
        GameTest::SetUp();
        shipped = engine::AssetRegistry::Instance().assetFolder();
        std::filesystem::create_directories(dir / "assets");
        std::filesystem::copy(std::filesystem::path(shipped) / "data", dir / "assets" / "data");
        engine::AssetRegistry::Instance().SetAssetFolder((dir / "assets").string());
        path = (dir / "assets" / "data" / MarketCatalogue::kFile).string();
    }
    // Reads the shipped file and not the copy, so each call returns the market without the changes
    // of earlier cases.
    OrderedJson Shipped() const {
        return *engine::ParseJsonLimited(
            *engine::ReadWholeFile(shipped + "/data/" + MarketCatalogue::kFile));
    }
    void Write(const OrderedJson& market) const {
        std::ofstream(path, std::ios::trunc) << engine::DumpJson(market, 2);
    }
};

TEST_F(MarketCatalogueTest, TheShippedTalksCoverEveryFoodInUnlockOrder) {
    StartServices();
    // Chicken wings are sold from the first day, so their talk comes first; the others follow
    // the tasks that unlock their goods, or a later talk would wait behind an earlier one.
    std::vector<GoodsId> unlockOrder = {GoodsId::ChickenWings};
    for (const TaskData& task : TaskManager::Instance->GetTaskList())
        if (task.taskType == TaskType::UnlockGoods) unlockOrder.push_back(task.goodsId);
    std::vector<GoodsId> talkOrder;
    // Comparing whole vectors covers more than order: a food without a talk, or with two, makes
    // the lists differ as well.
    for (const TalkDialogueType& talk : GameCatalogues().market.talks) {
        talkOrder.push_back(talk.fGoodsId);
        EXPECT_GE(talk.dialogues.size(), 3u);
    }
    EXPECT_EQ(talkOrder, unlockOrder);
}

TEST_F(MarketCatalogueTest, ABrokenEntryIsRefusedNamingItsGood) {
    // change to the shipped file -> the problem after "<path>: "
    struct Case {
        std::function<void(OrderedJson&)> breakIt;
        std::string problem;
    };
    // Unlike the list files, positions here count from 0, so [3] is reported as entry 3. The name
    // in brackets follows the id after the change: giving talk 0 the id 4 makes it Coal.
    const Case cases[] = {
        {[](OrderedJson& m) { m.erase("seasonUsesPerPack"); },
         "missing field \"seasonUsesPerPack\""},
        {[](OrderedJson& m) { m["seasonUsesPerPack"] = 0; },
         "\"seasonUsesPerPack\" must be at least 1"},
        {[](OrderedJson& m) { m["unitsPerClick"].erase(7); },
         "unitsPerClick has no entry for 帝王蟹"},
        {[](OrderedJson& m) { m["unitsPerClick"][7]["goodsId"] = 12; },
         "unitsPerClick names 12, no good of goods.json"},
        {[](OrderedJson& m) { m["unitsPerClick"][3]["units"] = 0; },
         "unitsPerClick entry 3 (Coal): \"units\" must be at least 1"},
        {[](OrderedJson& m) { m["unitsPerClick"][1]["goodsId"] = 1; },
         "unitsPerClick entry 1 (GarlicChives): a second entry for this good"},
        {[](OrderedJson& m) { m["talks"][0]["fGoodsId"] = 4; },
         "talks entry 0 (Coal): no food good of goods.json"},
        {[](OrderedJson& m) { m["talks"][1]["fGoodsId"] = 2; },
         "talks entry 1 (ChickenWings): a second talk for this good"},
        {[](OrderedJson& m) { m["talks"][0]["dialogues"][1]["content"] = ""; },
         "talks entry 0 (ChickenWings): line 1: empty \"content\""},
        {[](OrderedJson& m) { m["talks"][0]["dialogues"][0]["speaker"] = "老板"; },
         "talks entry 0 (ChickenWings): line 0: unknown field \"speaker\""},
        {[](OrderedJson& m) { m["talk"] = m["talks"]; }, "unknown field \"talk\""},
    };
    for (const Case& c : cases) {
        // Every case begins with the shipped tree and overwrites the copy in full, so nothing has
        // to be restored between cases.
        OrderedJson market = Shipped();
        c.breakIt(market);
        Write(market);
        std::string error;
        EXPECT_FALSE(LoadCatalogues(error)) << c.problem;
        EXPECT_EQ(error, path + ": " + c.problem);
    }
}
