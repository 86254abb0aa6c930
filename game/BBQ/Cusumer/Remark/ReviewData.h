#pragma once

#include <string>

#include "game/Common/Player/Enums.h"

namespace game {

// A review a pleased customer may leave. "XX" in the text stands for the food's name.
struct GoodReviewData {
    std::string content;
};

// A review naming what went wrong with the food.
struct BadReviewData {
    std::string content;
    ReviewIssueType issue = ReviewIssueType::Timeout;
};

}  // namespace game
