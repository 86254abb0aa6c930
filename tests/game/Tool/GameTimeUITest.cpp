/*
 * Checks that the date, weekday and time labels follow the game clock, stay blank without one,
 * stand still while hidden and catch up when shown again.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/GameTime/GameTimeUI.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Builds the view under a parent and hands it three text objects. The component is added first, so
// it must cope with being enabled before its texts are set.
struct Labels {
    explicit Labels(GameObject* parent) {
        view = GameObject::Create("GameTimeUI", parent);
        auto* ui = view->AddComponent<game::GameTimeUI>();
        ui->dateText = CreateUIObject("dateText", view)->AddComponent<Text>();
        ui->weekText = CreateUIObject("weekText", view)->AddComponent<Text>();
        ui->timeText = CreateUIObject("timeText", view)->AddComponent<Text>();
        this->ui = ui;
    }
    std::vector<std::string> Shown() const {
        return {ui->dateText->text, ui->weekText->text, ui->timeText->text};
    }
    GameObject* view;
    game::GameTimeUI* ui;
};

TEST_F(UiTest, GameTimeUIFollowsTheClockWhileShown) {
    GameObject* canvas = CreateCanvas("Canvas", nullptr);
    // Made before the clock exists, so refreshing has no time to read and must leave the texts
    // alone.
    Labels noClock(canvas);
    noClock.ui->RefreshUI();
    EXPECT_EQ(noClock.Shown(), (std::vector<std::string>{"", "", ""}));

    auto* clock = GameObject::Create("GameTimeManager")->AddComponent<game::GameTimeManager>();
    Labels labels(canvas);
    clock->SetDateTime(2026, 5, 22, 18, 5, 9);
    EXPECT_EQ(labels.Shown(), (std::vector<std::string>{"2026-05-22", "（周五）", "18:05:09"}));
    clock->AddOneGameSecond();
    EXPECT_EQ(labels.Shown()[2], "18:05:10");

    labels.view->SetActive(false);
    clock->AddOneGameSecond();
    // The clock is at 18:05:11 by now, but a hidden view keeps its last text.
    EXPECT_EQ(labels.Shown()[2], "18:05:10");
    labels.view->SetActive(true);  // shown again: refreshed at once
    EXPECT_EQ(labels.Shown()[2], "18:05:11");
}

}  // namespace
