// The stock, seasoning and stall info panels and the cook book.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/BBQ/CookBook/CookbookPanel.h"
#include "game/BBQ/CookBook/FoodItemDataUI.h"
#include "game/BBQ/Stall/SeasonTimeItemUI.h"
#include "game/BBQ/Stall/SeasonTimePanelUI.h"
#include "game/BBQ/Stall/StallInfoUI.h"
#include "game/BBQ/Stall/StockItemUI.h"
#include "game/BBQ/Stall/StockPanelUI.h"
#include "game/Common/BackKey.h"
#include "scenes/shared/ViewParts.h"
#include "scenes/stall/StallViewTemplates.h"

namespace scenes {

using engine::GameObject;
using engine::TextAnchor;
using namespace parts;

namespace {

// Builds the stall's stock and seasoning lists, its info dialog and the cook book. The three list
// views follow one pattern: a card gets a grid from GridArea, and its panel component receives
// that grid together with a builder function that makes one cell. The cell sizes are shared by the
// cells and their grids, so both stay in step when a size changes. Cells start with blank texts,
// and their item components hold pointers to the pictures and labels to fill in.
constexpr engine::Vector2 kStockRowSize{480.0f, 64.0f};
// Two columns and the gap of 12 fill the list exactly: 2 * 234 + 12 = 480.
constexpr engine::Vector2 kSeasonRowSize{234.0f, 104.0f};
// Three columns and two gaps of 40 make 3 * 360 + 80 = 1160, the cook book's list width, and two
// rows with a gap of 16 make its height, 2 * 228 + 16 = 472.
constexpr engine::Vector2 kFoodEntrySize{360.0f, 228.0f};

// A row or entry of a list: a fixed size for the layout and a soft card colour.
GameObject* ListCell(const std::string& name, GameObject* parent, engine::Vector2 size) {
    engine::RectTransform* rect = engine::CreateUIRect(name, parent);
    rect->sizeDelta = size;
    Backing(rect->gameObject(), palette::kCreamDeep);
    return rect->gameObject();
}

// The list area of a card below its header, laid out as a grid of `cell`.
GameObject* GridArea(GameObject* card, float x, float y, float w, float h, engine::Vector2 cell,
                     engine::Vector2 spacing, int columns) {
    // The object is always called "contentRoot", and each panel keeps the returned pointer, so the
    // name need not be looked up.
    engine::RectTransform* rect = engine::CreateUIRect("contentRoot", card);
    AtTopLeft(rect, x, y, w, h);
    auto* grid = rect->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    // The column count is fixed, so further cells add rows downwards. The caller has to pick a
    // width that holds columns * cell.x plus the gaps between them.
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    return rect->gameObject();
}

// A card's button on its bottom edge, centred.
engine::Button* BottomButton(GameObject* card, const std::string& name, const std::string& text) {
    engine::Button* button = WideButton(name, card, text);
    button->gameObject()->GetComponent<engine::RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 24.0f},
                                                                       {260.0f, kTouchSize});
    return button;
}

// The columns run from left to right without overlapping: the icon ends at 62, the name spans 74
// to 250, the count 252 to 362 and the price 366 to 468 of the 480 units. Widening one means
// moving those after it.
GameObject* BuildStockItem(GameObject* parent) {
    engine::BuildScope scope;
    GameObject* row = ListCell("StockItemUI", parent, kStockRowSize);
    auto* item = row->AddComponent<game::StockItemUI>();
    item->foodItemIcon = Picture("foodItemIcon", row, "");
    AtTopLeft(item->foodItemIcon->rectTransform(), 10, 6, 52, 52);
    item->foodItemName = LabelAt("foodItemName", row, "", 32, palette::kInk, 74, 0, 176, 64);
    item->foodItemCount = LabelAt("foodItemCount", row, "", 32, palette::kInk, 252, 0, 110, 64,
                                  TextAnchor::MiddleRight);
    item->sellPrice = LabelAt("sellPrice", row, "", 32, palette::kLanternInk, 366, 0, 102, 64,
                              TextAnchor::MiddleRight, true);
    return row;
}

// The icon takes the left side, and the two lines of text share the rest, meeting at y = 52. They
// end at x = 230 in a cell 234 wide, so there is little room for a longer name.
GameObject* BuildSeasonTimeItem(GameObject* parent) {
    engine::BuildScope scope;
    GameObject* row = ListCell("SeasonTimeItemUI", parent, kSeasonRowSize);
    auto* item = row->AddComponent<game::SeasonTimeItemUI>();
    item->seasonIcon = Picture("seasonIcon", row, "");
    AtTopLeft(item->seasonIcon->rectTransform(), 8, 8, 58, 88);
    item->seasonNameText = LabelAt("seasonNameText", row, "", 32, palette::kInk, 74, 4, 156, 48,
                                   TextAnchor::MiddleLeft, true);
    item->seasonTimeText =
        LabelAt("seasonTimeText", row, "", 32, palette::kInkSoft, 74, 52, 156, 48);
    return row;
}

// The parts are stacked to fill the entry: the icon ends at 134, the name runs from 136 to 182,
// and the score line from there to 228, the entry's full height.
GameObject* BuildFoodEntry(GameObject* parent) {
    engine::BuildScope scope;
    GameObject* entry = ListCell("FoodItemDataUI", parent, kFoodEntrySize);
    auto* item = entry->AddComponent<game::FoodItemDataUI>();
    item->icon = Picture("icon", entry, "");
    // 114 + 132 + 114 = 360 puts the icon in the middle of the entry.
    AtTopLeft(item->icon->rectTransform(), 114, 4, 132, 130);
    item->foodName = LabelAt("foodName", entry, "", 32, palette::kInk, 10, 136, 340, 46,
                             TextAnchor::MiddleCenter, true);
    // The caption is right-aligned up to x = 160 and the value left-aligned from 170, so the pair
    // stays together round the centre whatever the number's length.
    LabelAt("scoreLabel", entry, "目标分数", 32, palette::kInkSoft, 10, 182, 150, 46,
            TextAnchor::MiddleRight);
    item->score = LabelAt("score", entry, "", 32, palette::kLanternInk, 170, 182, 180, 46,
                          TextAnchor::MiddleLeft, true);
    return entry;
}

}  // namespace

GameObject* BuildStockPanel(GameObject* parent) {
    engine::BuildScope scope;
    GameObject* card = Card("StockPanelUI", parent, 520, 560, "菜品库存");
    auto* panel = card->AddComponent<game::StockPanelUI>();
    // The list begins 12 units below the header and ends 12 above the card's bottom edge, hence
    // the 24 taken off the height.
    panel->contentRoot = GridArea(card, 20, kHeaderHeight + 12, 480, 560 - kHeaderHeight - 24,
                                  kStockRowSize, {0, 6}, 1);
    // The panel gets the builder function itself, not a finished row, so a new row can be built
    // for each entry.
    panel->stockItemPrefab = BuildStockItem;
    return card;
}

GameObject* BuildSeasonTimePanel(GameObject* parent) {
    engine::BuildScope scope;
    GameObject* card = Card("SeasonTimePanelUI", parent, 520, 560, "调料余量");
    auto* panel = card->AddComponent<game::SeasonTimePanelUI>();
    panel->contentRoot = GridArea(card, 20, kHeaderHeight + 12, 480, 560 - kHeaderHeight - 24,
                                  kSeasonRowSize, {12, 8}, 2);
    panel->seasonItemPrefab = BuildSeasonTimeItem;
    return card;
}

GameObject* BuildStallInfo(GameObject* parent) {
    engine::BuildScope scope;
    GameObject* card = nullptr;
    // Modal returns the outer object and gives back the inner card through the last argument. The
    // component goes on the modal, the visible parts on the card.
    GameObject* modal = Modal("StallInfoUI", parent, 640, 380, "摊位信息", &card);
    auto* info = modal->AddComponent<game::StallInfoUI>();
    engine::Image* coal = Picture("coalIcon", card, "goods/coal");
    AtTopLeft(coal->rectTransform(), 56, 96, 128, 128);
    // The count and the hint below it run from 96 to 224, the same span as the coal icon.
    info->coalCount = LabelAt("coalCount", card, "", 48, palette::kInk, 208, 96, 380, 80,
                              TextAnchor::MiddleLeft, true);
    LabelAt("coalHint", card, "不含炉里正在烧的", 32, palette::kInkSoft, 208, 176, 400, 48,
            TextAnchor::MiddleLeft);
    info->closeButton = BottomButton(card, "closeButton", "关闭");
    // The back key is tied to the same button the player presses, so both ways of closing share
    // one path.
    game::BackKeyClosable::Mark(modal, info->closeButton);
    return modal;
}

GameObject* BuildCookBookPanel(GameObject* parent) {
    engine::BuildScope scope;
    GameObject* card = nullptr;
    GameObject* modal = Modal("CookBookPanel", parent, 1240, 760, "烹饪手册", &card);
    auto* book = modal->AddComponent<game::CookBookPanel>();
    LabelAt("cookBookHint", card, "两面分数都进入目标区间就烤熟了，超过上限就会烤焦。", 32,
            palette::kInkSoft, 40, kHeaderHeight + 6, 1160, 48, TextAnchor::MiddleLeft);
    // The hint above ends at kHeaderHeight + 54, so the grid starts 10 units below it. A third row
    // of entries would run past this area towards the close button.
    book->contentRoot =
        GridArea(card, 40, kHeaderHeight + 64, 1160, 472, kFoodEntrySize, {40, 16}, 3);
    book->itemPrefab = BuildFoodEntry;
    book->closeButton = BottomButton(card, "closeButton", "关闭");
    game::BackKeyClosable::Mark(modal, book->closeButton);
    return modal;
}

}  // namespace scenes
