#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Record.h"

namespace game {

// One speech bubble of a story: who says it (the figure on the "left" or the "right") and
// the line itself.
struct StoryLine {
    std::string side;
    std::string content;

    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("side", &StoryLine::side),
                               engine::Field("content", &StoryLine::content));
    }
};

// A click-through story scene as authored in stories.json: its bubbles in order and the scene
// that follows the last one (or a skip).
struct StoryData {
    std::string scene;
    std::string nextScene;
    std::vector<StoryLine> lines;

    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("scene", &StoryData::scene),
                               engine::Field("nextScene", &StoryData::nextScene));
    }
};

inline constexpr const char* kStoryCatalogueFile = "stories.json";

// Reads the stories: both story scenes present, each following on with one of the game's
// scenes, every line on a known side with some text. Either the whole file or nothing.
bool ReadStoryCatalogue(const std::string& file, std::vector<StoryData>& out, std::string& error);

// The story of that scene, or none.
std::optional<StoryData> FindStory(const std::vector<StoryData>& stories, const std::string& scene);

}  // namespace game
