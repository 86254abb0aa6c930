/*
 * Reads the story list and checks it in two passes: first each entry by itself, its plain fields
 * before its bubbles, and then that both story scenes have a story. The helpers return a problem
 * text, empty when there is none, and ReadStoryCatalogue turns the first one into an error with
 * the file and entry. `out` is assigned at the very end.
 */
#include "game/Dialog/StoryCatalogue.h"

#include <algorithm>
#include <array>

#include "game/Common/Catalogue.h"

namespace game {

namespace {

// A name added here becomes both an allowed `scene` and a required one, since the last loop of
// ReadStoryCatalogue wants a story for each.
constexpr std::array<const char*, 2> kStoryScenes = {"StoryBackground", "GameIntroduction"};
constexpr std::array<const char*, 7> kGameScenes = {
    "StartGame", "StoryBackground", "GameIntroduction", "Home",
    "Market",    "WorkPlace",       "TransitionScene"};

template <std::size_t N>
bool OneOf(const std::string& name, const std::array<const char*, N>& names) {
    // The known names are char pointers; with a std::string on the left, == compares the text, not
    // the addresses.
    return std::any_of(names.begin(), names.end(),
                       [&](const char* known) { return name == known; });
}

// The problem with one story's bubbles, or "".
std::string ReadLines(const engine::OrderedJson& list, std::vector<StoryLine>& lines) {
    if (!list.is_array()) return "field \"lines\": expected a list";
    for (std::size_t i = 0; i < list.size(); ++i) {
        StoryLine line;
        std::string problem = catalogue_detail::ReadEntry(list[i], line, {});
        if (problem.empty() && line.side != "left" && line.side != "right")
            problem = "\"side\" must be \"left\" or \"right\"";
        if (problem.empty() && line.content.empty()) problem = "empty \"content\"";
        if (!problem.empty()) return "line " + std::to_string(i) + ": " + problem;
        lines.push_back(std::move(line));
    }
    return "";
}

std::string ReadStory(const engine::OrderedJson& entry, StoryData& story) {
    if (!entry.is_object()) return "expected an object";
    if (!entry.contains("lines")) return "missing field \"lines\"";
    // StoryData::Fields() does not list "lines", so ReadEntry gets a copy without it and the
    // bubbles are read separately from the untouched `entry`.
    engine::OrderedJson head = entry;
    head.erase("lines");
    std::string problem = catalogue_detail::ReadEntry(head, story, {});
    if (!problem.empty()) return problem;
    if (!OneOf(story.scene, kStoryScenes)) return "\"scene\" names no story scene";
    if (!OneOf(story.nextScene, kGameScenes)) return "\"nextScene\" names no scene of the game";
    return ReadLines(entry["lines"], story.lines);
}

}  // namespace

bool ReadStoryCatalogue(const std::string& file, std::vector<StoryData>& out, std::string& error) {
    std::optional<engine::OrderedJson> list = ReadCatalogueList(file, error);
    if (!list) return false;
    std::vector<StoryData> stories(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string problem = ReadStory((*list)[i], stories[i]);
        if (!problem.empty()) {
            error = CatalogueEntryError(file, i, stories[i].scene, problem);
            return false;
        }
    }
    for (const char* scene : kStoryScenes) {
        if (!FindStory(stories, scene)) {
            error = CataloguePath(file) + ": no story for the scene " + scene;
            return false;
        }
    }
    out = std::move(stories);
    return true;
}

// Returns a copy, so the result does not depend on the list staying alive; with two stories for
// one scene the first is taken.
std::optional<StoryData> FindStory(const std::vector<StoryData>& stories,
                                   const std::string& scene) {
    for (const StoryData& story : stories)
        if (story.scene == scene) return story;
    return std::nullopt;
}

}  // namespace game
