#pragma once

#include <map>
#include <string>

#include "app/autoplay/Larder.h"

namespace autoplay {

class Screen;

// The market ("Market") through its price tags and the shopping list: it lets the shopkeeper
// talk, fills the cart as planned within the money, pays and goes home.
class MarketVisit {
  public:
    explicit MarketVisit(Screen& screen) : screen_(screen) {}
    // Units paid for, by good.
    std::map<std::string, int> Shop(const Supplies& supplies, const Larder& larder);
    // The goods on offer, as the price tags showed them.
    const std::vector<ShelfTag>& shelf() const { return shelf_; }

  private:
    void ListenToTheShopkeeper();
    void ReadShelf();
    // The cart line of a good, as a path, or "" when it has none.
    std::string CartLine(const std::string& good);
    int CartCount(const std::string& line);
    int CartTotal();
    void Put(const Purchase& purchase, int budget);

    Screen& screen_;
    std::vector<ShelfTag> shelf_;
    std::vector<std::string> tagPaths_;
};

}  // namespace autoplay
