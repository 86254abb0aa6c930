#include "app/autoplay/StallEvening.h"

#include <algorithm>

#include "app/autoplay/Screen.h"

namespace autoplay {

using engine::OrderedJson;

namespace {
constexpr const char* kStall = "WorkPlace";
// Frames between two looks at the stall: a tenth of a game second's cooking is a point or two.
constexpr int kPollFrames = 3;
// Customers stop coming at 01:00; the stall closes at 02:00.
constexpr int kLastCustomerHour = 1;
constexpr int kOpeningHour = 18;
// A lot below this many servings no longer brings customers.
constexpr int kSellableLot = 6;
// Medium fire is 6 to 13 pieces of 20: the careful player tops up to 8 and adds one at 6.
constexpr int kCarefulFill = 8;
constexpr int kMediumFloor = 6;
// The careless player lights a medium fire and thinks of it again only when it is out.
constexpr int kCarelessFill = 6;
// The automatic seasoner pauses half a second after each wish and 0.8 s between two shakes.
constexpr long long kSeasonerPatienceFrames = 12 * 60;
// A window the bot assumes for a food its cook book does not list.
constexpr DonenessWindow kUnknownWindow{90, 130};

bool Has(const std::vector<std::string>& sounds, const char* key) {
    return std::find(sounds.begin(), sounds.end(), key) != sounds.end();
}

// "鸡翅 x12" as the food's name and the count.
std::pair<std::string, int> FoodAndCount(const std::string& text) {
    const auto cut = text.rfind(" x");
    if (cut == std::string::npos) return {text, 0};
    return {text.substr(0, cut), LeadingNumber(text.substr(cut + 2)).value_or(0)};
}
}  // namespace

StallEvening::StallEvening(Screen& screen, Style style, Dice& dice)
    : screen_(screen), style_(style), dice_(dice) {}

EveningTally StallEvening::Play() {
    screen_.Frames(2);
    CloseRulesPager();
    ReadCookBook();
    ReadJars();
    ReadStock();
    for (const Lot& lot : lots_)
        tally_.dishes.try_emplace(lot.food);

    while (screen_.Scene() == kStall && !screen_.QuitRequested()) {
        if (screen_.Active("nightSummaryPanel"))
            screen_.Click("nightSummaryPanel/continueButton");
        else if (screen_.Active("GrillFoodView"))
            Cook();
        else if (screen_.Active("OrderItemUI"))
            StartOrder();
        else if (Idle())
            GoHome();
        screen_.Frames(kPollFrames);
    }
    for (const Lot& lot : lots_)
        tally_.dishes[lot.food].left += lot.servings;
    return tally_;
}

void StallEvening::CloseRulesPager() {
    // The rules are shown on the first evening and keep customers away until closed.
    for (int page = 0; page < 20 && screen_.Active("TutorialPager"); ++page) {
        if (!screen_.Click("TutorialPager/closeBtn")) screen_.Click("TutorialPager/rightBtn");
        screen_.Frames(2);
    }
    screen_.Frames(30);
}

void StallEvening::ReadCookBook() {
    if (!screen_.Click("cookButton")) return;
    screen_.Frames(2);
    for (const OrderedJson& entry : ActiveChildren(screen_.Tree("CookBookPanel/contentRoot")))
        if (auto window = ParseWindow(TextIn(entry, "score")))
            windows_[TextIn(entry, "foodName")] = *window;
    screen_.Click("CookBookPanel/closeButton");
}

void StallEvening::ReadJars() {
    for (const OrderedJson& jar : ActiveChildren(screen_.Tree("seasonRoot")))
        jars_.push_back({jar.value("name", ""), TextIn(jar, "caption")});
}

void StallEvening::ReadStock() {
    if (!screen_.Click("stockButton")) return;
    screen_.Frames(2);
    lots_.clear();
    for (const OrderedJson& row : ActiveChildren(screen_.Tree("StockPanelUI/contentRoot")))
        lots_.push_back(
            {TextIn(row, "foodItemName"), LeadingNumber(TextIn(row, "foodItemCount")).value_or(0)});
    screen_.Click("stockCloseButton");
}

bool StallEvening::SomethingToSell() const {
    return std::any_of(lots_.begin(), lots_.end(),
                       [](const Lot& lot) { return lot.servings >= kSellableLot; });
}

bool StallEvening::Idle() {
    const int hour = screen_.Hour();
    if (hour >= kLastCustomerHour && hour < kOpeningHour) {
        tally_.end = EveningEnd::Closed;
        return true;
    }
    if (OutOfFire()) {
        tally_.end = EveningEnd::Tired;
        return true;
    }
    if (SomethingToSell()) return false;
    ReadStock();  // the bot's own count says it is over: look once more before leaving
    if (SomethingToSell()) return false;
    tally_.end = EveningEnd::SoldOut;
    return true;
}

void StallEvening::GoHome() {
    if (auto rate = screen_.Number("satisfaction")) tally_.goodRate = rate;
    screen_.Click("goHomeButton");
    // Before 02:00 the stall asks first; the night's summary then waits in the loop.
    if (screen_.Active("closeStallConfirmPanel"))
        screen_.Click("closeStallConfirmPanel/confirmButton");
}

void StallEvening::StartOrder() {
    screen_.Click("OrderItemUI");
    const auto [food, count] = FoodAndCount(screen_.Text("detailRoot/foodText").value_or(""));
    std::vector<Wish> wishes;
    for (const OrderedJson& row : ActiveChildren(screen_.Tree("requestRoot")))
        wishes.push_back({TextIn(row, "levelText"), TextIn(row, "nameText")});

    if (style_ == Style::Careful)
        FillCoalTo(kCarefulFill);
    else if (CoalInGrill() == 0)
        FillCoalTo(kCarelessFill);

    screen_.Click("RightBottomMeat");
    tally_.dishes[food].wanted += count;
    if (!screen_.Active("GrillFoodView")) {  // too few servings: the customer has gone
        ReadStock();
        return;
    }
    for (Lot& lot : lots_) {
        if (lot.food != food) continue;
        lot.servings = std::max(0, lot.servings - count);
        break;
    }
    const auto known = windows_.find(food);
    window_ = known != windows_.end() ? known->second : kUnknownWindow;
    skewer_.Laid();
    // Early by up to a third of the window, or as late; about half the serves come too soon.
    impatience_ = (dice_.Unit() * 2 - 1) * (window_.burnedMin - window_.cookedMax) / 3;

    if (style_ == Style::Careless) {
        Shake(ShakesByHabit(jars_));
        return;
    }
    // The automatic seasoner, when the phone sold one, shakes its first jar as the skewers go
    // on (it stops when the stamina is gone): the careful player leaves the rest to it.
    shakesAsked_ = ShakesAsAsked(jars_, wishes);
    laidAt_ = screen_.frame();
    screen_.Frames(2);
    autoSeasoning_ = Specks() > 0;
    if (!autoSeasoning_) Shake(shakesAsked_);
}

void StallEvening::Shake(const std::vector<std::string>& jars) {
    for (const std::string& jar : jars)
        screen_.Click("seasonRoot/" + jar);
}

void StallEvening::Cook() {
    TendFire();
    skewer_.Saw(static_cast<float>(screen_.Number("GrillFoodView/frontScoreText").value_or(0)),
                static_cast<float>(screen_.Number("GrillFoodView/backScoreText").value_or(0)),
                screen_.frame());
    SkewerView skewer = skewer_.View(screen_.frame());
    skewer.seasoned = !autoSeasoning_ || SeasoningLanded();

    if (OutOfFire()) {  // it will never cook: hand over what there is
        Serve();
        return;
    }
    const GrillMove move = style_ == Style::Careful ? CarefulMove(window_, skewer)
                                                    : CarelessMove(window_, skewer, impatience_);
    if (move == GrillMove::Flip && screen_.Click("GrillFoodView")) skewer_.Turned();
    if (move == GrillMove::Serve) Serve();
}

void StallEvening::Serve() {
    screen_.Sounds();
    if (!screen_.Click("CookedMeat")) return;
    const std::vector<std::string> heard = screen_.Sounds();
    ++tally_.served;

    if (Has(heard, "perfect"))
        ++tally_.perfect;
    else if (Has(heard, "common"))
        ++tally_.success;
    else
        ++tally_.faults;
    if (auto rate = screen_.Number("satisfaction")) tally_.goodRate = rate;
}

int StallEvening::Specks() {
    // A shake leaves one speck on every skewer.
    return screen_.Count("GrillFoodView[0]/seasonEffectRoot/SeasonEffect");
}

bool StallEvening::SeasoningLanded() {
    const int landed = Specks();
    if (landed >= static_cast<int>(shakesAsked_.size())) return true;
    // Without stamina the seasoner stops: the jars it has not reached yet, in its order, are
    // the player's. An empty jar leaves no speck, so the bot does not wait for ever either.
    const bool stopped = screen_.Number("staminaText").value_or(0) <= 0;
    if (!stopped && screen_.frame() - laidAt_ <= kSeasonerPatienceFrames) return false;
    if (stopped) Shake({shakesAsked_.begin() + landed, shakesAsked_.end()});
    autoSeasoning_ = false;
    return true;
}

int StallEvening::CoalInGrill() {
    return screen_.Number("coalText").value_or(0);
}

void StallEvening::FillCoalTo(int pieces) {
    for (int coal = CoalInGrill(); coal < pieces && !coalRefused_; coal = CoalInGrill()) {
        screen_.Sounds();
        screen_.Click("AddCoalButton");
        // A piece going in sounds; without stamina or coal in stock none does, and neither
        // comes back before tomorrow. (The count alone misleads when a piece burns away in
        // the same frame.)
        coalRefused_ = !Has(screen_.Sounds(), "click_success");
        if (!coalRefused_) ++tally_.coalAdded;
    }
}

bool StallEvening::OutOfFire() {
    return coalRefused_ && CoalInGrill() == 0;
}

void StallEvening::TendFire() {
    const int coal = CoalInGrill();
    if (style_ == Style::Careful && coal <= kMediumFloor)
        FillCoalTo(coal + 1);
    else if (style_ == Style::Careless && coal == 0)
        FillCoalTo(kCarelessFill);
}

}  // namespace autoplay
