#pragma once

#include <string>
#include <vector>

#include "game/BBQ/Order/OrderData.h"
#include "game/Common/Settlement/SettlementData.h"

namespace game {

// The dishes of one food still in stock, and how many of them the day's end throws away.
struct LeftoverDish {
    std::string foodName;
    int count = 0;
    int spoiling = 0;
};

// The evening told in figures when the stall closes. Income is the day's sales in the accounts,
// so the summary and the accounts at home say the same; the rest counts the evening's orders.
struct NightSummary {
    int served = 0;   // orders served tonight
    int perfect = 0;  // of them judged perfect
    int income = 0;
    int noPay = 0;  // finished orders that brought nothing: served unpaid or short of stock
    int goodReviews = 0;
    int badReviews = 0;
    int goodRate = 0;  // of every review so far, in whole percent, as the top bar shows it
    std::vector<LeftoverDish> leftovers;
};

// Reviews counted by the record so far, to tell tonight's from the evenings before.
struct ReviewCounts {
    int good = 0;
    int bad = 0;
};

// The dish stock by food, in the order the foods first appear in it.
std::vector<LeftoverDish> LeftoverDishes();

NightSummary SummariseNight(const std::vector<OrderDataPtr>& orders, const SettlementData& accounts,
                            ReviewCounts atOpening);

// The leftovers as the stall's panels say them: the stock ("韭菜 30 串、鸡翅 94 串"), then a
// line of what the day's end throws away ("今晚不卖就会过期：鸡翅 94 串") when there is any;
// "没有剩下的菜" when the stock is empty.
std::string LeftoverLines(const std::vector<LeftoverDish>& leftovers);

}  // namespace game
