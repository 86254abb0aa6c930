/*
 * Keeps the list of goals and measures the open ones against the player's record. ReadCatalogue
 * checks the authored entries, Awake fills the list when it is empty, and Start overlays the saved
 * progress through TakeRecordProgress. From then on updateProgress runs Measure on the unfinished
 * entries and hands the ones just reached to UserDataManager. Saved progress has to be taken
 * before the first updateProgress, or a goal reached earlier would count as open and could be
 * handed over again.
 */
#include "game/Common/Achievement/AchievementManager.h"

#include <algorithm>
#include <set>

#include "engine/core/Debug.h"
#include "game/Common/Catalogue.h"
#include "game/Common/LoadedCatalogue.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {

// Gives the first broken rule as text, or "" for a good entry; ReadCatalogue puts the file and the
// entry in front of it.
std::string CheckEntry(const AchievementData& entry) {
    if (entry.title.empty()) return "title is empty";
    if (entry.target < 1) return "target must be at least 1";
    // The reader casts whole numbers to the enumeration without looking at them, so numbers
    // outside the members have to be refused here and below.
    if (!IsMemberBetween(entry.achievementType, AchievementType::Common,
                         AchievementType::Difficult))
        return "achievementType names no type";
    if (!IsMemberBetween(entry.AchievementValueType, AchievementValueType::None,
                         AchievementValueType::GoodsNum))
        return "AchievementValueType names no type";
    return "";
}

// The good-review rate in whole percent, or -1 while there are too few reviews to tell.
int ReviewRate(const UserData& record) {
    // The cast comes before the addition, so the sum is made in long long and two large counts
    // cannot overflow an int.
    const long long total = static_cast<long long>(record.goodReviewNum) + record.badReviewNum;
    // Exactly 10 reviews still give -1; the rate starts at 11. This also keeps a total of 0 away
    // from the division.
    if (total <= AchievementManager::kReviewsForRate) return -1;
    // Divides as double and drops the fraction: 8 good of 11 is 72.7, which gives 72.
    return static_cast<int>(static_cast<double>(record.goodReviewNum) / total * 100.0);
}

}  // namespace

bool AchievementManager::ReadCatalogue(std::vector<AchievementData>& out, std::string& error) {
    std::vector<AchievementData> entries;
    // The game:: prefix is needed because this method hides the free template of the same name.
    // The title names an entry in messages, and progress may be left out of the file.
    if (!game::ReadCatalogue(kCatalogueFile, entries, error, {"title", {"progress"}})) return false;
    std::set<int> seen;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string problem = CheckEntry(entries[i]);
        // An id is noted only when the entry is otherwise good; insert reports false for one
        // already there. Ids 1, 2, 1 refuse the third entry.
        if (problem.empty() && !seen.insert(entries[i].id).second)
            problem = "repeats id " + std::to_string(entries[i].id);
        if (!problem.empty()) {
            error = CatalogueEntryError(kCatalogueFile, i, entries[i].title, problem);
            return false;
        }
    }
    // Reached only when all entries passed, so a refused file leaves the caller's list as it was.
    out = std::move(entries);
    return true;
}

void AchievementManager::Awake() {
    if (!ClaimInstance()) return;
    // A copy: the progress is the manager's own.
    if (achievementList.empty())
        achievementList = LoadedCatalogue<std::vector<AchievementData>>::Get();
}

void AchievementManager::TakeRecordProgress() {
    const UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return;
    const std::vector<AchievementData>& saved = store->GetUserData().achievementDatas;
    for (AchievementData& entry : achievementList) {
        // An id held twice: the later one counts.
        const auto held = std::find_if(saved.rbegin(), saved.rend(),
                                       [&entry](const auto& kept) { return kept.id == entry.id; });
        // An entry the record lacks goes back to 0, so nothing from a replaced record stays
        // behind.
        entry.progress = held != saved.rend() ? held->progress : 0;
    }
}

// The results are copies; changing them does not touch achievementList.
std::vector<AchievementData> AchievementManager::isEnded() const {
    std::vector<AchievementData> reached;
    for (const AchievementData& entry : achievementList)
        if (entry.IsFinish()) reached.push_back(entry);
    return reached;
}

std::vector<AchievementData> AchievementManager::isNotEnd() const {
    std::vector<AchievementData> open;
    for (const AchievementData& entry : achievementList)
        if (!entry.IsFinish()) open.push_back(entry);
    return open;
}

int AchievementManager::GetFinishCount() const {
    return static_cast<int>(isEnded().size());
}

// Overwrites progress with the present value instead of adding to it, so an open money goal can
// fall back: 500 one day and 300 the next leaves 300.
void AchievementManager::Measure(AchievementData& entry) const {
    const UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return;
    const UserDataManager& store = *found;
    const UserData& record = store.GetUserData();
    switch (entry.AchievementValueType) {
        case AchievementValueType::Money:
            entry.progress = record.money;
            return;
        case AchievementValueType::Stamina:
            entry.progress = record.maxPowerPerDay;
            return;
        case AchievementValueType::ServiceNum:
            entry.progress = record.serviceNum;
            return;
        case AchievementValueType::ReviewNum:
            entry.progress = record.goodReviewNum;
            return;
        case AchievementValueType::GameTime:
            entry.progress = record.businessDay;
            return;
        case AchievementValueType::GoodsNum:
            entry.progress = static_cast<int>(record.phoneProduct.size());
            return;
        // With the AutoAddSeason product held the progress stays as it is; without it this kind is
        // measured as the good-review rate below.
        case AchievementValueType::Perfect:
            if (store.HasPhoneProduct(PhoneProductId::AutoAddSeason)) return;
            [[fallthrough]];
        case AchievementValueType::ReviewGoodRate: {
            const int rate = ReviewRate(record);
            // Too few reviews: the old progress is kept, not overwritten with -1.
            if (rate < 0) return;
            entry.progress = rate;
            if (entry.IsFinish()) {
                engine::Debug::Log("成就达成！当前好评率：{}%", rate);
                if (entry.AchievementValueType == AchievementValueType::ReviewGoodRate)
                    engine::Debug::Log("{}", entry.title);
            }
            return;
        }
        case AchievementValueType::None:
            return;
    }
}

void AchievementManager::updateProgress() {
    UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return;
    for (AchievementData& entry : achievementList) {
        // Only the entries open at the start of the measure: a reached one is never re-measured.
        if (entry.IsFinish()) continue;
        Measure(entry);
        // The entry was open before Measure, so being finished here means it was reached in this
        // very pass.
        if (entry.IsFinish()) store->AddAchievement(entry);
    }
}

}  // namespace game
