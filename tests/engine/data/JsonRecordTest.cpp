/*
 * Turns records into JSON text and back, and checks both the exact text and what a record holds
 * after a bad input. Each record type lists its members in Fields(), and that list drives writing
 * as well as reading. Reading goes over an existing record: a value that does not fit is refused
 * alone, with a warning and a count, while text that cannot be taken as an object at all makes the
 * call return false and leaves the record as it was. The writer's output is also compared byte for
 * byte with the JSON library's own.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/data/Json.h"

using namespace engine;

namespace {

// The underlying type is fixed, so a number without an enumerator, such as the 12 and the 7 used
// below, is still a valid value of Kind and can be written and read.
enum class Kind : std::int32_t { A = 0, B = 1 };

struct Inner {
    int n = 5;
    PictureRef icon;
    static constexpr auto Fields() {
        return std::make_tuple(Field("n", &Inner::n), Field("icon", &Inner::icon));
    }
};

// Holds one member for each shape a record can have: numbers, a flag, text, an enum, lists and a
// nested record. The defaults are mostly not zero, so a field that kept its default can be told
// from one that was cleared.
struct Sample {
    int money = 2000;
    float volume = 1.0f;
    bool flag = false;
    std::string text = "x";
    Kind kind = Kind::B;
    std::vector<Kind> kinds;
    std::vector<std::shared_ptr<Inner>> items;
    std::shared_ptr<Inner> clock = std::make_shared<Inner>();
    static constexpr auto Fields() {
        return std::make_tuple(Field("money", &Sample::money), Field("volume", &Sample::volume),
                               Field("flag", &Sample::flag), Field("text", &Sample::text),
                               Field("kind", &Sample::kind), Field("kinds", &Sample::kinds),
                               Field("items", &Sample::items), Field("clock", &Sample::clock));
    }
};

TEST(JsonRecord, WritesKeysInDeclarationOrder) {
    Sample s;
    s.kinds = {Kind::A, static_cast<Kind>(12)};
    s.items.push_back(std::make_shared<Inner>());
    s.items[0]->icon.instanceID = 33;
    EXPECT_EQ(
        ToJson(s),
        R"({"money":2000,"volume":1.0,"flag":false,"text":"x","kind":1,"kinds":[0,12],)"
        R"("items":[{"n":5,"icon":{"instanceID":33}}],"clock":{"n":5,"icon":{"instanceID":0}}})");
}

TEST(JsonRecord, ReadsLenientlyKeepingDefaultsForMissingWrongAndOutOfRange) {
    Debug::SetConsoleEnabled(false);
    // Empties the capture first, so that the warnings counted at the end come from this read
    // alone.
    Debug::TakeCaptured();
    // key: value in the text -> the field after reading
    Sample s;
    int refused = 0;
    ASSERT_TRUE(FromJsonOverwrite(
        R"({"money":"lots","volume":1e300,"flag":true,"kind":7,"unknown":{"a":[1,2]},)"
        R"("kinds":[1,"no",0],"items":[{"n":3,"icon":{"instanceID":99}},5],"clock":{"n":4.5}})",
        s, "record", &refused));
    // The five are the text for money, 1e300 for volume, "no" in kinds, the bare 5 in items and
    // 4.5 for clock.n. The unknown key and the kind 7 are not counted, and the call still returns
    // true.
    EXPECT_EQ(refused, 5);
    EXPECT_EQ(s.money, 2000);
    // 1e300 is a valid double but lies beyond the largest float, about 3.4e38, so the default
    // stays.
    EXPECT_EQ(s.volume, 1.0f);
    EXPECT_TRUE(s.flag);
    EXPECT_EQ(s.text, "x");
    EXPECT_EQ(static_cast<int>(s.kind), 7);
    // A refused element leaves no gap: [1,"no",0] becomes two elements, B and A.
    EXPECT_EQ(s.kinds, (std::vector<Kind>{Kind::B, Kind::A}));
    ASSERT_EQ(s.items.size(), 1u);
    EXPECT_EQ(s.items[0]->n, 3);
    EXPECT_FALSE(s.items[0]->icon);  // another process's reference names no picture
    // 4.5 is not cut down to 4; n keeps the 5 it had before the read.
    EXPECT_EQ(s.clock->n, 5);
    const auto warnings = Debug::TakeCaptured();
    ASSERT_EQ(warnings.size(), 5u);
    // each warning says what became of the value
    EXPECT_NE(warnings[0].find("record.money"), std::string::npos);
    EXPECT_NE(warnings[0].find("the field is left as it was"), std::string::npos);
    EXPECT_NE(warnings[2].find("record.kinds[1]"), std::string::npos);
    EXPECT_NE(warnings[2].find("the element is left out"), std::string::npos);
    EXPECT_NE(warnings[3].find("the element is left out"), std::string::npos);
}

// Fields added to a format later, one of them first: each is left out of the text while it
// holds its default, and the rest are written as they would be without it.
struct Later {
    std::vector<int> before = {};
    int money = 7;
    Inner inner = {};
    std::vector<int> after = {};
    static constexpr auto Fields() {
        return std::make_tuple(OptionalField("before", &Later::before),
                               Field("money", &Later::money), OptionalField("inner", &Later::inner),
                               OptionalField("after", &Later::after));
    }
};

// Compares n alone, so two records that differ just in their icon count as equal.
bool operator==(const Inner& a, const Inner& b) {
    return a.n == b.n;
}

TEST(JsonRecord, OptionalFieldsAreLeftOutWhileTheyHoldTheirDefaults) {
    // fields set -> the text written
    const std::vector<std::pair<Later, std::string>> cases = {
        {{}, R"({"money":7})"},
        {{.before = {1}}, R"({"before":[1],"money":7})"},
        {{.inner = {.n = 6, .icon = {}}, .after = {2, 3}},
         R"({"money":7,"inner":{"n":6,"icon":{"instanceID":0}},"after":[2,3]})"},
    };
    for (const auto& [record, text] : cases) {
        EXPECT_EQ(ToJson(record), text);
        Later back;
        // Moved off its default of 7, so the comparison below fails unless the read really sets
        // money.
        back.money = 0;
        ASSERT_TRUE(FromJsonOverwrite(text, back)) << text;
        EXPECT_EQ(ToJson(back), text);
    }
}

TEST(JsonRecord, RefusesBrokenAndHostileText) {
    // Nesting this deep would exhaust the stack of a reader that recursed without a limit. The
    // second text puts 50 levels under a known key: as a mere wrong element it would be left out
    // and the read would succeed, so its refusal shows that depth counts there too.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string deepInKey =
        R"({"items":)" + std::string(50, '[') + std::string(50, ']') + "}";
    // 1e400 is too large even for a double, so the whole text is refused, unlike 1e300 above,
    // which costs just its own field.
    for (const std::string& text :
         {std::string(""), std::string("{\"money\":"), std::string("[1,2]"), std::string("null"),
          std::string("{\"money\":1e400}"), std::string("{\"text\":\"\xff\xfe\"}"), deep,
          deepInKey}) {
        Sample s;
        // Neither the default 2000 nor a value from the texts, so a record that was reset or
        // partly filled would show.
        s.money = 1;
        EXPECT_FALSE(FromJsonOverwrite(text, s)) << text.substr(0, 30);
        EXPECT_EQ(s.money, 1);
    }
}

TEST(JsonRecord, InvalidUtf8IsReplacedWhenWriting) {
    Sample s;
    s.text = "ok\xff\xfe";
    const std::string text = ToJson(s);
    Sample back;
    ASSERT_TRUE(FromJsonOverwrite(text, back));
    // Each broken byte becomes its own U+FFFD, which is EF BF BD in UTF-8, so two bytes give two
    // replacements.
    EXPECT_EQ(back.text, "ok\xEF\xBF\xBD\xEF\xBF\xBD");
}

// The writer's own escaping and layout against the JSON library's, on the texts where they
// could part: every control byte, quotes, non-ASCII, and broken UTF-8 of each kind.
TEST(JsonRecord, TextIsWrittenByteForByteAsTheLibraryWritesIt) {
    std::string controls;
    for (char c = 0; c < 0x20; ++c)
        controls += c;
    // These 13 texts are the seeds. The loops below stop at 13 rather than at size() because they
    // append to the same vector; eight shifts of 13 texts add 104 more.
    std::vector<std::string> texts = {"",
                                      "plain",
                                      controls + "\x7f",
                                      "\"quoted\" \\ back/slash",
                                      "烤串 🍢",
                                      "\x80",
                                      "\xC0\xAF",
                                      "\xED\xA0\x80",
                                      "\xF4\x90\x80\x80",
                                      "\xF5",
                                      "a\xE4\xB8",
                                      "ok\xff\xfe",
                                      R"({"a":"x\"y","b":[1,"\u0001"]})"};
    // The same at every offset within eight-byte words, and long runs of plain text.
    for (std::size_t shift = 1; shift < 9; ++shift)
        for (std::size_t i = 0; i < 13; ++i)
            texts.push_back(std::string(shift, 'a') + texts[i] + std::string(17, 'b') + texts[i]);
    // The reference output. An indent of -1 means compact, and the replace handler is needed
    // because the library's default one throws on broken UTF-8.
    const auto library = [](const OrderedJson& value, int indent) {
        return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    for (const std::string& text : texts) {
        std::string written;
        AppendJsonString(written, text);
        EXPECT_EQ(written, library(OrderedJson(text), -1)) << text;
        Sample s;
        s.text = text;
        s.items = {std::make_shared<Inner>()};
        EXPECT_EQ(ToJson(s), library(ToJsonValue(s), -1)) << text;
        // Here the record's JSON text is itself written as a JSON string, so its quotes are
        // escaped a second time.
        EXPECT_EQ(ToJsonString(s), library(OrderedJson(ToJson(s)), -1)) << text;
        // The text serves as a key as well as a value, since keys need the same escaping.
        const OrderedJson store{{"USER_DATA", text}, {text, 0.8}, {"n", 3}, {"b", nullptr}};
        for (int indent : {-1, 0, 2})
            EXPECT_EQ(DumpJson(store, indent), library(store, indent)) << text;
    }
    // Roots other than a flat object of plain values: an empty object, a nested list, an array and
    // a bare number.
    for (const OrderedJson& other : {OrderedJson::object(), OrderedJson{{"a", {1, 2}}},
                                     OrderedJson::array({1, "x"}), OrderedJson(2.5)})
        EXPECT_EQ(DumpJson(other, 2), library(other, 2));
}

TEST(JsonRecord, RoundTripsAndIntegerRangesAreChecked) {
    Sample s;
    // The smallest int, written as a subtraction because the literal 2147483648 does not fit in an
    // int.
    s.money = -2147483647 - 1;
    s.volume = 0.25f;
    Sample back;
    ASSERT_TRUE(FromJsonOverwrite(ToJson(s), back));
    EXPECT_EQ(ToJson(back), ToJson(s));
    Sample big;
    // One above the largest int: the field is refused and keeps 2000 instead of wrapping round to
    // a negative number.
    ASSERT_TRUE(FromJsonOverwrite(R"({"money":2147483648})", big));
    EXPECT_EQ(big.money, 2000);
}

// The optional member stands between two plain ones, so leaving it out must still give correct
// commas.
struct WithLater {
    int money = 1;
    std::optional<Inner> later;
    int after = 2;
    static constexpr auto Fields() {
        return std::make_tuple(Field("money", &WithLater::money), Field("later", &WithLater::later),
                               Field("after", &WithLater::after));
    }
};

// An optional field: left out while empty (the text is the one written before it existed),
// written and read back when it holds a value, kept empty when the text holds no object.
TEST(JsonRecord, AnEmptyOptionalFieldIsLeftOutAndAFullOneRoundTrips) {
    WithLater empty;
    EXPECT_EQ(ToJson(empty), R"({"money":1,"after":2})");
    WithLater full;
    full.later = Inner{};
    full.later->n = 7;
    EXPECT_EQ(ToJson(full), R"({"money":1,"later":{"n":7,"icon":{"instanceID":0}},"after":2})");
    WithLater back;
    ASSERT_TRUE(FromJsonOverwrite(ToJson(full), back));
    ASSERT_TRUE(back.later);
    EXPECT_EQ(back.later->n, 7);

    Debug::SetConsoleEnabled(false);
    WithLater refused;
    int count = 0;
    // An array is not a record, so later stays empty and counts as one refusal, and the field
    // after it is still read.
    ASSERT_TRUE(FromJsonOverwrite(R"({"later":[1],"after":3})", refused, "record", &count));
    EXPECT_FALSE(refused.later);
    EXPECT_EQ(refused.after, 3);
    EXPECT_EQ(count, 1);
    // Drops the captured warning so that it does not wait there for a later test.
    Debug::TakeCaptured();
}

}  // namespace
