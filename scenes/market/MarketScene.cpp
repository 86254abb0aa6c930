#include "scenes/market/MarketScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/Common/BackKey.h"
#include "game/Market/MarketUI.h"
#include "scenes/market/MarketTemplates.h"
#include "scenes/shared/ExpandingCanvas.h"
#include "scenes/shared/SettingPanelTemplate.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using game::GoodsId;
using namespace parts;

namespace {

// The reference layout, 1920 x 1080: the rack of price tags on the left, the shopkeeper behind
// her counter on the right, where the shopping list opens over her. Wider screens move the two
// apart to the edges.
constexpr float kMargin = 16.0f;
constexpr float kButtonWidth = 220.0f;

// Catalogue order: a hidden (locked) tag leaves no gap, the grid closes up.
constexpr GoodsId kTagOrder[] = {GoodsId::ChickenWings, GoodsId::GarlicChives, GoodsId::PorkBelly,
                                 GoodsId::Lobster,      GoodsId::WagyuBeef,    GoodsId::KingCrab,
                                 GoodsId::Coal,         GoodsId::Season};

engine::Button* TopButton(GameObject* row, const std::string& name, const std::string& label) {
    engine::Button* button = WideButton(name, row, label);
    button->gameObject()->GetComponent<RectTransform>()->sizeDelta = {kButtonWidth, kTouchSize};
    return button;
}

void TagRack(GameObject* screen, GameObject* shoppingList) {
    // Three tags a row, three rows for the whole catalogue, between the buttons and the hint.
    RectTransform* rack = engine::CreateUIRect("shopItemRack", screen);
    rack->Place({0.0f, 1.0f}, {64.0f, -170.0f}, {1112.0f, 786.0f});
    auto* grid = rack->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = market::kTagSize;
    grid->spacing = {28.0f, 18.0f};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    for (GoodsId id : kTagOrder)
        market::BuildGoodsTag(rack->gameObject(), id, shoppingList);
    engine::Text* hint = Label("marketHint", screen, "点价签把货放进购物车，在购物清单里结账", 32,
                               palette::kCream, TextAnchor::MiddleLeft, true);
    hint->rectTransform()->Place({0.0f, 0.0f}, {64.0f, 60.0f}, {1112.0f, 64.0f});
    hint->shadowDistance = {2.0f, -2.0f};
}

// The shopkeeper waiting behind her counter, under her sign.
void Shopkeeper(GameObject* screen) {
    engine::Image* figure = Picture("shopkeeperFigure", screen, "market/shopkeeper");
    figure->rectTransform()->Place({1.0f, 0.0f}, {-150.0f, 200.0f}, {420.0f, 560.0f});
    engine::Image* board = Picture("marketSignBoard", screen, "market/sign");
    board->rectTransform()->Place({1.0f, 1.0f}, {-110.0f, -20.0f}, {500.0f, 130.0f});
    engine::Text* sign = Label("marketSign", board->gameObject(), "老街菜市场", 52, palette::kCream,
                               TextAnchor::MiddleCenter, true);
    sign->rectTransform()->StretchToParent();
    sign->rectTransform()->SetOffsetMin({0.0f, 8.0f});
    sign->shadowDistance = {3.0f, -3.0f};
}

}  // namespace

void BuildMarketScene() {
    GameObject* scene = GameObject::Create("Market");
    // The back button closes the settings and the cart; with both closed the market stays.
    scene->AddComponent<game::BackKey>();
    GameObject* canvas = CreateExpandingCanvas("MarketCanvas", scene, 0);
    Fill("background", canvas, engine::Color::white())->SetSprite("market/background");

    engine::BuildScope scope;
    RectTransform* screenRect = engine::CreateUIRect("MarketUI", canvas);
    screenRect->StretchToParent();
    GameObject* screen = screenRect->gameObject();
    auto* market = screen->AddComponent<game::MarketUI>();

    RectTransform* row = engine::CreateUIRect("marketButtons", screen);
    row->Place({0.0f, 1.0f}, {kMargin + 48.0f, -40.0f}, {3 * kButtonWidth + 2 * 20.0f, kTouchSize});
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 20;
    market->roleButton = TopButton(row->gameObject(), "roleButton", "购物车");
    market->settingButton = TopButton(row->gameObject(), "settingButton", "设置");
    market->goHomeButton = TopButton(row->gameObject(), "goHomeButton", "回家");

    Shopkeeper(screen);
    GameObject* cart = market::BuildCartPanel(screen);
    TagRack(screen, cart);
    // The cart stays above the tags; the settings panel, made later, above both.
    cart->SetAsLastSibling();
    market->shoppingListPanel = cart;
    market->shopItemPanel = cart;
    market->settingPanelPrefab = [](GameObject* parent) { return BuildSettingPanel(parent); };

    market::BuildTalk(CreateExpandingCanvas("MarketTalk", scene, 20));
}

}  // namespace scenes
