// Hostile things under the names of the game's own files in its data folder: a pipe, links to a
// folder and to a file outside it, a huge sparse file and a folder. Every start ends or plays
// on (a pipe opened for reading or writing would hold it for ever), and nothing outside the
// folder changes. The cache is used only with a window: those starts open one on SDL's dummy
// video driver.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "tests/e2e/RunGame.h"

namespace {

namespace fs = std::filesystem;

// A gift code saves the record at once; with a window each panel takes frames to open.
const std::vector<std::string> kScript = {
    "frames 2",
    "click settingButton",
    "frames 5",
    "click giftButton",
    "frames 5",
    "click codeInput",
    "type gratefulreview",
    "click confirmButton",
    "frames 10",
};

// Generous: a start takes about a second; one held by a file would never end.
constexpr int kSecondsToEnd = 60;

enum class Hostile { Pipe, LinkToFolder, LinkToFile, HugeFile, Folder };

struct Target {
    const char* name;
    const char* path;  // in the data folder; "*.px" stands for every picture kept before
    bool headlessToo;  // a start without a window reads it too
};

const Target kTargets[] = {
    {"log", "nightgrill.log", true},
    {"record", "prefs.json", true},
    {"cache", "cache", false},
    {"list", "cache/first-frame.json", false},
    {"list_temporary", "cache/first-frame.json.tmp", false},
    {"pictures", "cache/pictures", false},
    {"picture", "cache/pictures/*.px", false},
};

// The player's own folder beside the data folder, and what it held before the start.
struct Outside {
    explicit Outside(const fs::path& at) : folder(at), photo(at / "photo.jpg") {
        fs::create_directories(folder);
        std::ofstream(photo) << "the player's own photo";
        before = Snapshot();
    }
    std::string Snapshot() const {
        std::ostringstream seen;
        for (const auto& entry : fs::directory_iterator(folder))
            seen << entry.path().filename().string() << ' '
                 << fs::last_write_time(entry.path()).time_since_epoch().count() << ' '
                 << engine::ReadWholeFile(entry.path().string()).value_or("(unreadable)") << '\n';
        return seen.str();
    }
    fs::path folder, photo;
    std::string before;
};

void Place(const fs::path& path, Hostile hostile, const Outside& outside) {
    fs::create_directories(path.parent_path());
    switch (hostile) {
        case Hostile::Pipe:
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            break;
        case Hostile::LinkToFolder:
            fs::create_directory_symlink(outside.folder, path);
            break;
        case Hostile::LinkToFile:
            fs::create_symlink(outside.photo, path);
            break;
        case Hostile::HugeFile:
            std::ofstream(path) << "NGRASTE2";
            fs::resize_file(path, 2ull << 30);  // sparse: no room taken on the disk
            break;
        case Hostile::Folder:
            fs::create_directories(path / "inside");
            break;
    }
}

class HostileFolder : public testing::TestWithParam<std::tuple<Target, Hostile>> {
  protected:
    HostileFolder() : data(scratch.path + "/data"), outside(fs::path(scratch.path) / "outside") {
        fs::create_directories(data);
        std::ofstream script(scratch.path + "/script.txt");
        for (const std::string& line : kScript)
            script << line << '\n';
    }

    e2e::Ended Start(bool window) const {
        return e2e::RunNightgrillWithin(
            kSecondsToEnd, scratch.path,
            {window ? "--windowed" : "--headless", "--data-dir", data, "--dev", "--scene",
             "SettingsTest", "--script", scratch.path + "/script.txt"},
            {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}});
    }

    void ExpectPlayedOn(const e2e::Ended& run, const char* how) const {
        ASSERT_TRUE(run.inTime) << how << " start held: " << run.output.err;
        std::istringstream lines(run.output.out);
        std::size_t answered = 0;
        for (std::string line; std::getline(lines, line); ++answered) {
            const auto answer = engine::ParseJsonLimited(line);
            EXPECT_TRUE(answer && (*answer)["ok"] == true) << how << ": " << line;
        }
        EXPECT_EQ(answered, kScript.size()) << how << ": " << run.output.err;
        EXPECT_EQ(run.output.exitCode, 0) << how << ": " << run.output.err;
        EXPECT_EQ(outside.Snapshot(), outside.before) << how << " start wrote outside the folder";
    }

    e2e::DataFolder scratch;
    const std::string data;
    Outside outside;
};

TEST_P(HostileFolder, EachStartEndsAndLeavesTheOutsideAlone) {
    const auto& [target, hostile] = GetParam();
    const std::string path = data + "/" + target.path;
    if (path.ends_with("*.px")) {
        ExpectPlayedOn(Start(true), "the first");
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
            if (entry.path().extension() == ".px") kept.push_back(entry.path());
        ASSERT_FALSE(kept.empty()) << "the first start kept no picture";
        for (const fs::path& picture : kept) {
            fs::remove(picture);
            Place(picture, hostile, outside);
        }
    } else {
        Place(path, hostile, outside);
    }
    if (target.headlessToo) ExpectPlayedOn(Start(false), "a headless");
    ExpectPlayedOn(Start(true), "a windowed");
}

std::string CaseName(const testing::TestParamInfo<HostileFolder::ParamType>& info) {
    static const char* const kHostile[] = {"pipe", "link_to_folder", "link_to_file", "huge_file",
                                           "folder"};
    return std::string(std::get<0>(info.param).name) + "_" +
           kHostile[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Contents, HostileFolder,
                         testing::Combine(testing::ValuesIn(kTargets),
                                          testing::Values(Hostile::Pipe, Hostile::LinkToFolder,
                                                          Hostile::LinkToFile, Hostile::HugeFile,
                                                          Hostile::Folder)),
                         CaseName);

}  // namespace
