/*
 * Holds the review texts, picks one at random and puts the food's name into it. Awake fills the
 * lists from the file unless they were set beforehand. The pickers return pointers into those
 * lists, so the lists must not change while a result is in use.
 */
#include "game/BBQ/Cusumer/Remark/ReviewManager.h"

#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/BBQ/Cusumer/Remark/ReviewCatalogue.h"

namespace game {

namespace {
constexpr std::string_view kPlaceholder = "XX";
}

void ReviewManager::Awake() {
    if (!ClaimInstance()) return;
    // One filled list is enough to keep the file unread.
    if (goodReviews.empty() && badReviews.empty()) LoadCatalogue();
}

void ReviewManager::LoadCatalogue() {
    std::string error;
    // After a failed read both lists are still empty, so the pickers return null.
    if (!ReadReviewCatalogue(kCatalogueFile, goodReviews, badReviews, error)) {
        engine::Debug::LogError("评论读取失败: {}", error);
        return;
    }
    if (goodReviews.empty()) engine::Debug::LogWarning("评论表没有好评");
    for (ReviewIssueType issue :
         {ReviewIssueType::BothBurned, ReviewIssueType::OneSideBurned, ReviewIssueType::OneSideRaw,
          ReviewIssueType::BothRaw, ReviewIssueType::WrongSeasoning,
          ReviewIssueType::MissingSeasoning}) {
        if (!GetRandomBadReview(issue))
            engine::Debug::LogWarning("评论表没有差评: {}", static_cast<int>(issue));
    }
}

const GoodReviewData* ReviewManager::GetRandomGoodReview() const {
    if (goodReviews.empty()) return nullptr;
    return &goodReviews[engine::Random::Range(0, static_cast<int>(goodReviews.size()))];
}

const BadReviewData* ReviewManager::GetRandomBadReview(ReviewIssueType issueType) const {
    std::vector<const BadReviewData*> matching;
    // Has to be a reference: the pointers kept here are returned and must point into badReviews,
    // not at a loop copy.
    for (const BadReviewData& review : badReviews)
        if (review.issue == issueType) matching.push_back(&review);
    if (matching.empty()) return nullptr;
    return matching[engine::Random::Range(0, static_cast<int>(matching.size()))];
}

// The search resumes behind each placeholder, so an "XX" inside foodName is not replaced again.
// "XX, more XX" with "Corn": the hit at 0 sets from to 2, the hit at 9 copies ", more " and sets
// it to 11, and the empty rest ends "Corn, more Corn".
std::string ReviewManager::ReplaceFoodName(const std::string& review, const std::string& foodName) {
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = review.find(kPlaceholder); at != std::string::npos;
         at = review.find(kPlaceholder, from)) {
        result.append(review, from, at - from).append(foodName);
        from = at + kPlaceholder.size();
    }
    return result.append(review, from, std::string::npos);
}

}  // namespace game
