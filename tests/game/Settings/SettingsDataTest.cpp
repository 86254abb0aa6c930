#include "game/Common/Setting/SettingConfig.h"
#include "game/Common/Support/ContactDatabase.h"
#include "game/Common/Support/SupportManager.h"
#include "tests/game/Settings/SettingsFixture.h"

using game::ContactData;
using game::ContactDatabase;
using game::SettingConfig;

namespace {

TEST_F(SettingsTest, TheShippedSettingsAndContactsRead) {
    const SettingConfig config = SettingConfig::Read();
    EXPECT_EQ(config.gameVersion, "0.0.1 Demo");
    EXPECT_EQ(config.privacyUrl.rfind("https://", 0), 0u);
    EXPECT_EQ(config.guideUrl.rfind("https://", 0), 0u);

    ContactDatabase database;
    std::string error;
    ASSERT_TRUE(ContactDatabase::Read(ContactDatabase::kFile, database, error)) << error;
    EXPECT_FALSE(database.contacts.empty());
    for (const ContactData& contact : database.contacts)
        EXPECT_TRUE(contact.contactIcon) << contact.title;
    EXPECT_FALSE(Logged("失败"));
}

TEST_F(SettingsTest, ABrokenSettingsFileGivesTheDefaultsAndSaysWhy) {
    const struct {
        const char* text;
        const char* logged;
    } files[] = {
        {"{", "not valid JSON"},
        {"[]", "expected an object"},
        {R"({"gameVersion": 3})", "field \"gameVersion\""},
        {R"({"privacyUrl": "https://a.example", "colour": "red"})", "unknown field \"colour\""},
    };
    for (const auto& file : files) {
        WriteAsset("settings.json", file.text);
        const SettingConfig config = SettingConfig::Read();
        EXPECT_EQ(config.gameVersion, "0.0.1 Demo") << file.text;
        EXPECT_EQ(config.privacyUrl, "") << file.text;
        EXPECT_TRUE(Logged(file.logged)) << file.text;
    }
    WriteAsset("settings.json", R"({"privacyUrl": "https://a.example"})");
    EXPECT_EQ(SettingConfig::Read().privacyUrl, "https://a.example");
    EXPECT_EQ(SettingConfig::Read().gameVersion, "0.0.1 Demo");
}

TEST_F(SettingsTest, ABrokenContactEntryRefusesTheFile) {
    const struct {
        const char* text;
        const char* logged;
    } files[] = {
        {R"([{"type": 9, "title": "A", "value": "1"}])", "names no contact type"},
        {R"([{"type": 0, "title": "", "value": "1"}])", "empty \"title\""},
        {R"([{"type": 0, "title": "A", "value": ""}])", "empty \"value\""},
        {R"([{"type": 0, "title": "A"}])", "missing field \"value\""},
    };
    for (const auto& file : files) {
        WriteAsset("contacts.json", file.text);
        ContactDatabase database;
        std::string error;
        EXPECT_FALSE(ContactDatabase::Read(ContactDatabase::kFile, database, error));
        EXPECT_NE(error.find(file.logged), std::string::npos) << error;
    }
    // A new run on the last of them: the manager serves an empty list and says so once.
    StartProcess();
    WriteAsset("contacts.json", std::rbegin(files)->text);
    auto* manager =
        engine::GameObject::Create("SupportManager")->AddComponent<game::SupportManager>();
    EXPECT_TRUE(manager->GetContacts().empty());
    EXPECT_TRUE(Logged("客服联系方式读取失败"));
}

// url | opened after copying
TEST(ContactLinkTest, OnlyLinksLongerThanFiveCharactersAreOpened) {
    const struct {
        const char* url;
        bool opened;
    } table[] = {{"", false},
                 {"abcde", false},
                 {"abcdef", true},
                 {"网址网址网", false},
                 {"https://example.com", true}};
    for (const auto& row : table) {
        ContactData contact;
        contact.url = row.url;
        EXPECT_EQ(contact.HasLink(), row.opened) << row.url;
    }
}

}  // namespace
