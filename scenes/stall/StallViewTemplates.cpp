// The order list, its rows, the order detail panel with its request rows, and the customer.
#include "scenes/stall/StallViewTemplates.h"

#include "engine/core/Scene.h"
#include "engine/data/AssetRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/BBQ/Cusumer/ConsumerUI.h"
#include "game/BBQ/Order/OrderDetailPanel.h"
#include "game/BBQ/Order/OrderItemUI.h"
#include "game/BBQ/Order/OrderQueueUI.h"
#include "game/BBQ/Order/RequestItemUI.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

using engine::GameObject;
using engine::TextAnchor;
using namespace parts;

namespace {

// Builds the order list, the order detail panel and the customer view, and wires their components
// to the objects made here. The list and the detail panel each get a container and a row builder,
// so their rows can be made later, while the customer view may be bound to its customer at once.
// The detail panel is built apart from the list and passed into it, so it has to exist first.
// Parts that show a state, such as the highlight, the tag and the reaction face, are built in full
// but start hidden.
constexpr engine::Vector2 kRowSize{520.0f, 160.0f};
// The order views are drawn at 6/7 of their size: 38 units read as 32.
constexpr int kRowFontSize = 38;
// Two of these with a gap of 8 make 512 units, which leaves margins of 24 on both sides of the 560
// wide detail card.
constexpr engine::Vector2 kRequestSize{252.0f, 56.0f};
// The full view, bubble included: the customer's picture fills the lower 312 units and the bubble
// the upper 270, so they overlap by 312 + 270 - 520 = 62.
constexpr engine::Vector2 kConsumerSize{372.0f, 520.0f};

// The time bar: a dark track and a flat amber fill; it only shows, the row takes the presses.
engine::Slider* ProgressBar(GameObject* parent, float x, float y, float w, float h) {
    engine::RectTransform* rect = engine::CreateUIRect("progressBar", parent);
    AtTopLeft(rect, x, y, w, h);
    Backing(rect->gameObject(), palette::kInk.WithAlpha(0.25f));
    engine::Image* fill = Fill("fill", rect->gameObject(), palette::kAmber);
    auto* slider = rect->gameObject()->AddComponent<engine::Slider>();
    // The slider drives this rectangle, so the fill has to exist before it is assigned here.
    slider->fillRect = fill->rectTransform();
    slider->interactable = false;
    // A slider that takes no input would be tinted with its disabled colour. Copying the normal
    // colour keeps the bar looking the same.
    slider->colors.disabledColor = slider->colors.normalColor;
    // The starting value is set without raising a change event, since nothing has really
    // progressed yet.
    slider->SetValueWithoutNotify(0.0f);
    return slider;
}

// The row has three bands: table, food icon and food name at the top, the time bar in the middle,
// and the deadline with the state tag at the bottom. The component receives pointers to the parts
// that change, and the tab and the flag are fixed decoration.
GameObject* BuildOrderItem(GameObject* parent) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("OrderItemUI", parent);
    rect->sizeDelta = kRowSize;
    GameObject* row = rect->gameObject();
    // The background and the Button sit on the row object itself, so the whole row is the press
    // area.
    row->AddComponent<engine::Image>()->color = palette::kCreamDeep;
    row->AddComponent<engine::Button>();
    auto* tab = engine::CreateUIRect("tab", row);
    AtTopLeft(tab, 0, 0, 12, kRowSize.y);
    Backing(tab->gameObject(), palette::kLantern);

    // One time, the deadline behind a flag: the top bar's clock says what time it is now.
    auto* item = row->AddComponent<game::OrderItemUI>();
    item->tableText = LabelAt("tableText", row, "", kRowFontSize, palette::kInk, 28, 6, 110, 52,
                              TextAnchor::MiddleLeft, true);
    item->foodIcon = Picture("foodIcon", row, "");
    AtTopLeft(item->foodIcon->rectTransform(), 142, 4, 56, 56);
    item->foodText = LabelAt("foodText", row, "", kRowFontSize, palette::kInk, 206, 6, 300, 52,
                             TextAnchor::MiddleLeft, true);
    item->progressBar = ProgressBar(row, 28, 64, 472, 24);
    engine::Image* flag = Picture("endTimeIcon", row, "stall/icon_deadline");
    AtTopLeft(flag->rectTransform(), 24, 98, 52, 52);
    item->endTime = LabelAt("endTime", row, "", kRowFontSize, palette::kLanternInk, 80, 98, 140, 56,
                            TextAnchor::MiddleLeft, true);
    // The order in the works: a frame and a tag saying what it is.
    engine::Image* frame = Picture("highlight", row, "stall/row_highlight");
    // The frame has to follow the row's 520 x 160 shape. Keeping the picture's own proportions
    // could leave it short of the edges.
    frame->preserveAspect = false;
    frame->rectTransform()->StretchToParent();
    frame->gameObject()->SetActive(false);
    item->highlight = frame->gameObject();
    engine::RectTransform* tag = engine::CreateUIRect("stateTag", row);
    // The tag spans 368 to 504, which leaves 16 units on the right and stays clear of the deadline
    // text that ends at 220.
    AtTopLeft(tag, kRowSize.x - 152, 98, 136, 54);
    Backing(tag->gameObject(), palette::kLanternInk);
    item->stateText = Label("stateText", tag->gameObject(), "", kRowFontSize, palette::kCream,
                            TextAnchor::MiddleCenter, true);
    item->stateText->rectTransform()->StretchToParent();
    // The text is already attached and assigned, so showing the tag later only takes switching
    // this object on.
    tag->gameObject()->SetActive(false);
    item->stateTag = tag->gameObject();
    return row;
}

// The name ends at 162 and the badge starts at 252 - 88 = 164, so the name's width and the badge's
// offset have to change together.
GameObject* BuildRequestItem(GameObject* parent) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("RequestItemUI", parent);
    rect->sizeDelta = kRequestSize;
    GameObject* row = rect->gameObject();
    Backing(row, palette::kCreamDeep);
    auto* item = row->AddComponent<game::RequestItemUI>();
    item->icon = Picture("icon", row, "");
    AtTopLeft(item->icon->rectTransform(), 4, 10, 36, 36);
    item->nameText =
        LabelAt("nameText", row, "", kRowFontSize, palette::kInk, 44, 0, 118, kRequestSize.y);
    // The shakes wanted ("×1", "×2") on a red chip, "不要" on a dark one.
    engine::RectTransform* badge = engine::CreateUIRect("levelBadge", row);
    AtTopLeft(badge, kRequestSize.x - 88, 0, 86, kRequestSize.y);
    // The badge's image is kept, along with the two colours below, so that the chip can be
    // recoloured. It starts in the wanted colour.
    item->levelBadge = Backing(badge->gameObject(), palette::kLanternInk);
    item->wantedColor = palette::kLanternInk;
    item->unwantedColor = palette::kCharcoal;
    item->levelText = Label("levelText", badge->gameObject(), "", kRowFontSize, palette::kCream,
                            TextAnchor::MiddleCenter, true);
    item->levelText->rectTransform()->StretchToParent();
    return row;
}

}  // namespace

// The queue keeps the given detail panel pointer and does not create or place the panel. The
// caller builds the panel first and has to keep it alive as long as the queue uses it.
GameObject* BuildOrderQueue(GameObject* parent, game::OrderDetailPanel* detailPanel) {
    engine::BuildScope scope;
    GameObject* card = Card("OrderQueueUI", parent, 560, 640, "订单");
    auto* queue = card->AddComponent<game::OrderQueueUI>();
    // The counter goes into the header that Card made, found by its name. If Card renames that
    // child, this lookup has to change with it.
    GameObject* band = card->FindChild("headerBand");
    CardTitle(card)->fontSize = kRowFontSize;
    LabelAt("waitOrderLabel", band, "待做", kRowFontSize, palette::kCream, 300, 0, 110, 68,
            TextAnchor::MiddleRight);
    engine::RectTransform* badge = engine::CreateUIRect("waitOrderBadge", band);
    // The label ends at 410 and the badge runs from 420 to 524, inside the card's 560.
    AtTopLeft(badge, 420, 8, 104, 52);
    Backing(badge->gameObject(), palette::kWarmYellow);
    queue->waitOrderCount = Label("waitOrderCount", badge->gameObject(), "0", kRowFontSize,
                                  palette::kInk, TextAnchor::MiddleCenter, true);
    queue->waitOrderCount->rectTransform()->StretchToParent();

    engine::RectTransform* content = engine::CreateUIRect("content", card);
    // With margins of 20 on both sides, 560 - 40 leaves exactly the 520 of a row. Three rows and
    // their two gaps of 8 need 3 * 160 + 16 = 496 units of height.
    AtTopLeft(content, 20, kHeaderHeight + 12, kRowSize.x, 640 - kHeaderHeight - 24);
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 8;
    layout->childAlignment = TextAnchor::UpperCenter;
    queue->content = content->gameObject();
    // The builder function is stored here and does not run yet, so the list starts without rows.
    queue->orderItemTemplate = BuildOrderItem;
    queue->orderDetailPanel = detailPanel;
    return card;
}

// The card holds two full-size layers, one for no order and one for the chosen order. Both draw a
// title at the same place in the header, which is why the card itself gets no title, and only one
// layer should be active at a time. Neither is switched off here.
GameObject* BuildOrderDetailPanel(GameObject* parent) {
    engine::BuildScope scope;
    GameObject* card = Card("OrderDetailPanel", parent, 560, 420, "");
    auto* panel = card->AddComponent<game::OrderDetailPanel>();

    engine::RectTransform* empty = engine::CreateUIRect("emptyRoot", card);
    empty->StretchToParent();
    LabelAt("emptyTitle", empty->gameObject(), "订单详情", kRowFontSize, palette::kCream, 30, 0,
            500, kHeaderHeight, TextAnchor::MiddleLeft, true);
    engine::Image* plate = Picture("emptyPlate", empty->gameObject(), "stall/plate");
    AtTopLeft(plate->rectTransform(), 180, 96, 200, 112);
    LabelAt("emptyText", empty->gameObject(), "还没有要做的订单", kRowFontSize, palette::kInk, 20,
            224, 520, 56, TextAnchor::MiddleCenter, true);
    LabelAt("emptyHint", empty->gameObject(), "点左边的订单开始制作", kRowFontSize,
            palette::kInkSoft, 20, 288, 520, 56, TextAnchor::MiddleCenter);
    panel->emptyRoot = empty->gameObject();

    // The food, its count and its pay on one line, the wishes below: the order and the deadline
    // are on the order's row.
    engine::RectTransform* detail = engine::CreateUIRect("detailRoot", card);
    detail->StretchToParent();
    GameObject* d = detail->gameObject();
    panel->titleText = LabelAt("titleText", d, "", kRowFontSize, palette::kCream, 30, 0, 500,
                               kHeaderHeight, TextAnchor::MiddleLeft, true);
    panel->foodIcon = Picture("foodIcon", d, "");
    AtTopLeft(panel->foodIcon->rectTransform(), 24, 76, 64, 64);
    // The line is filled from left to right: the icon ends at 88, the food text runs from 100 to
    // 380, the currency sign to 410 and the amount to 536, the right edge of the requests below.
    panel->foodText = LabelAt("foodText", d, "", kRowFontSize, palette::kInk, 100, 80, 280, 56,
                              TextAnchor::MiddleLeft, true);
    LabelAt("incomeLabel", d, "¥", kRowFontSize, palette::kLanternInk, 380, 80, 30, 56,
            TextAnchor::MiddleLeft, true);
    panel->incomeText = LabelAt("incomeText", d, "", kRowFontSize, palette::kLanternInk, 410, 80,
                                126, 56, TextAnchor::MiddleLeft, true);
    // Every seasoning of the stall fits: four rows of two.
    engine::RectTransform* requests = engine::CreateUIRect("requestRoot", d);
    // The size is worked out from the cells and their gaps: 2 * 252 + 8 = 512 wide and 4 * 56 + 3
    // * 6 = 242 high. It ends at 148 + 242 = 390, inside the card's 420. A ninth request would
    // start a fifth row below this area.
    AtTopLeft(requests, 24, 148, 2 * kRequestSize.x + 8, 4 * kRequestSize.y + 3 * 6);
    auto* grid = requests->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kRequestSize;
    grid->spacing = {8, 6};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    panel->requestRoot = requests->gameObject();
    panel->requestItemTemplate = BuildRequestItem;
    panel->detailRoot = d;
    return card;
}

// The parts are built and assigned first and the customer is bound last. A null customer is
// allowed and gives a view that has its parts but has not been through Init.
GameObject* BuildConsumerView(GameObject* parent, const game::CustomerRuntimePtr& customer) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("ConsumerUI", parent);
    // With the pivot at the bottom centre, the view is placed by the customer's feet, and its
    // height grows upwards.
    rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {kConsumerSize.x, kConsumerSize.y};
    GameObject* view = rect->gameObject();
    auto* consumer = view->AddComponent<game::ConsumerUI>();

    consumer->icon = Picture("icon", view, "");
    consumer->icon->rectTransform()->Place({0.5f, 0.0f}, {0.0f, 0.0f}, {234.0f, 312.0f});
    engine::Image* hat = Picture("holidayHat", view, "customer/holiday_hat");
    // The hat picture has the same anchor and size as the customer's, so the two line up without
    // an offset of their own. A change to one rectangle has to be made to the other.
    hat->rectTransform()->Place({0.5f, 0.0f}, {0.0f, 0.0f}, {234.0f, 312.0f});
    hat->gameObject()->SetActive(false);
    consumer->holidayHat = hat->gameObject();

    consumer->dialogIcon = Picture("dialogIcon", view, "customer/speech_bubble");
    // The bubble is stretched to 372 x 270 whatever the picture's proportions, so the text insets
    // below can be fixed numbers.
    consumer->dialogIcon->preserveAspect = false;
    consumer->dialogIcon->rectTransform()->Place({0.5f, 1.0f}, {0.0f, 0.0f},
                                                 {kConsumerSize.x, 270.0f});
    // The flat middle of the bubble picture, clear of its rim and tail. The stall draws its
    // customers at 0.8: 40 units read as 32.
    consumer->dialogText = Label("dialogText", consumer->dialogIcon->gameObject(), "", 40,
                                 palette::kInk, TextAnchor::MiddleCenter);
    consumer->dialogText->rectTransform()->StretchToParent();
    // The insets leave 372 - 44 = 328 by 270 - 58 = 212 units for the text. The larger one, 40, is
    // at the bottom, where the tail is.
    consumer->dialogText->rectTransform()->SetOffsetMin({22.0f, 40.0f});
    consumer->dialogText->rectTransform()->SetOffsetMax({-22.0f, -18.0f});
    // How the customer took a serve, a sticker on the bubble's upper right corner.
    consumer->reactionFace =
        Picture("reactionFace", consumer->dialogIcon->gameObject(), "customer/face_pleased");
    consumer->reactionFace->rectTransform()->Place({1.0f, 1.0f}, {-4.0f, 18.0f}, {96.0f, 96.0f});
    // The face starts hidden, so the pleased picture it was built with does not show before a
    // serve.
    consumer->reactionFace->gameObject()->SetActive(false);
    auto& assets = engine::AssetRegistry::Instance();
    // Both faces are fetched now and kept on the component, so a change of reaction only has to
    // swap the picture.
    consumer->pleasedFace = assets.Picture("customer/face_pleased");
    consumer->displeasedFace = assets.Picture("customer/face_displeased");
    // This has to stay last, because Init may use any of the fields assigned above.
    if (customer) consumer->Init(customer);
    return view;
}

}  // namespace scenes
