// The data folder on a full file system, on a read-only one, and with prefs.json a folder: the
// game tells the player once why it cannot save, plays on, and never destroys the last good
// save. The full and read-only file systems are small tmpfs mounts, so those cases need root.
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "tests/e2e/RunGame.h"

namespace {

namespace fs = std::filesystem;
using engine::OrderedJson;

const std::string kGoodSave = R"({"USER_DATA": "{\"money\":1234}"})";

// Opens the settings (the first save, which tells why it fails), redeems a gift code (a gift
// saves at once, and its answer takes the toast's place), then asks what was stored and for a
// screenshot.
const std::vector<std::string> kGiftAndSave = {
    "frames 2",
    "click settingButton",
    "toast",
    "click giftButton",
    "click codeInput",
    "type gratefulreview",
    "click confirmButton",
    "toast",
    "wait 3.5",
    "toast",
    "save",
    "frames 10",
    "log",
};

// Runs the game on `data` with the script kept elsewhere, so a full data folder still runs it;
// a screenshot into the data folder ends it.
e2e::Run Play(const std::string& scratch, const std::string& data,
              std::vector<std::string> script) {
    script.push_back("screenshot " + data + "/shot.png");
    return e2e::RunGameBeside(scratch, data, script, {"--dev", "--scene", "SettingsTest"});
}

int CountMentions(const OrderedJson& log, const std::string& part) {
    int n = 0;
    for (const auto& line : log)
        n += line.get<std::string>().find(part) != std::string::npos;
    return n;
}

// A folder that is mounted (and unmounted when it goes) as a tmpfs of the given size.
struct Mounted {
    std::string path;
    bool ok = false;
    Mounted(const std::string& at, const char* options) : path(at) {
        fs::create_directories(at);
        ok = ::mount("tmpfs", at.c_str(), "tmpfs", 0, options) == 0;
    }
    ~Mounted() {
        if (ok) ::umount2(path.c_str(), MNT_DETACH);
    }
};

void ExpectToldOnceAndPlayedOn(const e2e::Run& run, const std::string& why,
                               const std::string& prefsFile) {
    ASSERT_EQ(run.lines.size(), run.commands.size());
    EXPECT_EQ(run.Answer("toast", 0)["toast"],
              "无法保存游戏：" + why + "。可以继续玩，但进度不会保存。");
    EXPECT_EQ(run.Answer("toast", 1)["toast"], "感谢测评");
    EXPECT_FALSE(run.Answer("save")["ok"].get<bool>()) << run.Answer("save");  // wrote nothing
    EXPECT_TRUE(run.Answer("frames 10")["ok"].get<bool>());  // and the game plays on
    EXPECT_EQ(CountMentions(run.Answer("log")["log"], "the saved game could not be written"), 1);
    // no screenshot either
    EXPECT_FALSE(run.Answer("screenshot")["ok"].get<bool>()) << run.Answer("screenshot");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(engine::ReadWholeFile(prefsFile), kGoodSave);
}

TEST(Disk, AFullFileSystemKeepsTheLastGoodSave) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small full tmpfs needs root";
    e2e::DataFolder scratch;
    Mounted disk(scratch.path + "/data", "size=256k");
    ASSERT_TRUE(disk.ok) << "cannot mount a tmpfs here";
    ASSERT_TRUE(engine::WriteFileAtomically(disk.path + "/prefs.json", kGoodSave));
    std::ofstream filler(disk.path + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
    ExpectToldOnceAndPlayedOn(Play(scratch.path, disk.path, kGiftAndSave), "存储空间已满",
                              disk.path + "/prefs.json");
}

TEST(Disk, AReadOnlyFolderKeepsTheLastGoodSave) {
    if (::geteuid() != 0) GTEST_SKIP() << "a read-only mount needs root (chmod does not stop it)";
    e2e::DataFolder scratch;
    Mounted disk(scratch.path + "/data", "size=1m");
    ASSERT_TRUE(disk.ok) << "cannot mount a tmpfs here";
    ASSERT_TRUE(engine::WriteFileAtomically(disk.path + "/prefs.json", kGoodSave));
    ASSERT_EQ(::mount(nullptr, disk.path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    ExpectToldOnceAndPlayedOn(Play(scratch.path, disk.path, kGiftAndSave), "存档文件夹不允许写入",
                              disk.path + "/prefs.json");
}

TEST(Disk, APrefsFileThatIsAFolderIsLeftAlone) {
    e2e::DataFolder scratch;
    const std::string data = scratch.path + "/data";
    fs::create_directories(data + "/prefs.json");
    std::ofstream(data + "/prefs.json/inside") << kGoodSave;
    const e2e::Run run = Play(scratch.path, data, kGiftAndSave);
    ASSERT_EQ(run.lines.size(), run.commands.size());
    EXPECT_EQ(run.Answer("toast")["toast"],
              "无法保存游戏：原有存档无法读取，为保护它不再写入。可以继续玩，但进度不会保存。");
    EXPECT_FALSE(run.Answer("save")["ok"].get<bool>());
    EXPECT_TRUE(run.Answer("frames 10")["ok"].get<bool>());
    EXPECT_TRUE(fs::is_directory(data + "/prefs.json"));
    EXPECT_EQ(engine::ReadWholeFile(data + "/prefs.json/inside"), kGoodSave);
}

}  // namespace
