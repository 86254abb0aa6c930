/*
 * Reads JSON text into an ordered value under a depth limit, writes values back to text, and reads
 * 32-bit integers with range checks. Parsing passes the library's events through a builder that
 * forwards them to the library's own tree builder and returns false to stop early. Writing handles
 * strings and flat objects in one pass and leaves the rest to the library. A refused integer goes
 * through one warning function, which logs it and raises a per-thread count.
 */
#include "engine/data/Json.h"

#include <algorithm>

namespace engine {

namespace {

// Builds the value as the parser reads it and stops at the first level too deep, so the text
// is read once; when asked, also notices an object that repeats a key.
class LimitedBuilder {
  public:
    using Dom = nlohmann::detail::json_sax_dom_parser<OrderedJson>;
    using number_integer_t = OrderedJson::number_integer_t;
    using number_unsigned_t = OrderedJson::number_unsigned_t;
    using number_float_t = OrderedJson::number_float_t;
    using string_t = OrderedJson::string_t;
    using binary_t = OrderedJson::binary_t;

    LimitedBuilder(OrderedJson& result, int maxDepth, bool watchKeys)
        : dom_(result, false), maxDepth_(maxDepth), watchKeys_(watchKeys) {}
    bool tooDeep = false;
    bool repeatedKeys = false;

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) {
        return dom_.number_float(value, text);
    }
    bool string(string_t& value) { return dom_.string(value); }
    bool binary(binary_t& value) { return dom_.binary(value); }
    bool start_object(std::size_t size) {
        // One list of keys for each open object, so the same key in an outer and an inner object,
        // as in {"a":{"a":1}}, is no repeat.
        if (watchKeys_) keys_.emplace_back();
        return Enter() && dom_.start_object(size);
    }
    bool key(string_t& name) {
        if (watchKeys_ && !repeatedKeys) {
            std::vector<std::string>& seen = keys_.back();
            repeatedKeys = std::find(seen.begin(), seen.end(), name) != seen.end();
            seen.push_back(name);
        }
        return dom_.key(name);
    }
    bool end_object() {
        if (watchKeys_) keys_.pop_back();
        return --depth_, dom_.end_object();
    }
    bool start_array(std::size_t size) { return Enter() && dom_.start_array(size); }
    bool end_array() { return --depth_, dom_.end_array(); }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) {
        return dom_.parse_error(position, token, error);
    }

  private:
    // Arrays and objects count alike. With a limit of 2, [[1]] passes and the third bracket of
    // [[[1]]] sets tooDeep; returning false makes the parser stop there. A bare scalar has depth
    // 0.
    bool Enter() {
        if (++depth_ > maxDepth_) tooDeep = true;
        return !tooDeep;
    }
    Dom dom_;
    int maxDepth_;
    bool watchKeys_;
    int depth_ = 0;
    std::vector<std::vector<std::string>> keys_;
};

bool IsScalar(const OrderedJson& value) {
    return !value.is_structured();
}

void AppendScalar(std::string& out, const OrderedJson& value) {
    if (value.is_string())
        AppendJsonString(out, value.get_ref<const std::string&>());
    else
        out += value.dump();
}

}  // namespace

std::optional<OrderedJson> ParseJsonLimited(std::string_view text, int maxDepth,
                                            bool* repeatedKeys) {
    try {
        OrderedJson value;
        LimitedBuilder builder(value, maxDepth, repeatedKeys != nullptr);
        // The two flags refuse text after the value and refuse comments. On failure the half-built
        // value is dropped and `repeatedKeys` is left unwritten.
        if (!OrderedJson::sax_parse(text.begin(), text.end(), &builder,
                                    nlohmann::detail::input_format_t::json, true, false)) {
            if (builder.tooDeep)
                Debug::LogWarning("JSON nested deeper than {} levels refused", maxDepth);
            return std::nullopt;
        }
        if (repeatedKeys) *repeatedKeys = builder.repeatedKeys;
        return value;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;  // numbers out of double range throw even in no-throw mode
    }
}

// `out` is emptied first, so it must not be a string inside `value` or `written`. Texts in
// `written` are copied in as they are, so each must already be complete JSON, quotes included.
void WriteJson(std::string& out, const OrderedJson& value, int indent,
               const WrittenMembers* written) {
    // Strings and objects of plain values (the preference store, a record's text) are written
    // here, byte for byte as the library writes them, in one pass; anything nested by it.
    out.clear();
    if (value.is_string()) {
        AppendJsonString(out, value.get_ref<const std::string&>());
        return;
    }
    // An empty object goes to the library, which writes {}; the code below would put line breaks
    // inside it when pretty. On this route the texts in `written` are not used.
    if (!value.is_object() || value.empty() || !std::all_of(value.begin(), value.end(), IsScalar)) {
        out = value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    // Indent 0 still breaks lines, without a margin; a negative one gives a single line.
    const bool pretty = indent >= 0;
    const std::string margin(pretty ? indent : 0, ' ');
    const auto writtenOf = [written](const std::string& key) -> const std::string* {
        if (!written) return nullptr;
        const auto it = written->find(key);
        return it != written->end() ? &it->second : nullptr;
    };
    // Room for the escapes of a typical text, so a long one is not copied again as it grows.
    std::size_t room = 2;
    for (auto member = value.begin(); member != value.end(); ++member) {
        const std::string* done = writtenOf(member.key());
        const std::size_t text = done ? done->size()
                                 : member->is_string()
                                     ? member->get_ref<const std::string&>().size()
                                     : 32;
        // Only an estimate: too low costs a reallocation, not a wrong result. A 4-byte key with an
        // 80-byte string at indent 2 adds 4 + 80 + 10 + 2 + 16 = 112.
        room += member.key().size() + text + text / 8 + margin.size() + 16;
    }
    out.reserve(room);
    out += pretty ? "{\n" : "{";
    const char* separator = "";
    for (auto member = value.begin(); member != value.end(); ++member) {
        out += separator;
        separator = pretty ? ",\n" : ",";
        out += margin;
        AppendJsonString(out, member.key());
        out += pretty ? ": " : ":";
        if (const std::string* text = writtenOf(member.key()))
            out += *text;
        else
            AppendScalar(out, member.value());
    }
    out += pretty ? "\n}" : "}";
}

std::string DumpJson(const OrderedJson& value, int indent) {
    std::string out;
    WriteJson(out, value, indent);
    return out;
}

namespace json_detail {

// Going through the library keeps its number format: 2.0 is written as 2.0, and NaN as null.
void AppendNumber(std::string& out, double value) {
    out += OrderedJson(value).dump();
}

namespace {
thread_local int rejections = 0;
}  // namespace

void Warn(const std::string& path, const char* expected, const OrderedJson& got, const char* done) {
    ++rejections;
    std::string shown = DumpJson(got);
    if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
    Debug::LogWarning("{}: expected {}, found {}; {}", path, expected, shown, done);
}

// The count is per thread and is not reset here, so compare its value before and after a read to
// learn whether something was refused in between.
int Rejections() {
    return rejections;
}

bool ReadInt32(const OrderedJson& in, std::int32_t& out, const std::string& path,
               const char* done) {
    // Unsigned comes first because the library reports unsigned values as integers too:
    // 18446744073709551615 fetched as int64 would become -1 and pass the range check.
    if (in.is_number_unsigned()) {
        const auto v = in.get<std::uint64_t>();
        if (v > std::uint64_t(std::numeric_limits<std::int32_t>::max()))
            return Warn(path, "a whole number in range", in, done), false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    if (in.is_number_integer()) {
        const auto v = in.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            return Warn(path, "a whole number in range", in, done), false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    // Floats end here, even 1.0, as do strings and null. `out` keeps its earlier value on each
    // refusal.
    return Warn(path, "a whole number", in, done), false;
}

}  // namespace json_detail
}  // namespace engine
