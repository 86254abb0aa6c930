/*
 * Checks the review texts from the JSON catalogue to the sentence a customer leaves. The manager
 * loads the catalogue when it wakes, unless a builder has already filled its lists, and then hands
 * out random reviews, bad ones by issue. The shipped file is checked by counts and by the first
 * and last texts, while broken or absent files are read from a temporary asset folder. That folder
 * has to be in place before the manager is created, because loading happens at that moment.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/data/AssetRegistry.h"
#include "game/BBQ/Cusumer/Remark/ReviewCatalogue.h"
#include "game/BBQ/Cusumer/Remark/ReviewManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using game::ReviewIssueType;
using game::ReviewManager;

class ReviewTest : public EngineTest {
  protected:
    ReviewManager* CreateManager() {
        return engine::GameObject::Create("ReviewManager")->AddComponent<ReviewManager>();
    }
};

TEST_F(ReviewTest, ShippedCatalogueHoldsEveryText) {
    ReviewManager* manager = CreateManager();
    ASSERT_EQ(manager->goodReviews.size(), 43u);
    EXPECT_EQ(manager->goodReviews.front().content, "晚上来份XX真的太幸福了，味道绝了！");
    EXPECT_EQ(manager->goodReviews[9].content, "烟火气十足，这才是深夜该有的味道。");
    EXPECT_EQ(manager->goodReviews.back().content, "算是这条街的宝藏摊位了，为XX疯狂打call。");

    // issue, its first text, its last text
    const struct {
        ReviewIssueType issue;
        const char* first;
        const char* last;
    } cases[] = {
        {ReviewIssueType::Timeout, "说好十分钟出餐，结果等了快一小时，XX上来都凉了。",
         "旁边桌比我们晚来都吃上了，我们的XX还没影。"},
        {ReviewIssueType::BothBurned, "XX两面全烤黑了，一股焦苦味，根本没法吃。",
         "XX烤得跟煤球似的，正反面全是黑的，浪费钱。"},
        {ReviewIssueType::OneSideBurned, "XX一面是焦的另一面还行，明显翻面翻晚了。",
         "XX翻面慢了，底下一面全黑，上面倒是还能看。"},
        {ReviewIssueType::OneSideRaw, "XX一面熟了另一面还生着，这技术也太差了。",
         "XX翻面后就没怎么烤，底下一面几乎是生的。"},
        {ReviewIssueType::BothRaw, "XX两面都没烤熟，咬开里面全是生的，太吓人了。",
         "双面夹生的XX也敢端给客人，胆子和水平都离谱。"},
        {ReviewIssueType::WrongSeasoning, "调料明显放错了，XX味道跟点的完全不一样。",
         "味道完全不对，XX肯定调料放错了，白花钱。"},
        {ReviewIssueType::MissingSeasoning, "说好的调料都没放齐，XX吃着寡淡无味。",
         "老板忘了撒料吧，XX一口下去什么味都没有。"},
    };
    ASSERT_EQ(manager->badReviews.size(), 56u);
    for (const auto& c : cases) {
        std::vector<std::string> texts;
        // Filtering keeps the order of the catalogue, so front and back are the first and last
        // text of the issue. Seven issues with 8 texts each make up the 56.
        for (const auto& review : manager->badReviews)
            if (review.issue == c.issue) texts.push_back(review.content);
        ASSERT_EQ(texts.size(), 8u) << static_cast<int>(c.issue);
        EXPECT_EQ(texts.front(), c.first);
        EXPECT_EQ(texts.back(), c.last);
    }
    // The manager reports a failed load in the log, so an empty log belongs to a good catalogue.
    EXPECT_TRUE(engine::Debug::TakeCaptured().empty());
}

TEST_F(ReviewTest, RandomBadReviewStaysWithinItsIssueAndReachesEveryText) {
    ReviewManager* manager = CreateManager();
    // A fixed seed makes the run repeatable. With 400 draws over 8 texts, about 50 each if they
    // fall evenly, a text that is still unseen points to a wrong range and not to bad luck.
    engine::Random::InitState(7);
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) {
        const game::BadReviewData* review = manager->GetRandomBadReview(ReviewIssueType::Timeout);
        ASSERT_NE(review, nullptr);
        ASSERT_EQ(review->issue, ReviewIssueType::Timeout);
        seen.insert(review->content);
    }
    EXPECT_EQ(seen.size(), 8u);
    // An issue value outside the enum matches no review and gives null, as an issue without texts
    // does.
    EXPECT_EQ(manager->GetRandomBadReview(static_cast<ReviewIssueType>(42)), nullptr);
}

TEST_F(ReviewTest, BuilderListsAreKeptAndEmptyListsGiveNoReview) {
    ReviewManager* manager = nullptr;
    {
        // Awake runs when the scope closes and keeps what the builder set.
        engine::BuildScope scope;
        manager = CreateManager();
        // Filling one list is enough to keep the catalogue out: the good reviews stay empty and
        // give null, and the bad list still holds its single entry at the end.
        manager->badReviews = {{"XX糊了", ReviewIssueType::BothBurned}};
    }
    EXPECT_EQ(manager->GetRandomGoodReview(), nullptr);
    EXPECT_EQ(manager->GetRandomBadReview(ReviewIssueType::BothRaw), nullptr);
    ASSERT_NE(manager->GetRandomBadReview(ReviewIssueType::BothBurned), nullptr);
    EXPECT_EQ(manager->badReviews.size(), 1u);
}

// The text is searched from left to right for pairs that do not overlap, so "XXX" with 鸡 becomes
// 鸡X. The search goes on behind the inserted name; otherwise a food called "XX" would be replaced
// without end. An empty name simply removes the placeholder.
TEST(ReviewText, ReplaceFoodName) {
    // text, food name, expected
    const struct {
        const char* text;
        const char* food;
        const char* expected;
    } cases[] = {
        {"XX两面全烤黑了，一股焦苦味，根本没法吃。", "鸡翅",
         "鸡翅两面全烤黑了，一股焦苦味，根本没法吃。"},
        {"XX配XX", "韭菜", "韭菜配韭菜"},
        {"烟火气十足，这才是深夜该有的味道。", "鸡翅", "烟火气十足，这才是深夜该有的味道。"},
        {"", "鸡翅", ""},
        {"来份XX", "", "来份"},
        {"XXX", "鸡", "鸡X"},
        {"烤XX", "XX", "烤XX"},  // the name is not searched again
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReviewManager::ReplaceFoodName(c.text, c.food), c.expected) << c.text;
}

class ReviewFileTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder_ =
            std::filesystem::temp_directory_path() / ("ng_review_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "data");
        // From here on the catalogue is looked up in the temporary folder, which has no
        // reviews.json until Write is called.
        engine::AssetRegistry::Instance().SetAssetFolder(folder_.string());
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        EngineTest::TearDown();
    }
    void Write(const std::string& text) {
        // Opening the stream truncates the file, so a case does not see the text of the one
        // before.
        std::ofstream(folder_ / "data" / ReviewManager::kCatalogueFile) << text;
    }
    std::filesystem::path folder_;
};

TEST_F(ReviewFileTest, BrokenFilesAreRefusedWithTheirReason) {
    // file text, part of the message
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {R"([{"content": "好吃"}, {"content": "糊了", "issue": 9}])",
         "entry 2 (糊了): \"issue\" 9"},
        {R"([{"content": ""}])", "entry 1: empty \"content\""},
        {R"([{"content": "好吃", "stars": 5}])", "unknown field \"stars\""},
        {R"({"content": "好吃"})", "expected a list"},
        {"[{", "not valid JSON"},
    };
    for (const auto& c : cases) {
        Write(c.text);
        // The first case begins with a valid good review and fails at its second entry. The list
        // must still hold just this one item, so entries are handed over only once the whole file
        // has passed.
        std::vector<game::GoodReviewData> good{{"kept"}};
        std::vector<game::BadReviewData> bad;
        std::string error;
        EXPECT_FALSE(game::ReadReviewCatalogue(ReviewManager::kCatalogueFile, good, bad, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find("reviews.json"), std::string::npos) << error;
        EXPECT_EQ(good.size(), 1u);
    }
}

// Nothing is written to the folder, and without a build scope the manager loads as soon as it is
// added. The service must still exist and answer with null.
TEST_F(ReviewFileTest, MissingFileLeavesTheServiceEmptyWithAnError) {
    ReviewManager* manager =
        engine::GameObject::Create("ReviewManager")->AddComponent<ReviewManager>();
    EXPECT_EQ(manager->GetRandomGoodReview(), nullptr);
    const auto log = engine::Debug::TakeCaptured();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.front().find("cannot be read"), std::string::npos) << log.front();
}

}  // namespace
