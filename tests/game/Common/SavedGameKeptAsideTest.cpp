/*
 * Checks that a save the game cannot read, or can read only in part, is not lost when play goes
 * on. Each test puts a damaged prefs.json or record in place, starts the services and lets them
 * save over it. The original must then stand in another file of the folder or, where no copy can
 * be made, prefs.json itself must stay untouched and the player be told. Rows share one data
 * folder, so each clears it first and ends with a new process.
 */
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "game/Common/Feedback.h"
#include "tests/FileSizeLimit.h"
#include "tests/game/Common/GameTestFixture.h"

using namespace game;

namespace {

class SavedGameKeptAside : public GameTest {
  protected:
    // prefs.json exactly as given, as a hand edit or another program could leave it.
    void WritePrefsFile(const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // before Open reads it.
        std::ofstream(PrefsFile(), std::ios::binary) << bytes;
        engine::PreferenceStore::Instance().Open(dir.string());
    }
    // Every file of the data folder but prefs.json holding exactly `bytes`.
    bool KeptAside(const std::string& bytes) const {
        // Compares contents and not names, so the copy may be called anything.
        for (const std::string& name : FilesInDataFolder())
            if (name != "prefs.json" && engine::ReadWholeFile((dir / name).string()) == bytes)
                return true;
        return false;
    }
};

TEST_F(SavedGameKeptAside, ARecordThatIsNoTextIsKeptAsideByteForByte) {
    // prefs.json whose USER_DATA the game cannot take as a record
    const std::string record = R"({\"money\":4321})";
    // The last row has the key twice, first as proper text and then as an object. Each row is
    // compared as a whole file, since there is no single record text to keep.
    for (const std::string& prefs : std::vector<std::string>{
             R"({"USER_DATA": {"money": 4321}})",
             R"({"USER_DATA": 4321})",
             R"({"USER_DATA": null})",
             R"({"USER_DATA": [4321]})",
             R"({"USER_DATA": true})",
             R"({"USER_DATA": ")" + record + R"(", "USER_DATA": {"money": 4321}})",
         }) {
        SCOPED_TRACE(prefs);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        WritePrefsFile(prefs);
        StartServices();
        // A new record and a save are what would wipe out the original if it had not been put
        // aside by now.
        Store().InitUserData();
        Store().Save();
        EXPECT_TRUE(KeptAside(prefs));
        StartProcess();
    }
}

TEST_F(SavedGameKeptAside, ARecordReadInPartKeepsItsOriginalAsideOnceAndPlaysOn) {
    // record text with one value of the wrong type; what the rest of it still gives
    const struct {
        std::string text;
        int money;
    } cases[] = {
        {R"({"money":"5000","businessDay":3})", 2000},
        {R"({"money":5000,"goodsCountData":[{"goodsId":1,"count":"30"}]})", 5000},
        {R"({"money":5000,"taskIds":["a",7,"b"]})", 5000},
    };
    // Only the first row damages the money itself, so it falls back to the default 2000; in the
    // others the fault lies in a list and 5000 survives.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::PreferenceStore::Instance().Open(dir.string());
        StoreRecordText(c.text);
        StartServices();
        const auto log = engine::Debug::TakeCaptured();
        // One message about the whole record takes the place of a warning for each value.
        EXPECT_FALSE(Logged(log, "the default is kept"));
        EXPECT_TRUE(Logged(log, "was read in part"));
        EXPECT_EQ(Record().money, c.money);
        Store().Save();
        EXPECT_EQ(FilesInDataFolder(),
                  (std::vector<std::string>{"USER_DATA.unreadable-20260601-123000", "prefs.json"}));
        // The file itself is sound here, so the copy holds just the record's text and not all of
        // prefs.json.
        EXPECT_TRUE(KeptAside(c.text));
        StartProcess();
        StartServices();  // the mended record reads whole: no second copy
        EXPECT_EQ(FilesInDataFolder().size(), 2u);
        StartProcess();
    }
}

TEST_F(SavedGameKeptAside, WhenTheCopyCannotBeWrittenTheOriginalIsNeverOverwritten) {
    // Sound JSON on the outside, but the record text inside breaks off after the key.
    const std::string prefs = R"({"USER_DATA": "{\"money\":"})";
    WritePrefsFile(prefs);
    {
        // Holds only to the end of the block, so the checks after it run with normal writing
        // again.
        FileSizeLimit full(4);  // a disk with room for nothing more
        StartServices();
        // Clears what the start has said, so the count below covers only the new record and the
        // save.
        Feedback::TakeToasts();
        Store().InitUserData();
        Store().Save();
    }
    EXPECT_EQ(PrefsText(), prefs);
    const auto toasts = Feedback::TakeToasts();
    ASSERT_EQ(toasts.size(), 1u);  // said once, however often it tries
    EXPECT_NE(toasts[0].find("无法保存游戏"), std::string::npos);
}

TEST_F(SavedGameKeptAside, APrefsFileThatCannotBeReadIsLeftAsItIs) {
    // what stands at prefs.json
    const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>>
        cases = {
            {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }},
            {"a link to /dev/zero",
             [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }},
            {"a pipe", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Reading /dev/zero never ends, and opening a pipe waits for a writer. The store has to
        // look at the kind of file first, or the test hangs here.
        make(PrefsFile());
        engine::PreferenceStore::Instance().Open(dir.string());
        StartServices();
        Feedback::TakeToasts();
        Store().InitUserData();
        EXPECT_EQ(Feedback::TakeToasts(),
                  std::vector<std::string>{"无法保存游戏：原有存档无法读取，为保护它不再写入。"
                                           "可以继续玩，但进度不会保存。"});
        // No copy is put aside either: there are no bytes to keep, so refusing to write is the
        // only protection left.
        EXPECT_EQ(FilesInDataFolder(), std::vector<std::string>{"prefs.json"});
        // symlink_status looks at the link itself. Replacing the entry by renaming a new file over
        // it would leave a regular file here.
        EXPECT_NE(std::filesystem::symlink_status(PrefsFile()).type(),
                  std::filesystem::file_type::regular);
        StartProcess();
    }
}

}  // namespace
