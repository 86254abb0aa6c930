#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Record.h"
#include "engine/input/Vector2.h"
#include "game/Common/Player/Enums.h"

namespace game {

// One passage as authored in passages.json: a figure crossing a street picture from the start
// to the end point (reference canvas units, y up from the street's lower left) in playSecond
// seconds, stepping through its frames: `figure` names the first ("passage/cart_1"), the
// others follow as _2 .. _frameCount. `ebikeFigure`, when set, is the same way ridden on the
// e-bike, shown once the player owns one. `caption` says where the way leads.
struct SceneTransitionConfig {
    SceneType sceneType = SceneType::HomeToMarket;
    std::string caption;
    std::string street;
    std::string figure;
    std::string ebikeFigure;
    int frameCount = 1;
    float frameSeconds = 0.15f;
    float startX = 0.0f;
    float startY = 0.0f;
    float endX = 0.0f;
    float endY = 0.0f;
    int playSecond = 2;

    engine::Vector2 startPos() const { return {startX, startY}; }
    engine::Vector2 endPos() const { return {endX, endY}; }
    std::string FrameArt(int frame) const {
        return figure.substr(0, figure.size() - 1) + std::to_string(frame + 1);
    }

    static constexpr auto Fields() {
        using engine::Field;
        using C = SceneTransitionConfig;
        return std::make_tuple(Field("sceneType", &C::sceneType), Field("caption", &C::caption),
                               Field("street", &C::street), Field("figure", &C::figure),
                               Field("ebikeFigure", &C::ebikeFigure),
                               Field("frameCount", &C::frameCount),
                               Field("frameSeconds", &C::frameSeconds), Field("startX", &C::startX),
                               Field("startY", &C::startY), Field("endX", &C::endX),
                               Field("endY", &C::endY), Field("playSecond", &C::playSecond));
    }
};

inline constexpr const char* kPassageCatalogueFile = "passages.json";

// Reads the passages: one entry for each of the four moves, each a journey of at least one
// second with one to eight frames. Either the whole file or nothing.
bool ReadPassageCatalogue(const std::string& file, std::vector<SceneTransitionConfig>& out,
                          std::string& error);

// The first entry of that type, or none.
std::optional<SceneTransitionConfig> FindPassage(const std::vector<SceneTransitionConfig>& list,
                                                 SceneType sceneType);

// The passage as this player makes it: ridden when it has an e-bike figure and the player owns
// the e-bike.
SceneTransitionConfig AsMadeBy(SceneTransitionConfig passage, bool ownsEbike);

// The figure's next point on its straight way to `target`, never past it.
engine::Vector2 MoveTowards(engine::Vector2 current, engine::Vector2 target, float maxStep);

}  // namespace game
