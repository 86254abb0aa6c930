#pragma once

#include <memory>
#include <vector>

#include "engine/core/Notification.h"
#include "engine/core/Routine.h"
#include "engine/core/Service.h"
#include "game/BBQ/Season/SeasonItem.h"
#include "game/Common/Player/SeasonStock.h"

namespace game {

using SeasonItemPtr = std::shared_ptr<SeasonItem>;

// The seasonings of the game, in catalogue order, and the rules of shaking them over the
// skewers on the grill.
class SeasonManager : public engine::Service<SeasonManager>, public SeasonStock {
  public:
    static constexpr const char* kCatalogueFile = "data/seasons.json";

    // Loaded from the asset folder when created; empty (with an error logged) when the file is
    // missing or broken.
    std::vector<std::shared_ptr<SeasonItem>> seasonItems;
    // The seasoning selected last; none at start.
    SeasonItemPtr currentSeasonItem;
    // Raised after a seasoning was added to the skewers, so the skewer views add a speck;
    // appliedSeasonItem is that seasoning.
    engine::Notification OnSeasonApplied;
    SeasonItemPtr appliedSeasonItem;

    // Lookups. A missing type: a log line, null.
    SeasonItemPtr GetSeasonItem(SeasonType seasonType) const;
    const std::vector<SeasonItemPtr>& GetAllSeasonItems() const { return seasonItems; }
    const SeasonItemPtr& GetCurrentSeasonItem() const { return currentSeasonItem; }

    // Selects a seasoning and uses up one portion of it, if any is left.
    void SelectSeason(const SeasonItemPtr& seasonItem);
    // Seasons every skewer on the grill once.
    void ApplyCurrentSeasonToAllFoods(const SeasonItemPtr& seasonItem);
    std::vector<SeasonTimeData> EmptyStock() const override;
    void AddCurrentUseTime(int addCurUseTime) override;

    // One shake, as a bottle click or the automatic routine makes it: a portion is used if
    // any is left, the arm swings in any case, and only a shake that had a portion seasons.
    // BeginShake does the first half (the bottle logs and refreshes in between); it answers
    // whether a portion was left, for FinishShake.
    bool BeginShake(const SeasonItemPtr& seasonItem);
    void FinishShake(const SeasonItemPtr& seasonItem, bool hadPortion);
    void Shake(const SeasonItemPtr& seasonItem);

    // The automatic seasoning of the current order, on scaled time: Normal requests shaken
    // once, More twice (0.8 s apart), None skipped, `secode` seconds after each request. Ends
    // at once without an order ("reject_success") or when stamina runs out ("reject_click").
    engine::Routine AutoSeasonCoroutine(float secode);

  protected:
    void Awake() override;
};

}  // namespace game
