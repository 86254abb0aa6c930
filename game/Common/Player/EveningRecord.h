#pragma once

#include <string>
#include <vector>

#include "engine/data/Record.h"
#include "game/Common/Player/Enums.h"
#include "game/Common/Player/Records.h"

namespace game {

// The stall's evening as the saved game keeps it while it lasts, so an evening cut short by the
// game ending (a closed window or tab, a crash) is taken up again where the last save left it.

// How often one seasoning was shaken onto a skewer.
struct EveningSeasoning {
    SeasonType seasonType = SeasonType::Cumin;
    int count = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("seasonType", &EveningSeasoning::seasonType),
                               Field("count", &EveningSeasoning::count));
    }
};

// One skewer on the grill, in its place in the order.
struct EveningSkewer {
    float frontScore = 0.0f;
    float backScore = 0.0f;
    bool frontFacingFire = true;
    std::vector<EveningSeasoning> seasonings;  // in the order of their first shake

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("frontScore", &EveningSkewer::frontScore),
                               Field("backScore", &EveningSkewer::backScore),
                               Field("frontFacingFire", &EveningSkewer::frontFacingFire),
                               Field("seasonings", &EveningSkewer::seasonings));
    }
};

// An open order and the customer waiting for it.
struct EveningOrder {
    int orderId = 0;
    FoodType foodType = FoodType::None;
    int foodCount = 0;
    int income = 0;
    std::vector<OrderRequest> requests;
    int handleTime = 0;
    int orderTimeHour = 0;
    int orderTimeMinute = 0;
    CustomerData customer;
    // A picture reference holds only within one run: the customer's picture goes by its name.
    std::string customerIcon;
    // A regular's place in the record's regulars, -1 for a new face.
    int regularIndex = -1;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(
            Field("orderId", &EveningOrder::orderId), Field("foodType", &EveningOrder::foodType),
            Field("foodCount", &EveningOrder::foodCount), Field("income", &EveningOrder::income),
            Field("requests", &EveningOrder::requests),
            Field("handleTime", &EveningOrder::handleTime),
            Field("orderTimeHour", &EveningOrder::orderTimeHour),
            Field("orderTimeMinute", &EveningOrder::orderTimeMinute),
            Field("customer", &EveningOrder::customer),
            Field("customerIcon", &EveningOrder::customerIcon),
            Field("regularIndex", &EveningOrder::regularIndex));
    }
};

// A finished order: what the night's summary counts of it.
struct EveningFinishedOrder {
    static constexpr int kNotServed = -1;  // sent away for want of stock

    int orderId = 0;
    int outcome = kNotServed;  // how the serve went, as the stall numbers its outcomes
    int foodCount = 0;         // skewers ordered: taken from stock when it was served
    int paid = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("orderId", &EveningFinishedOrder::orderId),
                               Field("outcome", &EveningFinishedOrder::outcome),
                               Field("foodCount", &EveningFinishedOrder::foodCount),
                               Field("paid", &EveningFinishedOrder::paid));
    }
};

struct EveningRecord {
    static constexpr int kOpeningHour = 18;

    // The clock's time of day when it was saved; the date is the record's.
    int hour = kOpeningHour;
    int minute = 0;
    int second = 0;
    std::vector<EveningOrder> openOrders;  // in the order the customers came
    std::vector<EveningFinishedOrder> finishedOrders;
    int chosenOrderId = 0;  // the order the player picked to make next; 0: none
    int grillOrderId = 0;   // the order on the grill; 0: an empty grill
    std::vector<EveningSkewer> grill;
    int coalCount = 0;
    float coalTimer = 0.0f;
    float customerTimer = 0.0f;
    float guaranteeTimer = 0.0f;
    // The record's reviews when the stall opened: tonight's are those counted since.
    int goodReviewsAtOpening = 0;
    int badReviewsAtOpening = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(
            Field("hour", &EveningRecord::hour), Field("minute", &EveningRecord::minute),
            Field("second", &EveningRecord::second),
            Field("openOrders", &EveningRecord::openOrders),
            Field("finishedOrders", &EveningRecord::finishedOrders),
            Field("chosenOrderId", &EveningRecord::chosenOrderId),
            Field("grillOrderId", &EveningRecord::grillOrderId),
            Field("grill", &EveningRecord::grill), Field("coalCount", &EveningRecord::coalCount),
            Field("coalTimer", &EveningRecord::coalTimer),
            Field("customerTimer", &EveningRecord::customerTimer),
            Field("guaranteeTimer", &EveningRecord::guaranteeTimer),
            Field("goodReviewsAtOpening", &EveningRecord::goodReviewsAtOpening),
            Field("badReviewsAtOpening", &EveningRecord::badReviewsAtOpening));
    }
};

}  // namespace game
