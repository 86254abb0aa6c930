/*
 * Checks RedeemCodeManager without a screen: loading codes from the data file, normalising what is
 * typed, the order of the refusals, the rewards and what is stored. Redeem normalises the text,
 * then refuses it as blank, already used or unknown, in that order. An accepted code pays into the
 * player's record and is added to redeemCodes there. That list is what makes a second try fail, so
 * turns within one test depend on each other.
 */
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/Common/RedeemCode/RedeemCodeManager.h"
#include "tests/game/Settings/SettingsFixture.h"

using game::RedeemCodeManager;
using game::RewardType;

namespace {

class RedeemCodeTest : public SettingsTest {
  protected:
    RedeemCodeManager* manager = nullptr;

    void SetUp() override {
        SettingsTest::SetUp();
        // The codes are loaded by the time the component is added; tests read codeMap without
        // calling InitCodes themselves.
        manager =
            engine::GameObject::Create("RedeemCodeManager")->AddComponent<RedeemCodeManager>();
    }
    // What a player sees after typing `code`, and whether it was accepted.
    struct Answer {
        bool ok;
        std::string message;
    };
    // Joins the returned flag and the message written through the reference, so that a test can
    // check both from one call.
    Answer Redeem(const std::string& code) {
        std::string message;
        const bool ok = manager->Redeem(code, message);
        return {ok, message};
    }
};

TEST_F(RedeemCodeTest, BuiltInCodesComeFromTheDataFileInNormalisedForm) {
    ASSERT_EQ(manager->codeMap.size(), 2u);
    // The keys are the upper-case forms, so a lookup in codeMap has to use those and not the
    // spelling a player sees.
    const auto& gold = manager->codeMap.at("MERCIFORGAME");
    EXPECT_EQ(gold.rewardType, RewardType::Gold);
    EXPECT_EQ(gold.amount, 500);
    EXPECT_EQ(gold.message, "感谢游玩");
    const auto& stamina = manager->codeMap.at("GRATEFULREVIEW");
    EXPECT_EQ(stamina.rewardType, RewardType::MaxEnergy);
    EXPECT_EQ(stamina.amount, 20);
    EXPECT_EQ(stamina.message, "感谢测评");
}

// One record, the player typing these in turn: typed text | accepted | message.
TEST_F(RedeemCodeTest, ChecksBlankThenUsedThenKnownWhateverTheCaseAndBlanks) {
    const int money = Record().money;
    const int maxPower = Record().maxPowerPerDay;
    const int power = Record().currentPower;
    // The order counts, as all turns share one record. The first uses up MERCIFORGAME, so the next
    // two spellings are refused as used. Blanks at the ends are trimmed, the ideographic and
    // no-break spaces included, but one inside stays: "merci forgame" is a different, unknown
    // code.
    const struct {
        const char* typed;
        bool ok;
        const char* message;
    } turns[] = {
        {" merciforgame ", true, "感谢游玩"},
        {"MERCIFORGAME", false, "该兑换码已使用"},
        {"MercIForGame\t", false, "该兑换码已使用"},
        {"", false, "兑换码不能为空"},
        {"   ", false, "兑换码不能为空"},
        {"\u3000\u00a0\r\n", false, "兑换码不能为空"},
        {"nosuchcode", false, "兑换码不存在"},
        {"merci forgame", false, "兑换码不存在"},
        {"\u3000GratefulReview\u3000", true, "感谢测评"},
    };
    for (const auto& turn : turns) {
        const Answer answer = Redeem(turn.typed);
        EXPECT_EQ(answer.ok, turn.ok) << turn.typed;
        EXPECT_EQ(answer.message, turn.message) << turn.typed;
    }
    // Three spellings of the gold code were typed, but 500 was added only once.
    EXPECT_EQ(Record().money, money + 500);
    EXPECT_EQ(Record().maxPowerPerDay, maxPower + 20);
    EXPECT_EQ(Record().currentPower, power);  // the new maximum waits for the next day
    // Used codes are kept in normalised form and in the order they were accepted; refused ones
    // leave no trace.
    EXPECT_EQ(Record().redeemCodes, (std::vector<std::string>{"MERCIFORGAME", "GRATEFULREVIEW"}));
}

TEST_F(RedeemCodeTest, AUsedCodeIsRefusedBeforeAskingWhetherItExists) {
    // This code is in the used list but not in the table. The answer is still "used", so a code
    // dropped from the data file does not turn into an unknown one for a player who had it.
    Record().redeemCodes = {"RETIRED"};
    EXPECT_EQ(Redeem("retired").message, "该兑换码已使用");
}

TEST_F(RedeemCodeTest, EachRewardTypeAndWhatReachesStorage) {
    // Added without a message, so the general success text is used. An Energy reward is accepted
    // but changes neither money nor the daily maximum, whatever its amount.
    ASSERT_TRUE(manager->AddCode("nothing", RewardType::Energy, 99));
    const int money = Record().money;
    const int maxPower = Record().maxPowerPerDay;

    const Answer energy = Redeem("NOTHING");
    EXPECT_TRUE(energy.ok);
    EXPECT_EQ(energy.message, "兑换成功");
    EXPECT_EQ(Record().money, money);
    EXPECT_EQ(Record().maxPowerPerDay, maxPower);

    ASSERT_TRUE(Redeem("merciforgame").ok);
    ASSERT_TRUE(Redeem("gratefulreview").ok);
    // Nothing here saves explicitly, so finding the new values in storage shows that redeeming
    // stores them.
    const std::string stored =
        engine::PreferenceStore::Instance().GetString(game::UserDataManager::kStoreKey);
    auto saved = engine::ParseJsonLimited(stored);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["money"], money + 500);
    EXPECT_EQ((*saved)["maxPowerPerDay"], maxPower + 20);
    // NOTHING is listed too: a code counts as used even when its reward changed no value checked
    // above.
    EXPECT_EQ((*saved)["redeemCodes"],
              engine::OrderedJson::parse(R"(["NOTHING","MERCIFORGAME","GRATEFULREVIEW"])"));
}

TEST_F(RedeemCodeTest, CodesThatOnlyDifferInCaseOrBlanksAreOneCode) {
    // Normalises to the built-in MERCIFORGAME and is refused; the amount stays 500, so the
    // existing entry is not overwritten.
    EXPECT_FALSE(manager->AddCode(" MerciForGame", RewardType::Gold, 1));
    EXPECT_FALSE(manager->AddCode(" \t", RewardType::Gold, 1));
    EXPECT_EQ(manager->codeMap.at("MERCIFORGAME").amount, 500);
}

// Whatever is typed or pasted gets one of the refusals and leaves the record as it was.
TEST_F(RedeemCodeTest, HostileInputIsRefusedAndChangesNothing) {
    const std::string before = engine::ToJson(Record());
    // Storage is compared as well as the record, since a refused code must not write either of
    // them.
    const std::string storedBefore =
        engine::PreferenceStore::Instance().GetString(game::UserDataManager::kStoreKey);
    // The strings carry their own length. MERCIFORGAME has 12 letters, and the length 13 keeps the
    // zero byte after them; without it the text would stop there and be the valid code.
    const struct {
        std::string typed;
        const char* message;
    } cases[] = {
        {std::string(10000, 'm'), "兑换码不存在"},
        {std::string(10000, ' '), "兑换码不能为空"},
        {"\xff\xfe\xfd", "兑换码不存在"},
        {"MERCIFORGAME\xc3", "兑换码不存在"},      // cut in the middle of a character
        {"\xc0\xa0MERCIFORGAME", "兑换码不存在"},  // an over-long space is no space
        {std::string("MERCIFORGAME\0", 13), "兑换码不存在"},
        {"\x01\x02\x1b[2J", "兑换码不存在"},
        {"🎁MERCIFORGAME🎁", "兑换码不存在"},
        {"ＭＥＲＣＩＦＯＲＧＡＭＥ", "兑换码不存在"},  // full-width letters are not upper-cased
        {"merciforgame\u200b", "兑换码不存在"},        // a zero-width space is not white space
        {"'; DROP TABLE codes; --", "兑换码不存在"},
    };
    for (const auto& c : cases) {
        const Answer answer = Redeem(c.typed);
        // Prints the size instead of the text, which may be ten thousand characters long or not
        // valid UTF-8.
        EXPECT_FALSE(answer.ok) << c.typed.size();
        EXPECT_EQ(answer.message, c.message) << c.typed.size();
    }
    EXPECT_EQ(engine::ToJson(Record()), before);
    EXPECT_EQ(engine::PreferenceStore::Instance().GetString(game::UserDataManager::kStoreKey),
              storedBefore);
}

TEST_F(RedeemCodeTest, NormaliseTrimsUnicodeBlanksAndUpperCasesOnlyAsciiLetters) {
    // The em space and the ideographic space go, the hyphen and digit stay, and the accented
    // letter keeps its lower case.
    EXPECT_EQ(RedeemCodeManager::Normalize("\u2003 ab-Cd9\u00e9 \u3000"), "AB-CD9\u00e9");
    EXPECT_EQ(RedeemCodeManager::Normalize("a b"), "A B");
    // An invalid byte becomes the replacement character instead of vanishing, so a damaged code
    // cannot shrink into a valid one.
    EXPECT_EQ(RedeemCodeManager::Normalize("\xff"), "\uFFFD");
}

// A code file with one bad entry gives no codes at all, with a message naming the entry.
TEST_F(RedeemCodeTest, ABrokenCodeFileLeavesTheTableEmpty) {
    // Each row holds a file and a fragment of the message it must log. "Gift" and "GIFT "
    // normalise to the same code, so the second is refused. Entries count from one here, and the
    // message quotes the spelling of the file.
    const struct {
        const char* text;
        const char* logged;
    } files[] = {
        {"not json", "not valid JSON"},
        {R"([{"code": "A", "rewardType": 7, "amount": 1}])", "names no reward"},
        {R"([{"code": "A", "rewardType": 0, "amount": -5}])", "negative"},
        {R"([{"code": "  ", "rewardType": 0, "amount": 5}])", "blank"},
        {R"([{"code": "Gift", "rewardType": 0, "amount": 5},
             {"code": "GIFT ", "rewardType": 2, "amount": 5}])",
         "entry 2 (GIFT )"},
        {R"([{"code": "A", "rewardType": 0}])", "missing field \"amount\""},
    };
    for (const auto& file : files) {
        WriteAsset("redeem_codes.json", file.text);
        // The table holds the two built-in codes before the first round, so an empty one shows
        // that a failed load drops the old codes too.
        manager->InitCodes();
        EXPECT_TRUE(manager->codeMap.empty()) << file.text;
        EXPECT_TRUE(Logged(file.logged)) << file.text;
        EXPECT_EQ(Redeem("A").message, "兑换码不存在");
    }
}

}  // namespace
