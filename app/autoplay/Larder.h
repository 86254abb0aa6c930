#pragma once

#include <map>
#include <string>
#include <vector>

namespace autoplay {

// Why an evening at the stall ended.
enum class EveningEnd {
    SoldOut,  // nothing left that brings customers
    Tired,    // no stamina or coal left to keep the fire
    Closed,   // the hour: no more customers tonight
};

// What the bot has learned from day to day: how many servings a unit of a good makes (seen
// when the dishes are prepared) and how the last evening went. It buys about what sold: more
// of a food that ran out, exactly what sold when the evening ended for want of stamina, and
// a little more otherwise.
class Larder {
  public:
    // `units` bought this morning made `servings` servings of `food`.
    void LearnPrepared(const std::string& food, int units, int servings);
    void LearnEvening(EveningEnd end, int orders, int coalAdded);
    // A dish of the last evening: servings put on the grill or asked for and refused, and
    // servings left at the end.
    void LearnDish(const std::string& food, int wanted, int left);

    // Coal to hold after shopping: a little more than an evening takes.
    int CoalToKeep() const;
    // Seasoning packs to buy when the fewest uses left of a seasoning is `fewestUses`.
    int SeasoningPacks(int fewestUses) const;
    // Units to buy this morning; 0 for a food the bot knows too little of (one click of its
    // price tag gives what the market sells at a time).
    int UnitsToBuy(const std::string& food) const;

  private:
    struct Food {
        int servingsPerUnit = 0;
        int prepared = 0;  // servings made the last time it was bought
        int wanted = 0;
        int left = 0;
        bool sold = false;  // an evening has been seen with it
    };
    std::map<std::string, Food> foods_;
    EveningEnd end_ = EveningEnd::Closed;
    int orders_ = 0;
    int coalPerEvening_ = 0;
};

struct ShelfTag {
    std::string good;
    int price = 0;            // a unit
    int servingsPerUnit = 0;  // 0: the tag does not say
    // The skewers the tag expects tonight, "今晚约 160-340 串"; 0: no guess.
    int forecastLow = 0;
    int forecastHigh = 0;
};
struct Supplies {
    int coalHeld = 0;
    int fewestSeasoningUses = 0;
    int budget = 0;  // what may be spent, the day's costs already set aside
};
struct Purchase {
    std::string good;
    int units = 0;  // 0: one click of its tag
};

// The morning's shopping: coal up to a few evenings' stock, a seasoning pack when a seasoning
// runs low, then the foods, cheapest first, as the larder advises and the budget allows. The
// tag's guess of tonight's skewers is bought for a food the larder knows nothing of, and caps
// what the larder asks for one it knows.
std::vector<Purchase> PlanShopping(const std::vector<ShelfTag>& shelf, const Supplies& supplies,
                                   const Larder& larder);

// The names on the market's coal and seasoning-pack tags; every other tag is a food.
extern const char* const kCoalGood;
extern const char* const kSeasoningGood;

}  // namespace autoplay
