#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/PictureRef.h"
#include "engine/data/Record.h"

namespace engine {

using OrderedJson = nlohmann::ordered_json;

// Deeper input than any record of the game needs is refused before it is built, so no input
// can exhaust the stack in the JSON library's recursive operations.
inline constexpr int kMaxJsonDepth = 32;

// Parses text into a JSON value; nullopt for malformed, over-deep or over-large input. An
// object repeating a key keeps the last; `repeatedKeys`, when given, tells whether one did.
std::optional<OrderedJson> ParseJsonLimited(std::string_view text, int maxDepth = kMaxJsonDepth,
                                            bool* repeatedKeys = nullptr);
// Writes JSON text; invalid UTF-8 in strings is replaced, never an error.
std::string DumpJson(const OrderedJson& value, int indent = -1);
// Members of an object written as the JSON text given for them, in place of their values.
using WrittenMembers = std::map<std::string, std::string, std::less<>>;
// The same into `out`, in place of what it held: a text written often keeps its storage.
// `written` holds members already written, for an object whose values are all plain (no
// object or list).
void WriteJson(std::string& out, const OrderedJson& value, int indent = -1,
               const WrittenMembers* written = nullptr);
// Appends `text` as a JSON string, quoted and escaped exactly as DumpJson writes it.
void AppendJsonString(std::string& out, std::string_view text);
// Appends JSON text the game wrote itself (valid UTF-8, no raw control bytes) as the inside of
// a JSON string, without the quotes: only its quotes and backslashes need escaping.
void AppendEscapedJson(std::string& out, std::string_view json);

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// What a reader did with a value it refused, said in its warning.
inline constexpr const char* kFieldKept = "the field is left as it was";
inline constexpr const char* kElementLeftOut = "the element is left out";

// Logs a refused value and counts it (Rejections).
void Warn(const std::string& path, const char* expected, const OrderedJson& got, const char* done);
// Values refused on this thread so far; the difference over a read is what it refused.
int Rejections();

// Records are written straight to text, each byte as DumpJson would write it, without a JSON
// value built first: a large record saves several times faster. `Quoted` writes the text as the
// inside of a JSON string instead (each quote and backslash escaped once more), which is how the
// preference store keeps a record: a large one is then not escaped again in a second pass.
template <bool Quoted, class T>
void Write(std::string& out, const T& value);
template <class T>
bool Read(const OrderedJson& in, T& out, const std::string& path, const char* done = kFieldKept);

void AppendNumber(std::string& out, double value);

// A quote of the record's text, as the text or its quoted form writes it.
template <bool Quoted>
constexpr std::string_view kQuote = Quoted ? "\\\"" : "\"";

// What comes before each field's value: `"key":`. Keys are the fields' names in code, plain
// ASCII: nothing else to escape.
template <bool Quoted, class T>
const auto& KeyPrefixes() {
    static const auto prefixes = std::apply(
        [](const auto&... f) {
            return std::array<std::string, sizeof...(f)>{
                (std::string(kQuote<Quoted>) + f.key + std::string(kQuote<Quoted>) + ":")...};
        },
        T::Fields());
    return prefixes;
}

// An empty optional field (an empty std::optional, or an OptionalField holding its default) is
// left out, key and all: a record that never holds it is written as before the field was added.
template <bool Quoted, class T>
void WriteRecord(std::string& out, const T& record) {
    out += '{';
    const auto& prefixes = KeyPrefixes<Quoted, T>();
    std::size_t field = 0;
    bool wrote = false;
    const auto write = [&](const auto& f) {
        const auto& value = record.*(f.member);
        using Value = std::remove_cvref_t<decltype(value)>;
        const std::string& prefix = prefixes[field++];
        if constexpr (std::remove_cvref_t<decltype(f)>::omittedWhenDefault) {
            if (value == Value{}) return;
        }
        if constexpr (IsOptional<Value>::value) {
            if (!value) return;
        }
        if (wrote) out += ',';
        wrote = true;
        out += prefix;
        if constexpr (IsOptional<Value>::value)
            Write<Quoted>(out, *value);
        else
            Write<Quoted>(out, value);
    };
    std::apply([&](const auto&... f) { (write(f), ...); }, T::Fields());
    out += '}';
}

template <class T>
bool ReadRecord(const OrderedJson& in, T& record, const std::string& path,
                const char* done = kFieldKept) {
    if (!in.is_object()) {
        Warn(path, "an object", in, done);
        return false;
    }
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    auto it = in.find(f.key);
                    if (it == in.end()) return;  // missing: the default stays
                    Read(*it, record.*(f.member), path + "." + f.key);
                }(),
                ...);
        },
        T::Fields());
    return true;
}

template <bool Quoted, class T>
void Write(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? std::string_view("true") : std::string_view("false");
    } else if constexpr (std::is_same_v<T, std::string> && Quoted) {
        // A record's texts are short: each is written, then quoted with the rest.
        static thread_local std::string written;
        written.clear();
        AppendJsonString(written, value);
        AppendEscapedJson(out, written);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendJsonString(out, value);
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        char digits[16];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, static_cast<std::int32_t>(value)).ptr;
        out.append(digits, static_cast<std::size_t>(end - digits));
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendNumber(out, std::isfinite(value) ? static_cast<double>(value) : 0.0);
    } else if constexpr (std::is_same_v<T, PictureRef>) {
        out += '{';
        out += kQuote<Quoted>;
        out += "instanceID";
        out += kQuote<Quoted>;
        out += ':';
        Write<Quoted>(out, value.instanceID);
        out += '}';
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ',';
            Write<Quoted>(out, value[i]);
        }
        out += ']';
    } else if constexpr (IsShared<T>::value) {
        using Inner = typename T::element_type;
        if (value)
            WriteRecord<Quoted>(out, *value);
        else
            WriteRecord<Quoted>(out, Inner{});
    } else {
        static_assert(Record<T>, "a stored field must be a value, a list or a record");
        WriteRecord<Quoted>(out, value);
    }
}

// Reads an int32-sized whole number; anything else leaves `out` and warns.
bool ReadInt32(const OrderedJson& in, std::int32_t& out, const std::string& path,
               const char* done = kFieldKept);

template <class T>
bool Read(const OrderedJson& in, T& out, const std::string& path, const char* done) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) return Warn(path, "true or false", in, done), false;
        out = in.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) return Warn(path, "a string", in, done), false;
        out = in.get<std::string>();
    } else if constexpr (std::is_same_v<T, int>) {
        std::int32_t v = out;
        if (!ReadInt32(in, v, path, done)) return false;
        out = v;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) return Warn(path, "a number", in, done), false;
        const double v = in.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<T>::max()))
            return Warn(path, "a number in range", in, done), false;
        out = static_cast<T>(v);
    } else if constexpr (std::is_enum_v<T>) {
        std::int32_t v = static_cast<std::int32_t>(out);
        if (!ReadInt32(in, v, path, done)) return false;
        out = static_cast<T>(v);  // a number naming no member is kept as it is
    } else if constexpr (std::is_same_v<T, PictureRef>) {
        if (!in.is_object()) return Warn(path, "a picture reference", in, done), false;
        out = PictureRef{};  // written by another process: names no picture here
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) return Warn(path, "a list", in, done), false;
        T list;
        list.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            typename T::value_type element{};
            if constexpr (IsShared<typename T::value_type>::value)
                element = std::make_shared<typename T::value_type::element_type>();
            if (Read(in[i], element, path + "[" + std::to_string(i) + "]", kElementLeftOut))
                list.push_back(std::move(element));
        }
        out = std::move(list);
    } else if constexpr (IsShared<T>::value) {
        auto fresh = std::make_shared<typename T::element_type>();
        if (!ReadRecord(in, *fresh, path, done)) return false;
        out = std::move(fresh);
    } else if constexpr (IsOptional<T>::value) {
        // Present: read as the value itself would be; refused, the field stays as it was.
        typename T::value_type value{};
        if (!Read(in, value, path, done)) return false;
        out = std::move(value);
    } else {
        return ReadRecord(in, out, path, done);
    }
    return true;
}

}  // namespace json_detail

namespace json_detail {
template <bool Quoted, class T>
std::string RecordText(const T& record) {
    // A record is written again and again at about its last size: room for it from the start.
    static thread_local std::size_t lastSize = 0;
    std::string out;
    out.reserve(lastSize + lastSize / 16);
    if constexpr (Quoted) out += '"';
    WriteRecord<Quoted>(out, record);
    if constexpr (Quoted) out += '"';
    lastSize = out.size();
    return out;
}
}  // namespace json_detail

// The JSON text of a record: one object, its keys the declared fields in declaration order.
template <Record T>
std::string ToJson(const T& record) {
    return json_detail::RecordText<false>(record);
}

// The same text as a JSON string, byte for byte as AppendJsonString(ToJson(record)) writes it,
// in one pass.
template <Record T>
std::string ToJsonString(const T& record) {
    return json_detail::RecordText<true>(record);
}

// The same as a JSON value, for callers that look into it.
template <Record T>
OrderedJson ToJsonValue(const T& record) {
    return OrderedJson::parse(ToJson(record));
}

// Reads JSON text over a record: missing keys keep their values, unknown keys are ignored,
// a value of the wrong type or out of range keeps the field's value and logs a warning.
// False (record untouched) when the text is not a JSON object. `what` names it in warnings;
// `refused`, when given, counts the values it did not take.
template <Record T>
bool FromJsonOverwrite(std::string_view text, T& record, const std::string& what = "record",
                       int* refused = nullptr) {
    std::optional<OrderedJson> value = ParseJsonLimited(text);
    if (!value || !value->is_object()) return false;
    const int before = json_detail::Rejections();
    json_detail::ReadRecord(*value, record, what);
    if (refused) *refused = json_detail::Rejections() - before;
    return true;
}

}  // namespace engine
