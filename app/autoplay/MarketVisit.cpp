/*
 * Shops on the market screen by clicking its widgets and reading their labels back. Shop clicks
 * through the opening talk, reads the price tags into the shelf, lets PlanShopping choose and has
 * Put bring each purchase into the cart before the checkout. The shelf and the tag paths are
 * filled together and share an index, which Put relies on to click the right tag.
 */
#include "app/autoplay/MarketVisit.h"

#include <algorithm>
#include <optional>

#include "app/autoplay/Screen.h"

namespace autoplay {

using engine::OrderedJson;

namespace {
constexpr int kTalkLines = 30;
// More presses of a line's plus or minus than any morning needs.
constexpr int kMostPresses = 200;

// The last whole number of "今晚约 160-340 串", the high end of the guess.
std::optional<int> LastNumber(const std::string& text) {
    // In the example the last digit is the final 0 and the nearest non-digit before it is the
    // hyphen, so "340 串" is what gets parsed.
    const auto end = text.find_last_of("0123456789");
    if (end == std::string::npos) return std::nullopt;
    const auto start = text.find_last_not_of("0123456789", end);
    return LeadingNumber(text.substr(start == std::string::npos ? 0 : start + 1));
}

// "5个 → 50串": servings a unit makes; 0 when the tag names no servings.
int ServingsPerUnit(const std::string& text) {
    const auto arrow = text.find("→");
    if (arrow == std::string::npos || text.find("串", arrow) == std::string::npos) return 0;
    const int units = LeadingNumber(text).value_or(0);
    const int servings = LeadingNumber(text.substr(arrow)).value_or(0);
    return units > 0 ? servings / units : 0;
}
}  // namespace

std::map<std::string, int> MarketVisit::Shop(const Supplies& supplies, const Larder& larder) {
    screen_.Frames(2);
    ListenToTheShopkeeper();
    ReadShelf();
    for (const Purchase& purchase : PlanShopping(shelf_, supplies, larder))
        Put(purchase, supplies.budget);

    std::map<std::string, int> bought;
    // Counts come from the cart and not from the plan, since Put may have taken units back or
    // added nothing. They are read before the checkout, while the lines still stand.
    for (const ShelfTag& tag : shelf_)
        if (const std::string line = CartLine(tag.good); !line.empty())
            bought[tag.good] = CartCount(line);
    if (!bought.empty()) screen_.Click("checkoutButton");
    if (screen_.Active("CartItemUI")) bought.clear();  // refused: nothing was paid
    screen_.Click("goHomeButton");
    screen_.Frames(2);
    return bought;
}

void MarketVisit::ListenToTheShopkeeper() {
    // Each press anywhere brings the next line.
    for (int line = 0; line < kTalkLines && screen_.Active("talkRoot"); ++line)
        screen_.Click("talkRoot/backdrop");
}

void MarketVisit::ReadShelf() {
    shelf_.clear();
    tagPaths_.clear();
    int index = 0;
    for (const OrderedJson& tag : ActiveChildren(screen_.Tree("shopItemRack"))) {
        if (tag.value("name", "") != "GoodsUI") continue;
        shelf_.push_back({TextIn(tag, "goodsName"),
                          LeadingNumber(TextIn(tag, "currentPriceText")).value_or(0),
                          ServingsPerUnit(TextIn(tag, "unitsText")),
                          LeadingNumber(TextIn(tag, "forecastText")).value_or(0),
                          LastNumber(TextIn(tag, "forecastText")).value_or(0)});
        tagPaths_.push_back("GoodsUI[" + std::to_string(index++) + "]");
    }
}

// Gives the path of the good's line, or "" when the cart has none. The space added to the name
// keeps a good from matching a longer name that begins with it. Indexes follow the lines now
// shown, so look a path up again after a line is deleted.
std::string MarketVisit::CartLine(const std::string& good) {
    int index = 0;
    for (const OrderedJson& line : ActiveChildren(screen_.Tree("CartPanelUI/contentRoot"))) {
        if (line.value("name", "") != "CartItemUI") continue;
        const std::string path = "CartItemUI[" + std::to_string(index++) + "]";
        // "鸡翅 10个": the good's name, then the units.
        if (TextIn(line, "nameText").rfind(good + " ", 0) == 0) return path;
    }
    return "";
}

int MarketVisit::CartCount(const std::string& line) {
    return screen_.Number(line + "/countText").value_or(0);
}

int MarketVisit::CartTotal() {
    return screen_.Number("totalPriceText").value_or(0);
}

void MarketVisit::Put(const Purchase& purchase, int budget) {
    std::size_t tag = 0;
    while (tag < shelf_.size() && shelf_[tag].good != purchase.good)
        ++tag;
    if (tag == tagPaths_.size() || !screen_.Click(tagPaths_[tag])) return;
    const std::string line = CartLine(purchase.good);
    if (line.empty()) return;
    // With 0 units planned, whatever the tag's click added stays. Otherwise the count is read
    // before each press: if the click gave 5 and 3 are wanted, minus is pressed twice.
    for (int press = 0; press < kMostPresses && purchase.units > 0; ++press) {
        const int count = CartCount(line);
        if (count == purchase.units) break;
        screen_.Click(line + (count < purchase.units ? "/plusButton" : "/minusButton"));
    }
    // A first click of an unknown good may cost more than planned: take units back.
    for (int press = 0; press < kMostPresses && CartTotal() > budget; ++press) {
        // The total is the whole cart's, but only this line shrinks: at 10 a unit, a total of 130
        // against a budget of 100 takes three presses. The last unit goes by the delete button,
        // which ends the loop because the line is gone.
        if (CartCount(line) <= 1) {
            screen_.Click(line + "/deleteButton");
            break;
        }
        screen_.Click(line + "/minusButton");
    }
}

}  // namespace autoplay
