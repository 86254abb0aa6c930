#include <gtest/gtest.h>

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
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        Application::OpenURL(c.url);
        if (c.opened) expected.push_back(c.url);
    }
    EXPECT_EQ(Application::TakeOpenedURLs(), expected);
    EXPECT_TRUE(Application::TakeOpenedURLs().empty());
}

}  // namespace
