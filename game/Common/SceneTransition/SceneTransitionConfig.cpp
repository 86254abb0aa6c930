/*
 * Loads the passages between scenes and picks the one to play. ReadPassageCatalogue runs ProblemOf
 * on the entries and then requires each scene type to be present; FindPassage looks one up, and
 * AsMadeBy puts in the e-bike figure for an owner. MoveTowards stands apart as a plain step
 * function for a moving point.
 */
#include "game/Common/SceneTransition/SceneTransitionConfig.h"

#include "game/Common/Catalogue.h"

namespace game {

namespace {

constexpr int kMostFrames = 8;

std::string ProblemOf(const SceneTransitionConfig& passage) {
    if (!IsMemberBetween(passage.sceneType, SceneType::HomeToMarket, SceneType::WorkPlaceToHome))
        return "\"sceneType\" names no passage (0 to 3)";
    if (passage.playSecond < 1) return "\"playSecond\" must be at least 1";
    if (passage.frameCount < 1 || passage.frameCount > kMostFrames)
        return "\"frameCount\" must be 1 to " + std::to_string(kMostFrames);
    // Written as a negated comparison so that NaN is refused too; `<= 0` would let it through.
    if (!(passage.frameSeconds > 0.0f)) return "\"frameSeconds\" must be above 0";
    if (!passage.figure.ends_with("_1")) return "\"figure\" must name the first frame (\"..._1\")";
    if (!passage.ebikeFigure.empty() && !passage.ebikeFigure.ends_with("_1"))
        return "\"ebikeFigure\" must be empty or name the first frame (\"..._1\")";
    return "";
}

}  // namespace

bool ReadPassageCatalogue(const std::string& file, std::vector<SceneTransitionConfig>& out,
                          std::string& error) {
    std::vector<SceneTransitionConfig> passages;
    if (!ReadCatalogue(file, passages, error)) return false;
    // The set proves coverage only: two entries of one sceneType pass, and FindPassage then
    // returns the earlier.
    std::set<SceneType> seen;
    for (std::size_t i = 0; i < passages.size(); ++i) {
        const std::string problem = ProblemOf(passages[i]);
        if (!problem.empty()) {
            error = CatalogueEntryError(file, i, "", problem);
            return false;
        }
        seen.insert(passages[i].sceneType);
    }
    if (const auto missing =
            FirstMissingMember(seen, SceneType::HomeToMarket, SceneType::WorkPlaceToHome)) {
        error = CataloguePath(file) + ": no passage of sceneType " +
                std::to_string(static_cast<int>(*missing));
        return false;
    }
    // Reached only when the whole list is valid, so a failed read leaves `out` as it was.
    out = std::move(passages);
    return true;
}

std::optional<SceneTransitionConfig> FindPassage(const std::vector<SceneTransitionConfig>& list,
                                                 SceneType sceneType) {
    for (const SceneTransitionConfig& passage : list)
        if (passage.sceneType == sceneType) return passage;
    return std::nullopt;
}

// Works on its own copy, so the catalogue entry keeps its figure. An owner still gets the ordinary
// figure when ebikeFigure is empty.
SceneTransitionConfig AsMadeBy(SceneTransitionConfig passage, bool ownsEbike) {
    if (ownsEbike && !passage.ebikeFigure.empty()) passage.figure = passage.ebikeFigure;
    return passage;
}

engine::Vector2 MoveTowards(engine::Vector2 current, engine::Vector2 target, float maxStep) {
    const engine::Vector2 way = target - current;
    const float distance = way.magnitude();
    // Returning the target avoids overshooting it, and the zero test prevents a division by zero
    // even for a negative maxStep. Otherwise, from (0, 0) towards (3, 4) with a step of 2, the
    // distance is 5, the factor 0.4 and the result (1.2, 1.6).
    if (distance <= maxStep || distance == 0.0f) return target;
    return current + way * (maxStep / distance);
}

}  // namespace game
