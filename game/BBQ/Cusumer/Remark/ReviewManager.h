#pragma once

#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "game/BBQ/Cusumer/Remark/ReviewCatalogue.h"
#include "game/BBQ/Cusumer/Remark/ReviewData.h"

namespace game {

// The review texts customers leave after a serve, read once when the service is created and
// fixed for the rest of the run.
class ReviewManager : public engine::Service<ReviewManager> {
  public:
    static constexpr const char* kCatalogueFile = kReviewCatalogueFile;

    // Set by a builder (or a test) before Awake; when both are left empty, Awake reads the file.
    std::vector<GoodReviewData> goodReviews;
    std::vector<BadReviewData> badReviews;

    // A uniformly chosen text; null when there is none to choose from.
    const GoodReviewData* GetRandomGoodReview() const;
    const BadReviewData* GetRandomBadReview(ReviewIssueType issueType) const;

    // Every "XX" of the text becomes the food's name; an empty text stays empty.
    static std::string ReplaceFoodName(const std::string& review, const std::string& foodName);

  protected:
    void Awake() override;

  private:
    void LoadCatalogue();
};

}  // namespace game
