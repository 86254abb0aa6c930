#include "engine/data/Json.h"

#include <algorithm>

namespace engine {

namespace {

// Counts nesting without building anything and stops at the first level too deep; when asked,
// also notices an object that repeats a key.
class DepthCheck final : public nlohmann::json_sax<OrderedJson> {
  public:
    DepthCheck(int maxDepth, bool watchKeys) : maxDepth_(maxDepth), watchKeys_(watchKeys) {}
    bool tooDeep = false;
    bool repeatedKeys = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        if (watchKeys_) keys_.emplace_back();
        return Enter();
    }
    bool key(string_t& name) override {
        if (!watchKeys_ || repeatedKeys) return true;
        std::vector<std::string>& seen = keys_.back();
        repeatedKeys = std::find(seen.begin(), seen.end(), name) != seen.end();
        seen.push_back(name);
        return true;
    }
    bool end_object() override {
        if (watchKeys_) keys_.pop_back();
        return --depth_, true;
    }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return --depth_, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    bool Enter() {
        if (++depth_ > maxDepth_) tooDeep = true;
        return !tooDeep;
    }
    int maxDepth_;
    bool watchKeys_;
    int depth_ = 0;
    std::vector<std::vector<std::string>> keys_;
};

}  // namespace

std::optional<OrderedJson> ParseJsonLimited(std::string_view text, int maxDepth,
                                            bool* repeatedKeys) {
    try {
        DepthCheck check(maxDepth, repeatedKeys != nullptr);
        if (!OrderedJson::sax_parse(text.begin(), text.end(), &check,
                                    nlohmann::detail::input_format_t::json, true, false)) {
            if (check.tooDeep)
                Debug::LogWarning("JSON nested deeper than {} levels refused", maxDepth);
            return std::nullopt;
        }
        if (repeatedKeys) *repeatedKeys = check.repeatedKeys;
        OrderedJson value = OrderedJson::parse(text.begin(), text.end(), nullptr, false);
        if (value.is_discarded()) return std::nullopt;
        return value;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;  // numbers out of double range throw even in no-throw mode
    }
}

std::string DumpJson(const OrderedJson& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace json_detail {

namespace {
thread_local int rejections = 0;
}  // namespace

void Warn(const std::string& path, const char* expected, const OrderedJson& got, const char* done) {
    ++rejections;
    std::string shown = DumpJson(got);
    if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
    Debug::LogWarning("{}: expected {}, found {}; {}", path, expected, shown, done);
}

int Rejections() {
    return rejections;
}

bool ReadInt32(const OrderedJson& in, std::int32_t& out, const std::string& path,
               const char* done) {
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
    return Warn(path, "a whole number", in, done), false;
}

}  // namespace json_detail
}  // namespace engine
