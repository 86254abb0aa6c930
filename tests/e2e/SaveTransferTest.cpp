/*
 * Moves a game between data folders through the settings panel: one run exports a code, and
 * another types it into the import panel and answers the question. Each run is a separate game
 * process, so the code travels only through the test, which reads it from the clipboard answer.
 * The stored records are compared as text or as parsed JSON, to show that an accepted import
 * replaces the record and keeps the old one as a backup, and that an unanswered one changes
 * nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/data/AtomicFile.h"
#include "tests/e2e/RunGame.h"

namespace {

using engine::OrderedJson;

// The prepared evening's record, as a started game with `money`, put in the folder's store.
void StoreStartedGame(const std::string& folder, int money) {
    OrderedJson record = *engine::ParseJsonLimited(
        engine::ReadWholeFile(NG_SOURCE_DIR "/tests/e2e/StallEvening.json").value_or(""));
    record["money"] = money;
    record["operationLogs"] = OrderedJson::parse(R"([{"_operationType":14,"_operationTime":1}])");
    // The record becomes text first and then a string value in the outer object, the nesting that
    // StoredRecord undoes.
    const OrderedJson prefs = {{"USER_DATA", engine::DumpJson(record)}};
    ASSERT_TRUE(engine::WriteFileAtomically(folder + "/prefs.json", engine::DumpJson(prefs)));
}

// The record text the folder's store holds, byte for byte.
std::string StoredRecord(const std::string& folder) {
    // A missing file reads as empty text, which does not parse, so it ends as "" just like a
    // missing key.
    const auto prefs =
        engine::ParseJsonLimited(engine::ReadWholeFile(folder + "/prefs.json").value_or(""));
    return prefs && prefs->contains("USER_DATA") ? (*prefs)["USER_DATA"].get<std::string>() : "";
}

std::string FileText(const std::string& path) {
    // The marker keeps a missing file from comparing equal to an empty text, as it would if both
    // gave "".
    return engine::ReadWholeFile(path).value_or("<none>");
}

// One device exports its game from the settings; another first gets the code wrong (half of it
// pasted), then the whole code, answers the question and goes on with the same record.
TEST(SaveTransfer, AGameExportedFromTheSettingsImportsOnAnotherDeviceByteForByte) {
    e2e::DataFolder from;
    StoreStartedGame(from.path, 4321);
    // The fixed --now decides the export's file name: 2027-01-03 10:20:30 becomes 20270103-102030.
    const e2e::Run exported = e2e::RunGame(
        from.path, {"frames 2", "click settingButton", "click exportButton", "toast", "clipboard"},
        {"--scene", "Home", "--now", "2027-01-03 10:20:30"});
    ASSERT_EQ(exported.exitCode, 0);
    const std::string code = exported.Answer("clipboard")["clipboard"];
    const std::string file = "exports/nightgrill-20270103-102030.txt";
    EXPECT_EQ(exported.Answer("toast")["toast"], "存档码已复制：" + file);
    EXPECT_EQ(FileText(from.path + "/" + file), code);
    const std::string record = StoredRecord(from.path);
    // Makes sure the text compared later is the prepared game and not the empty string of a failed
    // read.
    ASSERT_NE(record.find("\"money\":4321"), std::string::npos);

    e2e::DataFolder to;
    // Other money than the exported game's 4321, so the two records cannot be mistaken for each
    // other.
    StoreStartedGame(to.path, 5);
    // Taken before the import, as the backup must match this text exactly.
    const std::string replaced = StoredRecord(to.path);
    // The second "type" sends only the rest, so the input must still hold the refused half: a code
    // of 101 characters goes in as 50 and then 51.
    const std::size_t half = code.size() / 2;
    const e2e::Run imported = e2e::RunGame(
        to.path,
        {"frames 2", "click settingButton", "click importButton", "click importCodeInput",
         "type " + code.substr(0, half), "click importConfirmButton", "toast",
         "active importConfirmPanel", "click importCodeInput", "type " + code.substr(half),
         "click importConfirmButton", "active importConfirmPanel",
         "text importConfirmPanel/question", "click replaceButton", "frames 2", "scene",
         "active continueGame", "save"},
        {"--scene", "Home", "--now", "2027-01-04 08:00:00"});
    ASSERT_EQ(imported.exitCode, 0);
    // The refused half is no failed command: its click answers ok, and the refusal shows only in
    // the toast.
    for (const OrderedJson& line : imported.lines)
        EXPECT_TRUE(line["ok"].get<bool>()) << line.dump();
    EXPECT_EQ(imported.Answer("toast")["toast"], "存档码无效");
    // Index 0 was asked after the half code, index 1 after the whole one; only the whole one may
    // bring up the question.
    EXPECT_EQ(imported.Answer("active importConfirmPanel", 0)["active"], false);
    EXPECT_EQ(imported.Answer("active importConfirmPanel", 1)["active"], true);
    EXPECT_EQ(imported.Answer("text importConfirmPanel/question")["text"],
              "导入后当前进度将被替换");
    EXPECT_EQ(imported.Answer("scene")["scene"], "StartGame");
    EXPECT_EQ(imported.Answer("active continueGame")["active"], true);
    // As stored before the game quits (quitting saves again, with this device's time).
    EXPECT_EQ(imported.Answer("save")["record"], *engine::ParseJsonLimited(record));
    // The backup's name comes from this run's --now, and its content is the replaced record's text
    // alone, without the prefs.json around it.
    EXPECT_EQ(FileText(to.path + "/backups/USER_DATA-20270104-080000.json"), replaced);
}

// The back button closes the question, then the import panel, and the game stays as it was.
TEST(SaveTransfer, AnImportLeftUnansweredChangesNothing) {
    e2e::DataFolder folder;
    StoreStartedGame(folder.path, 4321);
    // The game exports its own code, so the import below is given a valid one and gets as far as
    // the question.
    const e2e::Run run = e2e::RunGame(
        folder.path, {"frames 2", "click settingButton", "click exportButton", "clipboard"},
        {"--scene", "Home"});
    ASSERT_EQ(run.exitCode, 0);
    const std::string code = run.Answer("clipboard")["clipboard"];
    const e2e::Run refused = e2e::RunGame(
        folder.path,
        {"frames 2", "click settingButton", "save", "click importButton", "click importCodeInput",
         "type " + code, "click importConfirmButton", "key Escape", "active importConfirmPanel",
         "active importPanel", "key Escape", "active importPanel", "scene", "save"},
        {"--scene", "Home"});
    ASSERT_EQ(refused.exitCode, 0);
    EXPECT_EQ(refused.Answer("active importConfirmPanel")["active"], false);
    // Index 0 follows the first Escape, which closes only the question; index 1 follows the
    // second, which closes the panel.
    EXPECT_EQ(refused.Answer("active importPanel", 0)["active"], true);
    EXPECT_EQ(refused.Answer("active importPanel", 1)["active"], false);
    EXPECT_EQ(refused.Answer("scene")["scene"], "Home");
    // The two "save" commands stand before the import is opened and after it is closed, within one
    // run, so the save on quitting cannot blur the comparison.
    EXPECT_EQ(refused.Answer("save", 1), refused.Answer("save", 0));
    // An accepted import leaves a copy of the old record here, so not even the folder may exist.
    EXPECT_FALSE(std::filesystem::exists(folder.path + "/backups"));
}

}  // namespace
