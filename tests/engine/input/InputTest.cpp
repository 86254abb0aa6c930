/*
 * Tests the keyboard queue of Input and the two calls that hand an address to the browser, OpenURL
 * and OpenShippedPage. Pushed keys and text are checked after BeginFrame, so the order is push,
 * BeginFrame, query. The address tests read what was passed on through TakeOpenedURLs, which also
 * empties the list; no fixture resets it for them, so both drain it before they begin. The page
 * test builds a real folder, because a page is passed on only if it names an existing file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "tests/ResetFixture.h"

using namespace engine;

namespace {

using InputTest = ResetTest;

TEST_F(InputTest, KeysLastOneFrameAndNamesResolve) {
    EXPECT_EQ(KeyCodeFromName("D"), KeyCode::D);
    EXPECT_EQ(KeyCodeFromName("n"), KeyCode::N);
    EXPECT_EQ(KeyCodeFromName("Backspace"), KeyCode::Backspace);
    EXPECT_EQ(KeyCodeFromName("Shift"), KeyCode::None);

    Input::PushKey(KeyCode::D, true);
    Input::PushKey(KeyCode::D, false);  // press and release inside one frame still counts
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::N));
    // Nothing was pushed since the last BeginFrame, so this one clears the press.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));

    Input::PushText("烤");
    Input::PushText("串");
    Input::BeginFrame();
    EXPECT_EQ(Input::inputString(), "烤串");
}

TEST(Application, OpensOnlyAddressesWithASafeScheme) {
    Debug::SetConsoleEnabled(false);
    Application::TakeOpenedURLs();
    // Columns: address, passed on to the browser.
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.com/guide?a=1", true},
        {"mailto:help@example.com", true},
        {"--help", false},
        {"file:///etc/passwd", false},
        {"https://example.com/a b", false},
        {"", false},
        {"no scheme here", false},
        {"https://x\n-rm", false},
    };
    // Built from the rows marked true, in table order, so one comparison catches a refused address
    // let through, an accepted one lost or changed, and a wrong order.
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        Application::OpenURL(c.url);
        if (c.opened) expected.push_back(c.url);
    }
    EXPECT_EQ(Application::TakeOpenedURLs(), expected);
    EXPECT_TRUE(Application::TakeOpenedURLs().empty());
}

// The game's own pages: the installed file as a file:// address, nothing for a path that leaves
// the folder or names no file.
TEST(Application, OpensTheShippedPagesFromTheirInstalledFiles) {
    Debug::SetConsoleEnabled(false);
    Application::TakeOpenedURLs();
    // A folder of this process's own: the shuffled repeat of this binary runs beside it.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("ng-shipped-pages-" + std::to_string(::getpid())) /
                                         "夜市 assets";
    std::filesystem::create_directories(folder / "pages");
    std::ofstream(folder / "pages" / "guide.html") << "<html></html>";
    // A directory with a page's name: existing on disk is not enough to be opened.
    std::filesystem::create_directories(folder / "pages" / "folder.html");
    // Columns: page, opened.
    const struct {
        const char* page;
        bool opened;
    } cases[] = {
        {"pages/guide.html", true},
        {"pages/missing.html", false},
        {"pages/folder.html", false},
        {"../夜市 assets/pages/guide.html", false},
        {"/etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    // The row starting with ../ leads back to the guide that does exist, and still must open
    // nothing.
    for (const auto& c : cases) {
        Application::OpenShippedPage(folder.string(), c.page);
        // Taken once per row; otherwise the guide opened by the first row would be counted again
        // in the later ones.
        const std::vector<std::string> opened = Application::TakeOpenedURLs();
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.page;
    }
    Application::OpenShippedPage(folder.string(), "pages/guide.html");
    // The UTF-8 bytes of 夜市 (E5 A4 9C, E5 B8 82) and the space are percent-encoded, the slashes
    // are not. The part before it is compared as it stands, so the temporary folder's path must
    // need no escaping.
    const std::string escaped = "%E5%A4%9C%E5%B8%82%20assets/pages/guide.html";
    EXPECT_EQ(Application::TakeOpenedURLs(),
              std::vector<std::string>{
                  "file://" +
                  std::filesystem::absolute(folder.parent_path()).lexically_normal().string() +
                  "/" + escaped});
    std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
