/*
 * Starts the services for the home tests and builds prepared lots for them, ten servings at price
 * 5 with a chosen rate.
 */
#pragma once

#include <memory>
#include <string>

#include "game/Common/Feedback.h"
#include "tests/game/Common/GameTestFixture.h"

// The services of a started game with the shipped catalogues, on the clock's date 2026-06-01.
class HomeTest : public GameTest {
  protected:
    using GameTest::GameTest;

    void SetUp() override {
        GameTest::SetUp();
        StartServices();
        // Drops messages and sounds from the start, so a test reads its own.
        game::Feedback::TakeToasts();
        game::Feedback::TakeSounds();
    }
    static std::shared_ptr<game::FoodItemCount> DishLot(game::FoodType food, int profitRate,
                                                        int payDate = 20260601) {
        auto lot = std::make_shared<game::FoodItemCount>();
        lot->foodType = food;
        lot->count = 10;
        lot->sellPrice = 5;
        lot->profitRate = profitRate;
        lot->payYearMonthDay = payDate;
        // 20260601 splits into 2026, 6 and 1: the lot expires on the day it was paid for.
        lot->expirationYear = payDate / 10000;
        lot->expirationMonth = payDate / 100 % 100;
        lot->expirationDay = payDate % 100;
        return lot;
    }
};
