#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/Vector2.h"
#include "engine/ui/Geometry.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Season/SeasonManager.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class SideGauge;

// One skewer on the grill: its picture by the doneness of the side facing up, both sides'
// scores, and a speck for every seasoning shaken onto it. Redrawn once a second, not every
// frame; a click turns every skewer over.
class GrillFoodView : public engine::Behaviour {
  public:
    static constexpr float kKingCrabWidthFactor = 5.0f;
    // The widest picture the grill holds (0: no limit); the wide king crab stops there rather
    // than running off the grill.
    float maxFoodWidth = 0.0f;
    // Scattered specks land within this distance of the speck area's centre.
    static constexpr float kScatterRadius = 30.0f;

    engine::Image* foodImage = nullptr;
    GrillFoodPtr runtime;
    FoodState lastState = FoodState::Raw;
    // Where specks go, in turn; they are placed inside seasonEffectRoot.
    std::vector<engine::RectTransform*> seasonPoints;
    engine::GameObject* seasonEffectRoot = nullptr;
    int seasonEffectIndex = 0;
    std::vector<engine::GameObject*> seasonEffects;
    engine::Vector2 seasonEffectSize{26.0f, 26.0f};
    float refreshTimer = 0.0f;  // seconds since the last redraw
    engine::Text* frontScoreText = nullptr;
    engine::Text* backScoreText = nullptr;
    // Each side against the food's done band (optional).
    SideGauge* frontGauge = nullptr;
    SideGauge* backGauge = nullptr;
    // The score of the side lying on the coals is tinted, so the player sees which one cooks.
    engine::Color fireSideColor{1.0f, 0.63f, 0.19f, 1.0f};
    engine::Color upSideColor = engine::Color::white();

    void SetData(GrillFoodPtr skewer);
    // The picture of the side facing up, both scores as whole numbers and where each stands.
    void Refresh();
    // The specks of every seasoning on the skewer, on the points in turn.
    void RefreshSeasonEffects();
    void ClearSeasonEffects();
    // One more speck, scattered near the centre; the next rebuild puts it on its point.
    void AddSeasonEffect(const SeasonItemPtr& seasonItem);
    // The next point in turn (starting over after the last), or none without points.
    std::optional<engine::Vector2> GetNextSeasonPoint();
    // A flip of every skewer, for one point of stamina when any is left.
    void OnClickFood();

    // A whole-number score as the labels show it (halves away from zero).
    static std::string ScoreText(float score);

  protected:
    // Binds the click when a button sits on the view.
    void Awake() override;
    // Scaled time: a paused game stops the redraws too.
    void Update() override;

  private:
    engine::GameObject* MakeSpeck(const SeasonItem& seasonItem);
};

}  // namespace game
