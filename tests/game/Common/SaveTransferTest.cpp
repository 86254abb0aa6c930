/*
 * Takes a saved game out as a text code and back in again. Encode turns the record's JSON into a
 * header, a compressed payload and a checksum; Read undoes it and hands back a game only if every
 * check passes. ExportGame stores the live record and writes its code to a file; ImportGame first
 * puts the current save aside, then stores the code's record and brings the services in line with
 * it. Both work on the live store, so each test starts from a freshly begun game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "game/Common/Achievement/AchievementManager.h"
#include "game/Common/SaveTransfer/TransferCode.h"
#include "game/StartGame/NewGame.h"
#include "game/StartGame/SaveTransfer/SaveTransfer.h"
#include "tests/game/Common/GameTestFixture.h"

using namespace game;
namespace code = game::transfer_code;

namespace {

class SaveTransfer : public GameTest {
  protected:
    // The base fixture comes first, then the services, then the game. Without StartNewGame the
    // record would count as never started, and its code would be refused.
    void SetUp() override {
        GameTest::SetUp();
        StartServices();
        StartNewGame();
    }
    // The text held by the preference store in memory; FileText reads what has reached the disk.
    std::string StoredText() const {
        return engine::PreferenceStore::Instance().GetString(UserDataManager::kStoreKey);
    }
    // Once the writes handed over are done.
    std::string FileText(const std::string& name) const {
        engine::PreferenceStore::Instance().WaitForWrites();
        // A missing file gives a text that no real save equals, so comparing it with a save fails
        // instead of throwing.
        return engine::ReadWholeFile((dir / name).string()).value_or("<none>");
    }
};

TEST_F(SaveTransfer, ACodeCarriesTheRecordByteForByteInUrlSafeText) {
    Record().money = 4321;
    Record().goodReviewDatas = {"羊肉串真香", "下次还来"};
    const std::string json = engine::ToJson(Record());
    const std::string made = code::Encode(json);

    // rfind with position 0 looks only at the start, so it serves as a prefix test.
    EXPECT_EQ(made.rfind("NG1.", 0), 0u);
    EXPECT_EQ(made.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                     "0123456789-_."),
              std::string::npos);
    // Base64 makes four characters of three bytes, so the code can be shorter than the JSON only
    // because the payload is compressed.
    EXPECT_LT(made.size(), json.size());
    EXPECT_EQ(code::Decode(made), json);
    // Pasted over several lines, between blanks.
    std::string wrapped = " \n" + made.substr(0, 10) + "\r\n" + made.substr(10) + "\t ";
    // Blanks and line breaks are dropped before the code is checked, as chat programs and mails
    // tend to add them.
    EXPECT_EQ(code::Decode(wrapped), json);

    const auto game = code::Read(made);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->json, json);
    EXPECT_EQ(game->record.money, 4321);
    EXPECT_EQ(game->record.goodReviewDatas, Record().goodReviewDatas);
}

// Each code is refused whole, and refusing writes nothing: broken code | what is wrong.
TEST_F(SaveTransfer, EveryBrokenCodeIsRefusedAndTouchesNoFile) {
    Store().Save();
    const std::string json = engine::ToJson(Record());
    const std::string good = code::Encode(json);
    // The last dot parts payload and checksum; the rows below cut and patch around it.
    const std::size_t dot = good.rfind('.');
    std::string flipped = good;
    // Swaps a character in the middle of the payload for another legal one, so a check of the
    // alphabet alone would not notice.
    flipped[dot / 2] = flipped[dot / 2] == 'A' ? 'B' : 'A';
    std::string badSum = good;
    badSum.back() = badSum.back() == '0' ? '1' : '0';
    UserData unstarted = Record();
    // A record with no operation log counts as one in which no game was begun.
    unstarted.operationLogs.clear();
    engine::OrderedJson wrongType = *engine::ParseJsonLimited(json);
    // Loading a save would put up with a wrong type and keep the default; a code is held to more
    // and refused whole.
    wrongType["money"] = "777";
    // A tiny code that inflates past any record.
    const std::string bomb(code::kMaxRecordBytes + 1, ' ');

    const struct {
        std::string text;
        const char* wrong;
    } cases[] = {
        {"", "empty"},
        {"NG1.", "header only"},
        {"NG2." + good.substr(4), "a later version"},
        {"NG0." + good.substr(4), "an unknown version"},
        {good.substr(4), "no header"},
        {good.substr(0, dot / 2) + good.substr(dot), "payload cut short"},
        {good.substr(0, dot), "no checksum"},
        {good.substr(0, good.size() - 1), "checksum cut short"},
        {flipped, "a character of the payload changed"},
        {badSum, "checksum of another record"},
        {good.substr(0, 8) + "+/" + good.substr(10), "standard base64, not URL-safe"},
        {good.substr(0, dot) + "==" + good.substr(dot), "padding"},
        {good.substr(0, dot) + "A" + good.substr(dot), "one character too many"},
        {"这不是存档码", "not base64 at all"},
        {std::string(code::kMaxCodeLength + 1, 'A'), "huge input"},
        {code::Encode("not json"), "a whole code around text that is not JSON"},
        {code::Encode("[1,2]"), "a whole code around an array"},
        {code::Encode(engine::DumpJson(wrongType)),
         "a whole code around a record with a value it refuses"},
        {code::Encode(engine::ToJson(unstarted)),
         "a whole code around a record that never started a game"},
        {code::Encode(bomb), "a whole code around a record far too large"},
    };
    // Taken after Save, so prefs.json is already there and a rewrite of it would show.
    const auto filesBefore = FilesInDataFolder();
    const std::string storedBefore = FileText("prefs.json");
    for (const auto& broken : cases) {
        EXPECT_FALSE(code::Read(broken.text)) << broken.wrong;
    }
    EXPECT_EQ(FilesInDataFolder(), filesBefore);
    EXPECT_EQ(FileText("prefs.json"), storedBefore);
    // The undamaged code still reads, so the refusals come from the damage in each row.
    EXPECT_TRUE(code::Read(good));
}

TEST_F(SaveTransfer, AnImportKeepsTheOldSaveAsideAndStoresTheCodesRecordAsItCame) {
    Record().money = 777;
    // A reference to the manager's live list, kept through the new game and the import, so that
    // the checks at the end see the services' state and not a copy.
    auto& achievements = AchievementManager::Instance->achievementList;
    ASSERT_GE(achievements.size(), 2u);
    AchievementData reached = achievements[0];
    reached.progress = 3;
    Record().achievementDatas = {reached};
    const ExportedGame exported = ExportGame();
    // The stamp is the fixture's fixed wall-clock time, not the date in the game.
    EXPECT_EQ(exported.file, "exports/nightgrill-20260601-123000.txt");
    EXPECT_EQ(FileText(exported.file), exported.code);
    const std::string exportedJson = StoredText();
    // Exporting saves first, so the code holds exactly the text now in the store.
    EXPECT_EQ(code::Decode(exported.code), exportedJson);
    // A second export in the same second keeps the first.
    EXPECT_EQ(ExportGame().file, "exports/nightgrill-20260601-123000-2.txt");

    // The player plays on elsewhere: a new game, another day.
    StartNewGame();
    // Money, a second achievement and the date are all set apart from the exported game, so
    // anything the import fails to replace shows up.
    Record().money = 5;
    achievements[1].progress = 9;
    Clock().AddOneDay();
    Store().Save();
    const std::string replaced = StoredText();

    const auto game = code::Read(exported.code);
    ASSERT_TRUE(game);
    std::string backup;
    ASSERT_TRUE(ImportGame(*game, backup));
    EXPECT_EQ(backup, "backups/USER_DATA-20260601-123000.json");
    EXPECT_EQ(FileText(backup), replaced);
    EXPECT_EQ(StoredText(), exportedJson);
    EXPECT_EQ(Record().money, 777);
    // The services hold the imported game's state, none of the replaced one's.
    EXPECT_EQ(achievements[0].progress, 3);
    // The imported record lists only the first achievement. The second must fall back to 0; merely
    // copying over what the record lists would leave the 9.
    EXPECT_EQ(achievements[1].progress, 0);
    EXPECT_EQ(Clock().Today(), Store().Today());
    EXPECT_EQ(Clock().Today(),
              (CalendarDate{game->record.gameTimeData->year, game->record.gameTimeData->month,
                            game->record.gameTimeData->day}));
    // Read again at the next launch, the same record.
    engine::PreferenceStore::Instance().Open(dir.string());
    EXPECT_EQ(StoredText(), exportedJson);
}

TEST_F(SaveTransfer, WithoutRoomForTheBackupTheImportChangesNothing) {
    Record().money = 777;
    const auto game = code::Read(ExportGame().code);
    ASSERT_TRUE(game);
    Record().money = 5;
    Store().Save();
    const std::string before = FileText("prefs.json");
    // A plain file named "backups" stops a folder of that name from being made, so the backup
    // cannot be written.
    ASSERT_TRUE(engine::WriteFileAtomically((dir / "backups").string(), "a file in the way"));

    std::string backup;
    EXPECT_FALSE(ImportGame(*game, backup));
    // No path is given out for a backup that does not exist, and the live record and the file both
    // stay as they were.
    EXPECT_EQ(backup, "");
    EXPECT_EQ(Record().money, 5);
    EXPECT_EQ(FileText("prefs.json"), before);
}

}  // namespace
