#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Common/Player/Records.h"
#include "game/Food/FoodItem.h"

namespace game {

struct CustomerRuntime;

// How a serve went, judged on the first skewer on the grill.
enum class ServeOutcome {
    DonenessFault,       // burned or raw on a side: no pay, a bad review
    WrongSeasoning,      // a request not met: a bad review, rarely paid anyway
    Perfect,             // one seasoning per wanted request: extra pay
    Success,             // requests met and richly seasoned: the order's income
    TooLittleSeasoning,  // requests met but too few seasonings: no pay, an uncounted review
    Unjudged,            // the skewer has no food definition: the customer just leaves
};

// One customer's order of one evening: a food, a number of skewers, seasoning requests, a price
// and the game minutes allowed for making it. In memory only.
struct OrderData {
    int orderId = 0;                             // position in the evening's order list, from 1
    std::shared_ptr<CustomerData> customerData;  // the profile itself, not a copy
    std::string orderTime;                       // "HH:mm" at creation
    FoodItemPtr foodItem;
    int foodCount = 0;
    // The customer at the stall who ordered. Not owned (the customer owns its order); it
    // stays while the order is open, since serving and the stock-short plate remove it and
    // finish the order together.
    std::weak_ptr<CustomerRuntime> customerRuntime;
    int income = 0;  // foodCount times the sale price at ordering time
    float cookProgress = 0.0f;
    std::vector<OrderRequest> requests;
    bool isHandle = false;  // finished
    int handleTime = 0;     // game minutes allowed
    int orderTimeHour = 0;
    int orderTimeMinute = 0;
    // How its serve went and what it brought in; no outcome while not served (an order that
    // ran out of stock or is still open).
    std::optional<ServeOutcome> serveOutcome;
    int paid = 0;
};

using OrderDataPtr = std::shared_ptr<OrderData>;

}  // namespace game
