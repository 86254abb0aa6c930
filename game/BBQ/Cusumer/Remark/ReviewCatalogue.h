#pragma once

#include <string>
#include <vector>

#include "game/BBQ/Cusumer/Remark/ReviewData.h"

namespace game {

inline constexpr const char* kReviewCatalogueFile = "reviews.json";

// Reads the review texts (assets/data/reviews.json): a list of entries with "content" and, for
// a bad review, the "issue" it speaks of; an entry without an issue is a good review. Either the
// whole file is taken or nothing: false with `error` naming the file and the bad entry.
bool ReadReviewCatalogue(const std::string& file, std::vector<GoodReviewData>& goodReviews,
                         std::vector<BadReviewData>& badReviews, std::string& error);

}  // namespace game
