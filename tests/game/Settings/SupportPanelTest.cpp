/*
 * Runs the shipped support panel against contacts chosen by each test and checks the rows, the
 * paging, the copy buttons and the close button. Show must come first in a test: it swaps the
 * SupportManager for one holding the given contacts and then builds the panel, which stays null
 * until then. The tests act through clicks or through the panel component. They read the results
 * back from the object tree and from the recorders of sounds, toasts, opened links and the
 * clipboard.
 */
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Common/Support/SupportManager.h"
#include "game/Common/Support/SupportPanel.h"
#include "scenes/shared/SupportPanelTemplate.h"
#include "tests/game/Settings/ScreenFixture.h"

using game::ContactData;

namespace {

class SupportPanelTest : public ScreenTest {
  protected:
    engine::GameObject* panel = nullptr;

    // A manager with these contacts in place of the shipped file, and the list shown.
    void Show(std::vector<ContactData> contacts) {
        // Destroy only marks an object for removal, so a frame runs before the new manager is
        // made; otherwise the two would exist side by side.
        if (game::SupportManager::Instance)
            engine::GameObject::Destroy(game::SupportManager::Instance->gameObject());
        Frames(1);
        {
            // The inner block closes the scope before the panel is built, so the contacts and
            // hasDatabase are both in place while the scope is still open.
            engine::BuildScope scope;
            auto* manager =
                engine::GameObject::Create("SupportManager")->AddComponent<game::SupportManager>();
            manager->contactDatabase.contacts = std::move(contacts);
            manager->hasDatabase = true;
        }
        panel = scenes::BuildSupportPanel(canvas);
        Frames(1);
    }
    // Names of the live rows and lines of the list, in order.
    std::vector<std::string> ListNames() const {
        // Rows replaced by a new listing can stay attached until they are really destroyed, so
        // children pending destruction are left out. A missing contentRoot gives an empty result
        // instead of a null access.
        std::vector<std::string> names;
        engine::GameObject* content = engine::Driver::Find("SupportPanel/card/contentRoot");
        for (std::size_t i = 0; content && i < content->childCount(); ++i)
            if (!content->child(i)->pendingDestroy()) names.push_back(content->child(i)->name());
        return names;
    }
    static ContactData Contact(const char* title, const char* value, const char* url) {
        ContactData contact;
        contact.title = title;
        contact.value = value;
        contact.url = url;
        return contact;
    }
};

TEST_F(SupportPanelTest, EveryShowingListsEachContactOnceWithALineAfterIt) {
    Show({Contact("群", "1", ""), Contact("邮箱", "a@b.c", ""), Contact("网站", "w", "")});
    const std::vector<std::string> expected = {"ContactItemUI", "HorizontalLine",
                                               "ContactItemUI", "HorizontalLine",
                                               "ContactItemUI", "HorizontalLine"};
    EXPECT_EQ(ListNames(), expected);
    EXPECT_FALSE(panel->GetComponent<game::SupportPanel>()->pager->activeSelf());  // one page
    // The index counts from zero among objects of the same name, so [1] is the second contact and
    // the lines between the rows do not shift it.
    EXPECT_EQ(TextOf("ContactItemUI[1]/titleText"), "邮箱");
    EXPECT_EQ(TextOf("ContactItemUI[1]/valueText"), "a@b.c");
    // Showing the panel again must replace the rows, not add to them: three contacts give six
    // names both times, never twelve. The frame lets the old rows go before the names are read.
    panel->SetActive(false);
    panel->SetActive(true);
    Frames(1);
    EXPECT_EQ(ListNames(), expected);
    // The line spans the list, 2 high, at the list colour and opacity.
    engine::GameObject* line = engine::Driver::Find("contentRoot/HorizontalLine");
    ASSERT_TRUE(line);
    const auto* image = line->GetComponent<engine::Image>();
    EXPECT_NEAR(image->color.a, 0.4f, 1e-6);
    EXPECT_NEAR(line->GetComponent<engine::RectTransform>()->rect().height, 2.0f, 1e-4);
}

TEST_F(SupportPanelTest, ALongListMakesOnlyTheRowsOfOnePageAndTurnsPages) {
    std::vector<ContactData> contacts;
    // Each value is the contact's index, so the text of a row tells which part of the list a page
    // shows.
    for (int i = 0; i < 20002; ++i)
        contacts.push_back(Contact("群", std::to_string(i).c_str(), ""));
    Show(std::move(contacts));
    EXPECT_EQ(ListNames().size(), 8u);  // four rows, each with its line
    // Four contacts to a page: 20002 / 4 is 5000 full pages and two contacts over, hence 5001. The
    // second page therefore starts at value 4.
    EXPECT_EQ(TextOf("pager/pageText"), "1 / 5001");
    auto* list = panel->GetComponent<game::SupportPanel>();
    EXPECT_FALSE(list->previousPageButton->interactable);
    Click("pager/nextPageButton");
    Frames(1);
    EXPECT_EQ(game::Feedback::TakeSounds(), std::vector<std::string>{"click_success"});
    EXPECT_EQ(TextOf("pager/pageText"), "2 / 5001");
    EXPECT_EQ(TextOf("ContactItemUI[0]/valueText"), "4");
    EXPECT_EQ(ListNames().size(), 8u);
    // The last page starts at 5000 * 4 = 20000 and holds 20000 and 20001, which makes two rows and
    // two lines, four names.
    list->ShowPage(1000000);  // kept within the list: the last page holds the last two
    Frames(1);
    EXPECT_EQ(TextOf("pager/pageText"), "5001 / 5001");
    EXPECT_EQ(TextOf("ContactItemUI[1]/valueText"), "20001");
    EXPECT_EQ(ListNames().size(), 4u);
    EXPECT_FALSE(list->nextPageButton->interactable);
    panel->SetActive(false);
    panel->SetActive(true);  // shown again from the first page
    Frames(1);
    EXPECT_EQ(TextOf("pager/pageText"), "1 / 5001");
}

TEST_F(SupportPanelTest, AContactWithNoRealAddressIsNotListed) {
    // An example.com address in either field drops the contact: the first has it in its value, the
    // third only in its url. The plain number in the middle remains.
    Show({Contact("邮箱", "support@example.com", ""), Contact("群", "712345678", ""),
          Contact("网站", "官网", "https://example.com/nightgrill")});
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"ContactItemUI", "HorizontalLine"}));
    EXPECT_EQ(TextOf("ContactItemUI/titleText"), "群");
}

TEST_F(SupportPanelTest, AnEmptyDatabaseShowsAnEmptyList) {
    Show({});
    EXPECT_TRUE(ListNames().empty());
}

// url of the contact | opened after copying (5 characters or fewer never are)
TEST_F(SupportPanelTest, CopyingPutsTheValueOnTheClipboardAndOpensOnlyRealLinks) {
    // The links sit on both sides of the limit: "ab:cd" has five characters and stays closed,
    // "ab:cde" has six and is opened. Every value differs from its title and url, so copying the
    // wrong field would show.
    Show({Contact("A", "value-a", ""), Contact("B", "value-b", "ab:cd"),
          Contact("C", "value-c", "ab:cde"), Contact("D", "帐号", "https://nightgrill.cn/d")});
    const struct {
        const char* path;
        const char* clipboard;
        std::vector<std::string> urls;
    } rows[] = {
        {"ContactItemUI[0]/copyButton", "value-a", {}},
        {"ContactItemUI[1]/copyButton", "value-b", {}},
        {"ContactItemUI[2]/copyButton", "value-c", {"ab:cde"}},
        {"ContactItemUI[3]/copyButton", "帐号", {"https://nightgrill.cn/d"}},
    };
    for (const auto& row : rows) {
        // The recorders are read after each click, so a row is compared with its own link, toast
        // and sound only.
        Click(row.path);
        EXPECT_EQ(engine::Clipboard::GetText(), row.clipboard);
        EXPECT_EQ(engine::Application::TakeOpenedURLs(), row.urls) << row.path;
        EXPECT_EQ(game::Feedback::TakeToasts(), std::vector<std::string>{"复制成功"});
        EXPECT_EQ(game::Feedback::TakeSounds(), std::vector<std::string>{"click_success"});
    }
    Click("SupportPanel/card/closeButton");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(game::Feedback::TakeSounds(), std::vector<std::string>{"click_success"});
}

}  // namespace
