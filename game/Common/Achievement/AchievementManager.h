#pragma once

#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "game/Common/Player/Records.h"

namespace game {

// Long-term goals of a game, measured once a game day. Reached ones are kept in the record
// (and survive a new game); they are restored when the service starts.
class AchievementManager : public engine::Service<AchievementManager> {
  public:
    static constexpr const char* kCatalogueFile = "achievements.json";
    // Above this many reviews the good-review rate counts.
    static constexpr int kReviewsForRate = 10;

    // Set by the builder before Awake; when left empty, Awake copies the loaded catalogue.
    std::vector<AchievementData> achievementList;

    std::vector<AchievementData> isEnded() const;
    std::vector<AchievementData> isNotEnd() const;
    // Measures the open entries; the day advance calls it once a day. A reached entry is
    // written to the record once and keeps its progress afterwards.
    void updateProgress();
    int GetFinishCount() const;
    int GetTotalCount() const { return static_cast<int>(achievementList.size()); }

    // Every entry whole, ids distinct, types real, targets at least 1.
    static bool ReadCatalogue(std::vector<AchievementData>& out, std::string& error);
    // Each entry's progress as the record holds it (none held: none made): at start and when
    // the record is replaced.
    void TakeRecordProgress();

  protected:
    void Awake() override;
    void Start() override { TakeRecordProgress(); }

  private:
    // Sets the entry's progress from the record; some kinds keep their value (too few reviews).
    void Measure(AchievementData& entry) const;
};

}  // namespace game
