/*
 * Builds the market's views: the price tag of one good, the cart panel with its lines, and the
 * talk that covers the market. Each builder creates its objects under the given parent, adds the
 * game component for them and fills that component's fields; no click listener is attached here.
 * The cart panel keeps BuildCartItem as a function for making lines under its contentRoot, while a
 * tag is handed a finished cart panel, which therefore has to exist first. Positions count from
 * the parent's top left corner with y growing downward, except where Place anchors a rect to an
 * edge or corner.
 */
#include "scenes/market/MarketTemplates.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/BBQ/Cusumer/DemandForecast.h"
#include "game/Common/BackKey.h"
#include "game/Market/Cart/CartItemUI.h"
#include "game/Market/Cart/CartPanelUI.h"
#include "game/Market/Goods/GoodsUI.h"
#include "game/Market/talk/TalkUI.h"
#include "scenes/shared/ViewParts.h"

namespace scenes::market {

using engine::GameObject;
using engine::TextAnchor;
using namespace parts;

namespace {

constexpr float kCartWidth = 720.0f;
// With a 16-unit margin above and below, the card fills the reference height: 1048 + 2 * 16 =
// 1080.
constexpr float kCartHeight = 1048.0f;
// The card's width less 20 units on each side: 720 - 40 = 680.
constexpr engine::Vector2 kCartLineSize{680.0f, 96.0f};
// Darker than a panel's backdrop: the market's own shopkeeper must not show through.
constexpr engine::Color kTalkBackdrop{0.0f, 0.0f, 0.0f, 0.9f};
// The lantern red is too light on the tag's yellow band to read.
constexpr engine::Color kTagPrice = engine::Color::FromBytes(0x9a, 0x21, 0x18);
// Tonight's guess in a deep green on the cream, apart from the price's red.
constexpr engine::Color kTagForecast = engine::Color::FromBytes(0x22, 0x69, 0x38);

// A round red button with a sign on it, as large as a fingertip needs.
engine::Button* SignButton(const std::string& name, GameObject* parent, const std::string& sign,
                           float x) {
    GameObject* object = engine::CreateUIObject(name, parent);
    // Sits at the top of its parent, so the caller chooses just the column.
    AtTopLeft(object->GetComponent<engine::RectTransform>(), x, 0, kTouchSize, kTouchSize);
    object->AddComponent<engine::Image>()->SetSprite("stall/button_round");
    auto* button = object->AddComponent<engine::Button>();
    engine::Text* label =
        Label("sign", object, sign, 44, palette::kCream, TextAnchor::MiddleCenter, true);
    label->rectTransform()->StretchToParent();
    return button;
}

// "件数 3": a caption over its value, one of the three totals under the list.
engine::Text* Total(GameObject* card, const std::string& name, const std::string& caption, float x,
                    float captionWidth) {
    // Shared by the three totals to keep them in one row, which ends at 866 + 52 = 918, 10 units
    // above the buttons.
    constexpr float kTop = 866.0f;
    LabelAt(name + "Caption", card, caption, 32, palette::kInkSoft, x, kTop, captionWidth, 52,
            TextAnchor::MiddleLeft);
    // The value starts where the caption's box ends: 件数 at x 32 with a width of 76 puts its number
    // at 108. A longer caption needs a wider box, as 剩余预算 has with 144.
    return LabelAt(name, card, "", 36, palette::kInk, x + captionWidth, kTop, 150, 52,
                   TextAnchor::MiddleLeft, true);
}

// A speaker's bubble with its text over the speaker's head, hidden until the speaker talks;
// `anchorX` 0 puts it on the left side of the screen, 1 on the right.
engine::Text* Bubble(GameObject* root, const std::string& bubbleName, const std::string& textName,
                     const std::string& artName, float anchorX, float x, GameObject** bubble) {
    engine::Image* picture = Picture(bubbleName, root, artName);
    picture->preserveAspect = false;
    // The sign of x has to suit the side: 380 moves the bubble inward from the left edge, -380
    // from the right.
    picture->rectTransform()->Place({anchorX, 1.0f}, {x, -150.0f}, {860.0f, 300.0f});
    *bubble = picture->gameObject();
    // A child of the bubble, so hiding the bubble hides the text with it. The box leaves 60 units
    // free at either side, 60 + 740 + 60 = 860, and 300 - 26 - 190 = 84 at the bottom.
    engine::Text* text = LabelAt(textName, *bubble, "", 40, palette::kInk, 60, 26, 740, 190,
                                 TextAnchor::MiddleLeft, true);
    return text;
}

}  // namespace

GameObject* BuildGoodsTag(GameObject* parent, game::GoodsId goodsId,
                          GameObject* shoppingListPanel) {
    engine::BuildScope scope;
    GameObject* tag = engine::CreateUIObject("GoodsUI", parent);
    tag->GetComponent<engine::RectTransform>()->sizeDelta = kTagSize;
    engine::Image* card = tag->AddComponent<engine::Image>();
    card->SetSprite("market/price_tag");
    card->preserveAspect = false;
    auto* goods = tag->AddComponent<game::GoodsUI>();
    goods->goodsId = goodsId;
    // The button sits on the tag itself, so the whole tag is the place to press and not a part of
    // it.
    goods->tagButton = tag->AddComponent<engine::Button>();
    // The market scene passes the same panel to each tag, which is why it builds the cart before
    // the rack.
    goods->shoppingListPanel = shoppingListPanel;
    goods->tonightsForecast = game::TonightsForecastText;
    // The picture and the name with what a click buys beside it, tonight's guess under them and
    // the price in the yellow band at the bottom (from y 184 of the tag).
    goods->goodsIcon = Picture("goodsIcon", tag, "");
    AtTopLeft(goods->goodsIcon->rectTransform(), 16, 30, 100, 100);
    // The rows go down the tag without overlapping: name 28 to 80, units 80 to 128, forecast 132
    // to 180, price from 188, which is 4 units inside the yellow band.
    goods->goodsName = LabelAt("goodsName", tag, "", 36, palette::kInk, 124, 28, 216, 52,
                               TextAnchor::MiddleLeft, true);
    goods->unitsText =
        LabelAt("unitsText", tag, "", 32, palette::kInk, 124, 80, 216, 48, TextAnchor::MiddleLeft);
    goods->forecastText = LabelAt("forecastText", tag, "", 32, kTagForecast, 16, 132, 320, 48,
                                  TextAnchor::MiddleLeft, true);
    // Inset by 20 units on both sides, so the price stays centred on the tag if kTagSize changes.
    goods->currentPriceText = LabelAt("currentPriceText", tag, "", 34, kTagPrice, 20, 188,
                                      kTagSize.x - 40, 52, TextAnchor::MiddleCenter, true);
    return tag;
}

GameObject* BuildCartItem(GameObject* parent) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("CartItemUI", parent);
    rect->sizeDelta = kCartLineSize;
    GameObject* line = rect->gameObject();
    auto* item = line->AddComponent<game::CartItemUI>();
    item->icon = Picture("icon", line, "");
    // The 64-unit picture with 16 above and below fills the line's height of 96.
    AtTopLeft(item->icon->rectTransform(), 0, 16, 64, 64);
    // "鸡翅 10个" over "￥330 → 100串": the units as bought and what they make at home.
    item->nameText = LabelAt("nameText", line, "", 32, palette::kInk, 70, 0, 264, 48,
                             TextAnchor::MiddleLeft, true);
    item->priceText = LabelAt("priceText", line, "", 32, palette::kLanternInk, 70, 48, 120, 48,
                              TextAnchor::MiddleLeft, true);
    // Price and yield share the row from x 70 to 334, one aligned left and the other right, so a
    // long text grows toward the middle. Neither may wrap, because a second line at size 32 would
    // not fit into the 48-unit height.
    item->priceText->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    item->yieldText = LabelAt("yieldText", line, "", 32, palette::kInk, 190, 48, 144, 48,
                              TextAnchor::MiddleRight);
    item->yieldText->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    // The controls stand in fixed columns: minus at 336, the count from 432, plus at 488, delete
    // at 584. Each button has 96 units before the next column or the line's end, so a kTouchSize
    // above 96 would make them overlap.
    item->minusButton = SignButton("minusButton", line, "−", 336);
    item->countText = LabelAt("countText", line, "", 34, palette::kInk, 432, 0, 56, 96,
                              TextAnchor::MiddleCenter, true);
    // The box is just 56 units wide; a longer number spills evenly over both sides instead of
    // breaking.
    item->countText->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    item->plusButton = SignButton("plusButton", line, "+", 488);
    item->deleteButton = SignButton("deleteButton", line, "×", 584);
    // Swaps the round sprite that SignButton set and keeps its sign and size.
    item->deleteButton->gameObject()->GetComponent<engine::Image>()->SetSprite(
        "market/button_delete");
    return line;
}

GameObject* BuildCartPanel(GameObject* parent) {
    engine::BuildScope scope;
    GameObject* card = Card("CartPanelUI", parent, kCartWidth, kCartHeight, "购物清单");
    // Moves the finished card to the upper right corner, over the shopkeeper and clear of the tags
    // on the left.
    card->GetComponent<engine::RectTransform>()->Place({1.0f, 1.0f}, {-16.0f, -16.0f},
                                                       {kCartWidth, kCartHeight});
    auto* panel = card->AddComponent<game::CartPanelUI>();
    engine::Image* basket = Picture("cartIcon", card, "market/cart");
    AtTopLeft(basket->rectTransform(), kCartWidth - 96, 6, 64, 56);

    engine::RectTransform* list = engine::CreateUIRect("contentRoot", card);
    // Eight lines of 96 units take 768 of these 784, enough for one line for each of the eight
    // goods on the rack.
    AtTopLeft(list, 20, kHeaderHeight + 8, kCartLineSize.x, 784);
    auto* column = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->childAlignment = TextAnchor::UpperCenter;
    // The column arranges what is created under this object, so a cart line needs a size but no
    // position.
    panel->contentRoot = list->gameObject();
    panel->cartItemPrefab = BuildCartItem;
    // Covers the place of the first cart line, yet belongs to the card and not to the list, or the
    // column would lay it out as a line.
    panel->emptyHint =
        LabelAt("emptyHint", card, "点左边的价签，把货放进购物车", 32, palette::kInkSoft, 20,
                kHeaderHeight + 8, kCartLineSize.x, 96, TextAnchor::MiddleCenter)
            ->gameObject();

    panel->totalCountText = Total(card, "totalCountText", "件数", 32, 76);
    panel->totalPriceText = Total(card, "totalPriceText", "合计", 226, 76);
    panel->remainingBudgetText = Total(card, "remainingBudgetText", "剩余预算", 420, 144);
    // Hands over both colours and makes no choice between them; the budget is not compared here.
    panel->budgetColor = palette::kInk;
    panel->overBudgetColor = palette::kLantern;

    panel->closeButton = WideButton("closeButton", card, "收起");
    // Both buttons keep 32 units to the card's sides: this one starts at 32 and the checkout
    // button ends at 400 + 288 = 688 of 720.
    AtTopLeft(panel->closeButton->gameObject()->GetComponent<engine::RectTransform>(), 32, 928, 240,
              kTouchSize);
    panel->checkoutButton = WideButton("checkoutButton", card, "结账");
    AtTopLeft(panel->checkoutButton->gameObject()->GetComponent<engine::RectTransform>(), 400, 928,
              288, kTouchSize);
    // Has to come after closeButton is set, since the card is paired with that button for the back
    // key.
    game::BackKeyClosable::Mark(card, panel->closeButton);
    return card;
}

GameObject* BuildTalk(GameObject* parent) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("TalkUI", parent);
    rect->StretchToParent();
    GameObject* screen = rect->gameObject();
    auto* talk = screen->AddComponent<game::TalkUI>();

    // What is seen of the talk hangs under this child and not directly under the object with
    // TalkUI, so hiding talkRoot does not switch the component off as well.
    engine::RectTransform* rootRect = engine::CreateUIRect("talkRoot", screen);
    rootRect->StretchToParent();
    GameObject* root = rootRect->gameObject();
    // Takes every press, so the market under the talk cannot be used until it ends; the talk
    // itself advances on any press of the pointer.
    engine::Image* backdrop = Fill("backdrop", root, kTalkBackdrop);
    // As the first child it is drawn behind the portraits and the bubbles.
    backdrop->raycastTarget = true;
    backdrop->gameObject()->AddComponent<engine::Button>();

    talk->shopper = Picture("shopper", root, "market/shopkeeper");
    // The two speakers mirror each other: this one stands 300 units in from the left edge, the
    // player 300 in from the right.
    talk->shopper->rectTransform()->Place({0.0f, 0.0f}, {300.0f, 0.0f}, {480.0f, 640.0f});
    talk->role = Picture("role", root, kPlayerPortrait);
    talk->role->rectTransform()->Place({1.0f, 0.0f}, {-300.0f, 0.0f}, {480.0f, 640.0f});
    // Made after the portraits, so a bubble covers them where they meet. The call returns the text
    // and stores the bubble's object through the last argument, which gives the view both.
    talk->shopTalk = Bubble(root, "shopBubble", "shopTalk", "market/bubble_shopkeeper", 0.0f,
                            380.0f, &talk->shopBubble);
    talk->roleTalk = Bubble(root, "roleBubble", "roleTalk", "market/bubble_player", 1.0f, -380.0f,
                            &talk->roleBubble);

    engine::Text* hint = Label("continueHint", root, "点击任意处继续", 32, palette::kCream,
                               TextAnchor::MiddleCenter, true);
    hint->rectTransform()->Place({0.5f, 0.0f}, {0.0f, 40.0f}, {600.0f, 60.0f});
    hint->shadowDistance = {2.0f, -2.0f};
    talk->talkRoot = root;
    return screen;
}

}  // namespace scenes::market
