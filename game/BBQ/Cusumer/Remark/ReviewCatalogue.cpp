/*
 * Sorts the review texts of a file into good and bad ones by their issue number. ReadCatalogue
 * fills raw entries, which are then checked in file order and collected in local lists. The
 * caller's vectors are assigned only after the last entry has passed, so a failed read leaves them
 * as they were.
 */
#include "game/BBQ/Cusumer/Remark/ReviewCatalogue.h"

#include "game/Common/Catalogue.h"

namespace game {

namespace {

// Lies outside the range IsKnownIssue accepts. As the default of ReviewEntry::issue it makes an
// entry without the field a good review, just like one that says -1.
constexpr int kGoodReview = -1;

struct ReviewEntry {
    std::string content;
    int issue = kGoodReview;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("content", &ReviewEntry::content),
                               Field("issue", &ReviewEntry::issue));
    }
};

// Guards the cast to ReviewIssueType below: a value added to the enum after MissingSeasoning is
// refused until this upper bound moves too.
bool IsKnownIssue(int issue) {
    return issue >= static_cast<int>(ReviewIssueType::Timeout) &&
           issue <= static_cast<int>(ReviewIssueType::MissingSeasoning);
}

}  // namespace

bool ReadReviewCatalogue(const std::string& file, std::vector<GoodReviewData>& goodReviews,
                         std::vector<BadReviewData>& badReviews, std::string& error) {
    std::vector<ReviewEntry> entries;
    const CatalogueOptions options{"content", {"issue"}};
    if (!ReadCatalogue(file, entries, error, options)) return false;

    std::vector<GoodReviewData> good;
    std::vector<BadReviewData> bad;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ReviewEntry& entry = entries[i];
        if (entry.content.empty()) {
            error = CatalogueEntryError(file, i, "", "empty \"content\"");
            return false;
        }
        if (entry.issue == kGoodReview) {
            good.push_back({entry.content});
        } else if (IsKnownIssue(entry.issue)) {
            bad.push_back({entry.content, static_cast<ReviewIssueType>(entry.issue)});
        } else {
            error = CatalogueEntryError(
                file, i, entry.content,
                "\"issue\" " + std::to_string(entry.issue) + " names no review issue (0 to 6)");
            return false;
        }
    }
    goodReviews = std::move(good);
    badReviews = std::move(bad);
    return true;
}

}  // namespace game
