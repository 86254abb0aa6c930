/*
 * Finds scene objects by a textual path and plays clicks, keys, typed text and slider moves on
 * them, or reads back their texts, boxes and counts. A path is parsed into segments, then a
 * depth-first walk from each root tests objects against them until a callback returns false. Click
 * and Slide first lay out the object's canvas layer and check by raycast that a press would reach
 * it. Each action then runs one frame, so input pushed before it is there for that frame. The code
 * here keeps no state between calls, so every call searches the scene afresh.
 */
#include "engine/testing/Driver.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

struct Segment {
    std::string name;
    int index = -1;  // -1: any sibling of that name
};

// "GrillFoodView[0]/SeasonEffect" gives {GrillFoodView, 0} and {SeasonEffect, -1}. A malformed
// path gives nullopt, and a successful parse holds at least one segment, which EndsWith relies on.
std::optional<std::vector<Segment>> ParsePath(const std::string& path) {
    std::vector<Segment> segments;
    std::size_t begin = 0;
    // The bound is inclusive so that an empty path or a trailing '/' still yields one last, empty
    // part, which is refused below.
    while (begin <= path.size()) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        std::string part = path.substr(begin, end - begin);
        Segment s;
        if (!part.empty() && part.back() == ']') {
            const auto open = part.rfind('[');
            if (open == std::string::npos) return std::nullopt;
            const std::string digits = part.substr(open + 1, part.size() - open - 2);
            // Six digits at most keep std::stoi from overflowing an int; "name[]" and "name[-1]"
            // are refused here too.
            if (digits.empty() || digits.size() > 6 ||
                digits.find_first_not_of("0123456789") != std::string::npos)
                return std::nullopt;
            s.index = std::stoi(digits);
            part = part.substr(0, open);
        }
        if (part.empty()) return std::nullopt;
        s.name = part;
        segments.push_back(std::move(s));
        begin = end + 1;
    }
    return segments;
}

// The position of `o` among its active siblings of the same name.
int ActiveIndexAmongNamesakes(const GameObject* o) {
    int index = 0;
    // Returns true on reaching `o`, which ends the count, so namesakes after it don't matter.
    auto count = [&](const GameObject* sibling) {
        if (sibling == o) return true;
        if (sibling->name() == o->name() && sibling->activeSelf()) ++index;
        return false;
    };
    if (GameObject* parent = o->parent()) {
        for (std::size_t i = 0; i < parent->childCount(); ++i)
            if (count(parent->child(i))) break;
    } else {
        bool done = false;
        Engine::ForEachRoot([&](GameObject* root) {
            // ForEachRoot can't be stopped from the callback, so `done` makes the remaining roots
            // no-ops. Roots of other scenes are left out, so an index counts within one scene.
            if (!done && root->scene() == o->scene()) done = count(root);
        });
    }
    return index;
}

// The sibling scan runs for an indexed segment whose name already matches, which keeps plain names
// cheap.
bool Matches(const GameObject* o, const Segment& s) {
    return o->name() == s.name && (s.index < 0 || ActiveIndexAmongNamesakes(o) == s.index);
}

// The last segment names `o` itself; each earlier one an ancestor of the next, not only its
// parent, so a layout container added later breaks no path. Taking the nearest matching
// ancestor each time finds a match whenever one exists.
bool EndsWith(const GameObject* o, const std::vector<Segment>& segments) {
    auto s = segments.rbegin();
    if (!Matches(o, *s)) return false;
    // With HomeBGPanel > Row > gotoMarketButton, the path "HomeBGPanel/gotoMarketButton" matches
    // the button, passes over Row and ends at HomeBGPanel. Reaching the root with segments left
    // means no match.
    for (++s, o = o->parent(); s != segments.rend(); o = o->parent()) {
        if (!o) return false;
        if (Matches(o, *s)) ++s;
    }
    return true;
}

// Calls `take` on each active object at or below `o` that `segments` match, in tree order;
// false once `take` has said it wants no more. A plain recursion: every query walks the scene.
bool VisitMatches(GameObject* o, const std::vector<Segment>& segments,
                  const std::function<bool(GameObject*)>& take) {
    // True here means "keep walking": the whole subtree is skipped, but its siblings are still
    // visited.
    if (!o->activeSelf() || o->pendingDestroy()) return true;
    if (EndsWith(o, segments) && !take(o)) return false;
    for (std::size_t i = 0; i < o->childCount(); ++i)
        if (!VisitMatches(o->child(i), segments, take)) return false;
    return true;
}

// Calls `take` on each active object PATH matches, in tree order, until it returns false.
void ForEachMatch(const std::string& path, const std::function<bool(GameObject*)>& take) {
    // A malformed path matches nothing, so Find gives null and Count gives 0 instead of a parse
    // error.
    const auto segments = ParsePath(path);
    if (!segments) return;
    bool more = true;
    Engine::ForEachRoot([&](GameObject* root) {
        if (more) more = VisitMatches(root, *segments, take);
    });
}

// Runs nothing once the engine has been asked to quit, as RunFrames checks that before each step.
void Step() {
    ScriptRunner::RunFrames(1);
}

// An input field's own text wins over a label on the same object. An empty string is still a text;
// nullopt means neither component is there.
std::optional<std::string> TextOn(const GameObject* o) {
    if (const auto* field = o->GetComponent<InputField>()) return field->text();
    if (const auto* text = o->GetComponent<Text>()) return text->text;
    return std::nullopt;
}

// Clamping keeps each channel to two hex digits: (1, 0.5, 0, 1) becomes "#ff8000ff", as 0.5 * 255
// = 127.5 rounds to 128.
std::string HexColor(Color c) {
    auto byte = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// Screen pixels with the origin at the top left, as in a screenshot.
OrderedJson ScreenBox(const RectTransform& rt) {
    // The screen rect measures y upwards from the bottom. On a screen 720 high, a box at y 100
    // with height 50 has its top at 720 - 100 - 50 = 570.
    const Rect box = rt.screenRect();
    const auto round = [](float v) { return std::lround(v); };
    return {{"x", round(box.x)},
            {"y", round(static_cast<float>(Screen::height()) - box.y - box.height)},
            {"w", round(box.width)},
            {"h", round(box.height)}};
}

// Recurses into inactive children as well, unlike path matching; "active" is the object's own
// flag, whatever its ancestors' state.
OrderedJson Node(const GameObject* o) {
    OrderedJson node = OrderedJson::object();
    node["name"] = o->name();
    node["active"] = o->activeSelf();
    if (auto text = TextOn(o)) node["text"] = *text;
    if (const auto* rt = o->GetComponent<RectTransform>()) node["rect"] = ScreenBox(*rt);
    if (const auto* label = o->GetComponent<Text>()) {
        // The size as drawn: a font size of 20 under a vertical scale of 1.5 is reported as 30.
        // Without a RectTransform the scale counts as 1.
        const float scale =
            label->rectTransform() ? label->rectTransform()->localToScreen().ScaleY() : 1;
        node["fontPx"] = std::lround(label->fontSize * scale);
        node["color"] = HexColor(label->color);
    }
    if (o->childCount() > 0) {
        OrderedJson children = OrderedJson::array();
        for (std::size_t i = 0; i < o->childCount(); ++i)
            children.push_back(Node(o->child(i)));
        node["children"] = std::move(children);
    }
    return node;
}

// Where a press on `o` lands and whether it reaches `o`: "" and the point, or the error.
std::string AimAt(GameObject* o, Vector2 point) {
    GameObject* handler = EventSystem::HandlerOf(o);
    // A handler with no Selectable passes this test; one with a Selectable must be interactable.
    const auto* selectable = handler ? handler->GetComponent<Selectable>() : nullptr;
    if (!handler || (selectable && !selectable->IsInteractable())) return "not interactable";
    Graphic* hit = EventSystem::Raycast(point);
    if (!hit) return "not interactable";
    // Handlers are compared, not the objects themselves, so a hit on another graphic counts when
    // it resolves to the same handler as `o`.
    if (EventSystem::HandlerOf(hit->gameObject()) != handler)
        return "blocked by " + hit->gameObject()->name();
    return "";
}

// Lays out the object's layer, so its box is where it will be drawn.
RectTransform* PlacedRect(GameObject* o) {
    // An object on no canvas layer is not laid out again. The result is null when the object has
    // no RectTransform, which callers must check.
    if (Canvas* layer = Canvas::LayerOf(o)) LayoutGroup::RebuildBelow(layer->gameObject());
    return o->GetComponent<RectTransform>();
}

}  // namespace

GameObject* Driver::Find(const std::string& path) {
    GameObject* found = nullptr;
    ForEachMatch(path, [&](GameObject* o) {
        // Returning false ends the walk at the first match.
        found = o;
        return false;
    });
    return found;
}

std::string Driver::Click(const std::string& path) {
    GameObject* o = Find(path);
    if (!o) return "not found";
    RectTransform* rt = PlacedRect(o);
    if (!rt) return "not interactable";
    // Taken after PlacedRect, since the layout may move the object.
    const Vector2 centre = rt->screenCenter();
    if (std::string error = AimAt(o, centre); !error.empty()) return error;
    // Press and release are both queued before the one frame that follows; an error above returns
    // before anything is pushed.
    Input::PushPointerDown(centre);
    Input::PushPointerUp(centre);
    Step();
    return "";
}

std::string Driver::Key(const std::string& name) {
    const KeyCode key = KeyCodeFromName(name);
    // An unknown name is refused before any input is queued or a frame is run.
    if (key == KeyCode::None) return "unknown key " + name;
    Input::PushKey(key, true);
    Input::PushKey(key, false);
    Step();
    return "";
}

std::string Driver::Type(const std::string& text) {
    GameObject* selected = EventSystem::currentSelectedGameObject();
    const auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
    // Being selected is not enough: the field must also report focus, otherwise the text is not
    // pushed.
    if (!field || !field->isFocused()) return "no input field has focus";
    Input::PushText(text);
    Step();
    return "";
}

std::string Driver::Slide(const std::string& path, double fraction) {
    GameObject* o = Find(path);
    if (!o) return "not found";
    auto* slider = o->GetComponent<Slider>();
    if (!slider) return "not a slider";
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(fraction >= 0 && fraction <= 1)) return "the value must be between 0 and 1";
    RectTransform* rt = PlacedRect(o);
    const Rect box = rt ? rt->rect() : Rect{};
    // The point is worked out in the slider's local space, then mapped to the screen: a box from x
    // = -100, 200 wide, at fraction 0.25 gives x = -50, at mid height.
    const Vector2 point =
        rt ? rt->localToScreen().Apply(
                 {box.x + box.width * static_cast<float>(fraction), box.y + box.height / 2})
           : Vector2{};
    if (std::string error = rt ? AimAt(o, point) : "not interactable"; !error.empty()) return error;
    // The raycast above merely checks that a player could reach that point; the value is set
    // directly, with no pointer events pushed.
    slider->SetNormalizedValue(static_cast<float>(fraction));
    Step();
    return "";
}

// A missing object and an object without text both give nullopt; callers that must tell them apart
// use Find and the other overload.
std::optional<std::string> Driver::TextOf(const std::string& path) {
    const GameObject* o = Find(path);
    return o ? TextOf(*o) : std::nullopt;
}

std::optional<std::string> Driver::TextOf(const GameObject& object) {
    // An own text that is empty still ends the search here, so the labels inside are not
    // consulted.
    if (auto text = TextOn(&object)) return text;
    if (const auto* inner = object.GetComponentInChildren<Text>()) return inner->text;
    return std::nullopt;
}

bool Driver::Active(const std::string& path) {
    return Find(path) != nullptr;
}

int Driver::Count(const std::string& path) {
    int count = 0;
    ForEachMatch(path, [&](GameObject*) {
        ++count;
        // Returning true keeps the walk going through every match.
        return true;
    });
    return count;
}

OrderedJson Driver::Tree(const std::string& path) {
    // Boxes as they will be drawn: layout groups place their children when laid out.
    Engine::ForEachRoot([](GameObject* root) { LayoutGroup::RebuildBelow(root); });
    if (!path.empty()) {
        const GameObject* o = Find(path);
        // JSON null stands for a path with no match, as distinct from the empty array of a scene
        // without roots.
        return o ? Node(o) : OrderedJson(nullptr);
    }
    OrderedJson roots = OrderedJson::array();
    Engine::ForEachRoot([&](GameObject* root) { roots.push_back(Node(root)); });
    return roots;
}

std::string Driver::ClipboardText() {
    return Clipboard::GetText();
}

std::vector<std::string> Driver::TakeOpenedURLs() {
    return Application::TakeOpenedURLs();
}

std::string Driver::Screenshot(const std::string& file) {
    Platform* platform = Platform::Current();
    if (!platform) return "no screen to capture";
    return platform->Screenshot(file) ? "" : "cannot write " + file;
}

void Driver::Frames(long long count) {
    // A count of zero or less runs no frame, and a quit request ends the run early.
    ScriptRunner::RunFrames(count);
}

}  // namespace engine
