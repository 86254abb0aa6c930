/*
 * Draws one skewer from the runtime object it shares with the grill. SetData hands that object
 * over and draws everything; Update then repeats Refresh on a timer, because the scores change
 * without a notification to this view. Specks follow another path: RefreshSeasonEffects rebuilds
 * them from the skewer's seasoning counts, and AddSeasonEffect appends one in between. A click
 * goes to GrillManager, which turns all skewers, not just this one.
 */
#include "game/BBQ/Grill/GrillFoodView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/BBQ/Grill/SideGauge.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/ViewHelpers.h"

namespace game {

namespace {

constexpr float kRedrawSeconds = 1.0f;

// Where scattered specks fall is only looks: a stream of its own keeps them from shifting the
// game's later draws (customers, chances).
engine::Vector2 RandomPointInCircle(float radius) {
    engine::RandomSource& random = engine::Random::Derived("grill specks");
    // The square root spreads the points evenly over the area; without it they would crowd the
    // centre. A draw of 0.25 gives half the radius, and the circle within it holds a quarter of
    // the area.
    const double distance = radius * std::sqrt(random.NextDouble());
    const double angle = 2.0 * std::numbers::pi * random.NextDouble();
    return {static_cast<float>(distance * std::cos(angle)),
            static_cast<float>(distance * std::sin(angle))};
}

}  // namespace

std::string GrillFoodView::ScoreText(float score) {
    return std::to_string(std::lround(score));
}

void GrillFoodView::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([this] { OnClickFood(); });
}

void GrillFoodView::Update() {
    // Without a skewer no time is gathered either.
    if (!runtime || !runtime->foodItem) return;
    refreshTimer += engine::Time::deltaTime();
    if (refreshTimer >= kRedrawSeconds) {
        refreshTimer = 0.0f;
        Refresh();
    }
}

void GrillFoodView::SetData(GrillFoodPtr skewer) {
    runtime = std::move(skewer);
    if (runtime && runtime->foodItem && runtime->foodItem->foodType == FoodType::KingCrab &&
        foodImage) {
        // A reference into sizeDelta, so the lines below resize the picture itself. A width of 60
        // becomes 300, or 240 if maxFoodWidth is 240. The factor applies to the current width, so
        // giving the same view a king crab twice would widen it twice; GrillAreaUI makes a new
        // view for each rebuild.
        float& width = foodImage->rectTransform()->sizeDelta.x;
        width *= kKingCrabWidthFactor;
        if (maxFoodWidth > 0.0f) width = std::min(width, maxFoodWidth);
    }
    Refresh();
    RefreshSeasonEffects();
}

void GrillFoodView::Refresh() {
    if (!runtime || !runtime->foodItem) return;
    const FoodState state = runtime->GetDisplayState();
    lastState = state;
    if (foodImage) foodImage->sprite = runtime->foodItem->GetSpriteByState(state);
    // The labels stay with their sides and a flip swaps the colours alone, whereas the picture
    // changes to the other side's state.
    const bool frontDown = runtime->frontFacingFire;
    if (frontScoreText) {
        frontScoreText->text = ScoreText(runtime->frontScore);
        frontScoreText->color = frontDown ? fireSideColor : upSideColor;
    }
    if (backScoreText) {
        backScoreText->text = ScoreText(runtime->backScore);
        backScoreText->color = frontDown ? upSideColor : fireSideColor;
    }
    if (frontGauge) frontGauge->Show(*runtime->foodItem, runtime->frontScore);
    if (backGauge) backGauge->Show(*runtime->foodItem, runtime->backScore);
}

void GrillFoodView::OnClickFood() {
    GrillManager* grill = FindService<GrillManager>();
    if (!grill) return;
    // Stamina does not decide the flip: at 0 nothing is spent and the skewers still turn.
    if (UserDataManager* store = FindService<UserDataManager>();
        store && store->GetUserData().currentPower > 0)
        store->TryConsumePower(1);
    grill->FlipAllFood();
    Refresh();
    RefreshSeasonEffects();
}

void GrillFoodView::ClearSeasonEffects() {
    DestroyAll(seasonEffects);
}

std::optional<engine::Vector2> GrillFoodView::GetNextSeasonPoint() {
    if (seasonPoints.empty()) return std::nullopt;
    // The index keeps growing and the remainder picks the point: with three points, index 3 is
    // back at point 0. The empty list is ruled out above, as a remainder by 0 is undefined.
    const engine::RectTransform* point =
        seasonPoints[static_cast<std::size_t>(seasonEffectIndex) % seasonPoints.size()];
    // Advanced before the null test, so an unset point uses up its turn and the next speck gets
    // the following point.
    ++seasonEffectIndex;
    if (!point) return std::nullopt;
    return point->anchoredPosition;
}

engine::GameObject* GrillFoodView::MakeSpeck(const SeasonItem& seasonItem) {
    engine::RectTransform* rect = engine::CreateUIRect("SeasonEffect", seasonEffectRoot);
    rect->sizeDelta = seasonEffectSize;
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->sprite = seasonItem.foodEffectPrefab;
    image->preserveAspect = true;
    // Specks lie over the skewer and must not catch the clicks meant for it.
    image->raycastTarget = false;
    // Recorded here for both callers, so ClearSeasonEffects also finds the scattered specks.
    seasonEffects.push_back(rect->gameObject());
    return rect->gameObject();
}

void GrillFoodView::RefreshSeasonEffects() {
    // Done before the checks, so a view without a skewer keeps no old specks.
    ClearSeasonEffects();
    const SeasonManager* seasons = FindService<SeasonManager>();
    if (!runtime || !seasonEffectRoot || !seasons) return;
    // Starting over gives the same seasonings the same points after each rebuild.
    seasonEffectIndex = 0;
    for (const GrillSeasonData& season : runtime->seasonDatas) {
        if (season.count <= 0) continue;
        const SeasonItemPtr item = seasons->GetSeasonItem(season.seasonType);
        if (!item || !item->foodEffectPrefab) continue;
        // One speck per shake, with the turn running on across seasonings: counts of 2 and 3 on
        // four points fill points 0 and 1, then 2, 3 and 0.
        for (int i = 0; i < season.count; ++i) {
            auto* rect = MakeSpeck(*item)->GetComponent<engine::RectTransform>();
            const std::optional<engine::Vector2> point = GetNextSeasonPoint();
            // With no points, or an unset one, the speck is scattered instead of being left out.
            rect->anchoredPosition = point ? *point : RandomPointInCircle(kScatterRadius);
        }
    }
}

void GrillFoodView::AddSeasonEffect(const SeasonItemPtr& seasonItem) {
    if (!seasonItem || !seasonItem->foodEffectPrefab || !seasonEffectRoot) return;
    // Leaves seasonEffectIndex and the skewer's counts alone; this is just the picture of a shake.
    MakeSpeck(*seasonItem)->GetComponent<engine::RectTransform>()->anchoredPosition =
        RandomPointInCircle(kScatterRadius);
}

}  // namespace game
