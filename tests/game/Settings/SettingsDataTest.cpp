/*
 * Reads the settings and contact files, both as shipped and in broken versions written by the
 * tests, and checks what the game makes of them. The two readers treat errors differently: a bad
 * settings file is replaced by default values and a log line, while a bad contact file is refused
 * with an error text for the caller. The remaining tests cover the rules for a single contact,
 * namely which addresses count as real and which links are opened. Those rules need no files, so
 * their tests use no fixture.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/Common/Setting/SettingConfig.h"
#include "game/Common/Support/ContactDatabase.h"
#include "game/Common/Support/SupportManager.h"
#include "tests/game/Settings/SettingsFixture.h"

using game::ContactData;
using game::ContactDatabase;
using game::SettingConfig;

namespace {

TEST_F(SettingsTest, TheShippedSettingsNameTheGamesOwnPagesAndEveryContactIsReal) {
    const SettingConfig config = SettingConfig::Read();
    EXPECT_EQ(config.gameVersion, "0.0.1 Demo");
    // Both paths are relative to the asset folder, and a page that is named but not shipped fails
    // here.
    for (const std::string& page : {config.privacyUrl, config.guideUrl})
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(NG_ASSET_DIR) / page))
            << page;

    ContactDatabase database;
    std::string error;
    ASSERT_TRUE(ContactDatabase::Read(ContactDatabase::kFile, database, error)) << error;
    for (const ContactData& contact : database.contacts) {
        EXPECT_TRUE(contact.contactIcon) << contact.title;
        EXPECT_TRUE(contact.HasRealAddress()) << contact.title;
    }
    // Catches a failure that was only logged while the reader still returned a result.
    EXPECT_FALSE(Logged("失败"));
}

// No placeholder address reaches the player from any file the game ships.
TEST(ShippedFilesTest, NameNoExampleHost) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(NG_ASSET_DIR)) {
        if (!entry.is_regular_file()) continue;
        // Binary mode keeps the bytes as they are, since the search covers pictures and sounds as
        // well as text.
        std::ifstream in(entry.path(), std::ios::binary);
        // The empty braces stand for the end of the stream. The extra parentheses keep the line
        // from being read as a function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        for (const char* host : {"example.com", "example.org", "example.net"})
            EXPECT_EQ(text.find(host), std::string::npos) << entry.path() << " names " << host;
    }
}

// A file is taken whole or not at all. In the last row the privacy address is valid, but the
// unknown field beside it makes the reader drop both, so the address comes back empty.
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
    // A correct file may leave fields out: the address is taken from it and the version keeps its
    // default.
    WriteAsset("settings.json", R"({"privacyUrl": "https://a.example"})");
    EXPECT_EQ(SettingConfig::Read().privacyUrl, "https://a.example");
    EXPECT_EQ(SettingConfig::Read().gameVersion, "0.0.1 Demo");
}

TEST_F(SettingsTest, ABrokenContactEntryRefusesTheFile) {
    // One bad entry is enough to refuse the list. Each row breaks a different rule: a type out of
    // range, an empty title, an empty value and a value that is absent.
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
    // The last row is used again, now through the manager, which must turn the refusal into an
    // empty list instead of passing the error on.
    WriteAsset("contacts.json", std::rbegin(files)->text);
    auto* manager =
        engine::GameObject::Create("SupportManager")->AddComponent<game::SupportManager>();
    EXPECT_TRUE(manager->GetContacts().empty());
    EXPECT_TRUE(Logged("客服联系方式读取失败"));
}

// value, url | a real address (a host kept for examples and tests is none)
TEST(ContactAddressTest, HostsKeptForExamplesAreNoAddress) {
    // Either field can disqualify a contact, and a plain number has no host to object to. Hosts
    // are compared without regard to case, with or without a www part, and a final dot does not
    // hide the ending in "site.invalid.". Only whole parts of a host count, so "myexample.com" is
    // real although it ends in the same letters as a reserved name.
    const struct {
        const char* value;
        const char* url;
        bool real;
    } table[] = {
        {"712345678", "", true},
        {"夜市烧烤摊官方", "https://space.nightgrill.cn/42", true},
        {"help@nightgrill.cn", "mailto:help@nightgrill.cn", true},
        {"support@example.com", "", false},
        {"客服", "mailto:Support@Example.COM", false},
        {"example.org/grill", "", false},
        {"官网", "https://www.example.net/", false},
        {"官网", "https://grill.example/a", false},
        {"官网", "https://shop.test", false},
        {"官网", "http://localhost:8080/", false},
        {"官网", "https://site.invalid.", false},
        {"myexample.com", "", true},
    };
    for (const auto& row : table) {
        ContactData contact;
        contact.value = row.value;
        contact.url = row.url;
        EXPECT_EQ(contact.HasRealAddress(), row.real) << row.value << " " << row.url;
    }
}

TEST_F(SettingsTest, AnEmptyContactListIsAGameWithoutContacts) {
    WriteAsset("contacts.json", "[]");
    ContactDatabase database;
    // Starts with one leftover entry, so the test shows that reading replaces the list and does
    // not merely add nothing to it.
    database.contacts.resize(1);
    std::string error;
    EXPECT_TRUE(ContactDatabase::Read(ContactDatabase::kFile, database, error)) << error;
    EXPECT_TRUE(database.contacts.empty());
}

// url | opened after copying
TEST(ContactLinkTest, OnlyLinksLongerThanFiveCharactersAreOpened) {
    // The limit counts characters, not bytes: the five Chinese characters take 15 bytes in UTF-8
    // and are still too short, just like "abcde", while "abcdef" with six is opened.
    const struct {
        const char* url;
        bool opened;
    } table[] = {{"", false},
                 {"abcde", false},
                 {"abcdef", true},
                 {"网址网址网", false},
                 {"https://nightgrill.cn", true}};
    for (const auto& row : table) {
        ContactData contact;
        contact.url = row.url;
        EXPECT_EQ(contact.HasLink(), row.opened) << row.url;
    }
}

}  // namespace
