/*
 * Turns automation command lines into typed answers: a method builds a line, the script runner
 * runs it, and the JSON reply is unpacked, with null for a refusal that callers turn into none,
 * false, zero or an empty value. Text, activity and count questions pass through a cache that
 * lasts until the frame counter moves, so a click or a run of frames makes the next look fresh;
 * the other questions are asked again on each call.
 */
#include "app/autoplay/Screen.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/testing/ScriptRunner.h"

namespace autoplay {

using engine::OrderedJson;

OrderedJson Screen::Ask(const std::string& line) {
    OrderedJson answer = runner_.RunLine(line);
    return answer.is_object() && answer.value("ok", false) ? answer : OrderedJson();
}

OrderedJson Screen::Look(const std::string& line) {
    // lookedAt_ starts at -1, so the very first look, at frame 0, also counts as a new frame.
    if (lookedAt_ != frame_) {
        looked_.clear();
        lookedAt_ = frame_;
    }
    auto [answer, asked] = looked_.try_emplace(line);
    // A refusal is kept as null too, so a path that is not there is asked for only once between
    // frames.
    if (asked) answer->second = Ask(line);
    return answer->second;
}

bool Screen::Click(const std::string& path) {
    const bool taken = !Ask("click " + path).is_null();
    // Counted even when nothing took the click, so that answers cached before it are dropped.
    ++frame_;
    return taken;
}

std::optional<std::string> Screen::Text(const std::string& path) {
    const OrderedJson answer = Look("text " + path);
    if (answer.is_null()) return std::nullopt;
    return answer["text"].get<std::string>();
}

std::optional<int> Screen::Number(const std::string& path) {
    const auto text = Text(path);
    return text ? LeadingNumber(*text) : std::nullopt;
}

bool Screen::Active(const std::string& path) {
    const OrderedJson answer = Look("active " + path);
    return !answer.is_null() && answer.value("active", false);
}

int Screen::Count(const std::string& path) {
    const OrderedJson answer = Look("count " + path);
    return answer.is_null() ? 0 : answer.value("count", 0);
}

OrderedJson Screen::Tree(const std::string& path) {
    const OrderedJson answer = Ask("tree " + path);
    return answer.is_null() ? OrderedJson() : answer["tree"];
}

void Screen::Frames(int count) {
    if (count <= 0) return;
    Ask(fmt::format("frames {}", count));
    frame_ += count;
}

bool Screen::QuitRequested() {
    return engine::Engine::QuitRequested();
}

std::string Screen::Scene() {
    const OrderedJson answer = Ask("scene");
    return answer.is_null() ? std::string() : answer["scene"].get<std::string>();
}

std::string Screen::Date() {
    const OrderedJson answer = Ask("clock");
    return answer.is_null() ? std::string() : answer["date"].get<std::string>();
}

int Screen::Hour() {
    const OrderedJson answer = Ask("clock");
    if (answer.is_null()) return -1;
    // Reading stops at the first character after the digits: a time such as "18:30" gives 18. -1
    // stands for an hour that could not be read.
    return LeadingNumber(answer["time"].get<std::string>()).value_or(-1);
}

OrderedJson Screen::Record() {
    const OrderedJson answer = Ask("state");
    return answer.is_null() ? OrderedJson() : answer["record"];
}

std::vector<std::string> Screen::Sounds() {
    const OrderedJson answer = Ask("sounds");
    if (answer.is_null()) return {};
    return answer["sounds"].get<std::vector<std::string>>();
}

std::optional<std::string> Screen::Toast() {
    const OrderedJson answer = Ask("toast");
    if (answer.is_null() || !answer["toast"].is_string()) return std::nullopt;
    return answer["toast"].get<std::string>();
}

std::optional<int> LeadingNumber(const std::string& text) {
    std::size_t at = 0;
    // Skip what stands before the number ("¥ ", "好评率: "); a minus just before it counts.
    while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at])))
        ++at;
    if (at == text.size()) return std::nullopt;
    int value = 0;
    const auto parsed = std::from_chars(text.data() + at, text.data() + text.size(), value);
    // A number too large for an int gives none, not a clipped value.
    if (parsed.ec != std::errc()) return std::nullopt;
    // The scan stopped on the first digit, so the sign is looked up behind it: "￥-20" parses as 20
    // and becomes -20.
    return at > 0 && text[at - 1] == '-' ? -value : value;
}

std::vector<OrderedJson> ActiveChildren(const OrderedJson& node) {
    std::vector<OrderedJson> shown;
    if (!node.is_object() || !node.contains("children")) return shown;
    // A child without an "active" flag counts as hidden.
    for (const OrderedJson& child : node["children"])
        if (child.value("active", false)) shown.push_back(child);
    return shown;
}

std::string TextIn(const OrderedJson& node, const std::string& name) {
    for (const OrderedJson& child : ActiveChildren(node)) {
        if (child.value("name", "") == name) return child.value("text", "");
        // Depth first: a child's whole subtree is searched before its next sibling. An empty text
        // found below counts as not found, and the search goes on.
        if (std::string found = TextIn(child, name); !found.empty()) return found;
    }
    return "";
}

}  // namespace autoplay
