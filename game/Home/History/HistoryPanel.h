#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Common/Player/HistoryRecords.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class HistoryChart;

// The stall's history at home: over the last 7 or 30 days or all of it, the money at each day's
// end with the day's profit, the service (orders, perfect share, good-review rate), or the
// dishes by skewers sold. A tap on a chart's day shows that day's figures.
class HistoryPanel : public engine::Behaviour {
  public:
    enum class View { Money, Service, Dishes };

    engine::Button* range7Button = nullptr;
    engine::Button* range30Button = nullptr;
    engine::Button* rangeAllButton = nullptr;
    engine::Button* moneyButton = nullptr;
    engine::Button* serviceButton = nullptr;
    engine::Button* dishButton = nullptr;
    HistoryChart* moneyChart = nullptr;
    HistoryChart* serviceChart = nullptr;
    HistoryChart* dishTable = nullptr;
    engine::Text* dayDetail = nullptr;
    engine::Text* emptyText = nullptr;
    engine::Button* closeButton = nullptr;

    // Opens on the last 7 days' money.
    void Show();

  protected:
    void Awake() override;

  private:
    // Entries of the chosen range, oldest first.
    std::vector<DayEntry> Shown() const;
    void Choose(int days, View view);
    void Refresh();
    void DrawMoney(const std::vector<DayEntry>& entries);
    void DrawService(const std::vector<DayEntry>& entries);
    void DrawDishes(const std::vector<DayEntry>& entries);
    void DateAxis(HistoryChart& chart, const std::vector<DayEntry>& entries);
    void Pick(HistoryChart& chart, int slot);

    int days_ = 7;  // 0: all
    View view_ = View::Money;
    std::vector<DayEntry> shown_;
};

}  // namespace game
