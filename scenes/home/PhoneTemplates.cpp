// The phone: closed with the cat pin, open with the shop and its services.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/Home/Phone/PhoneProduct.h"
#include "game/Home/Phone/PhoneShop.h"
#include "game/Home/Phone/PhoneUI.h"
#include "scenes/home/HomeTemplates.h"
#include "scenes/shared/ViewParts.h"

namespace scenes::home {

using engine::GameObject;
using engine::TextAnchor;
using namespace parts;

namespace {

// Three columns with two 16-unit gaps take 3 * 544 + 2 * 16 = 1664 units. Starting at x 68 they
// end at 1732, which leaves 68 at the right of the 1800-unit phone as well. Three rows take 3 *
// 226 + 2 * 12 = 702 and end at y 866 of 920.
constexpr engine::Vector2 kEntrySize{544.0f, 226.0f};
constexpr float kOpenWidth = 1800.0f;
constexpr float kOpenHeight = 920.0f;

engine::Button* ButtonAt(GameObject* parent, const std::string& name, const std::string& text,
                         float x, float y, float width) {
    engine::Button* button = WideButton(name, parent, text);
    // Replaces the place and size from WideButton with a spot measured from the parent's top left
    // corner.
    AtTopLeft(button->gameObject()->GetComponent<engine::RectTransform>(), x, y, width, kTouchSize);
    return button;
}

// OpenPhone gives this function to the shop as its product prefab. The picture and most texts
// start empty, and PhoneProduct receives the references through which they are filled.
GameObject* BuildPhoneProduct(GameObject* parent) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("PhoneProduct", parent);
    rect->sizeDelta = kEntrySize;
    GameObject* entry = rect->gameObject();
    Backing(entry, palette::kCreamDeep);
    auto* view = entry->AddComponent<game::PhoneProduct>();
    // The name and the price beside the picture, the button at the right and what the thing
    // does across the entry below; a tap on the picture tells its story in that place instead.
    view->productImage = Picture("productImage", entry, "");
    AtTopLeft(view->productImage->rectTransform(), 12, 8, 100, 100);
    view->productName = LabelAt("productName", entry, "", 32, palette::kInk, 124, 4, 256, 48,
                                TextAnchor::MiddleLeft, true);
    view->productPrice = LabelAt("productPrice", entry, "", 32, kDeepRed, 124, 54, 256, 48,
                                 TextAnchor::MiddleLeft, true);
    // Name and price end at x 380 and the button runs from 388 to 532, leaving the same 12-unit
    // margin at the right as the picture has at the left.
    view->payBtn = ButtonAt(entry, "payBtn", "购买", 388, 8, 144);
    view->productEffect = LabelAt("productEffect", entry, "", 32, kDeepRed, 12, 114,
                                  kEntrySize.x - 24, 104, TextAnchor::MiddleLeft);
    // Takes exactly the effect's rect, y 114 to 218, so the two must not show together.
    view->productDesc = LabelAt("productDesc", entry, "", 32, palette::kInkSoft, 12, 114,
                                kEntrySize.x - 24, 104, TextAnchor::MiddleLeft);
    GameObject* effect = view->productEffect->gameObject();
    GameObject* story = view->productDesc->gameObject();
    // The toggle below relies on this start: the effect shown, the story hidden.
    story->SetActive(false);
    view->productImage->raycastTarget = true;
    view->productImage->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
        [effect, story] {
            story->SetActive(!story->activeSelf());
            // Reads the flag the line above has just changed, so the order matters. The first tap
            // turns the story on and the effect off, the second turns them back, and one of the
            // two is always shown.
            effect->SetActive(!story->activeSelf());
        });
    return entry;
}

GameObject* ClosedPhone(GameObject* phone) {
    engine::RectTransform* rect = engine::CreateUIRect("phoneOut", phone);
    rect->Place({0.5f, 0.5f}, {0, -20}, {420, 760});
    GameObject* closed = rect->gameObject();
    closed->AddComponent<engine::Image>()->SetSprite("home/phone_closed");
    LabelAt("hint", closed, "点一点小猫，打开手机", 32, palette::kCream, 40, 560, 340, 60,
            TextAnchor::MiddleCenter, true);
    GameObject* pin = engine::CreateUIObject("catPin", closed);
    // Centred across the closed phone: 90 + 240 + 90 = 420. BuildPhone looks the pin up by its
    // name.
    AtTopLeft(pin->GetComponent<engine::RectTransform>(), 90, 250, 240, 240);
    pin->AddComponent<engine::Image>()->SetSprite("home/cat_pin");
    pin->AddComponent<engine::Button>();
    return closed;
}

// Takes the view because it fills the button fields itself, so BuildPhone has to add the PhoneUI
// component first.
GameObject* OpenPhone(GameObject* phone, game::PhoneUI* view) {
    engine::RectTransform* rect = engine::CreateUIRect("phoneInner", phone);
    rect->Place({0.5f, 0.5f}, {0, -40}, {kOpenWidth, kOpenHeight});
    GameObject* open = rect->gameObject();
    open->AddComponent<engine::Image>()->SetSprite("home/phone_open");
    LabelAt("shopTitle", open, "家居商城", 36, kDeepRed, 90, 52, 260, kTouchSize,
            TextAnchor::MiddleLeft, true);
    // The buttons in this bar stand 20 units apart: this one ends at 360 + 180 = 540 and the next
    // starts at 560. Widening one means moving those after it.
    view->returnButton = ButtonAt(open, "returnButton", "返回", 360, 52, 180);
    view->jiuJiButton = ButtonAt(open, "jiuJiButton", "救济金", 560, 52, 200);
    view->ziXunButton = ButtonAt(open, "ziXunButton", "资讯", 780, 52, 180);
    view->jieBaButton = ButtonAt(open, "jieBaButton", "借呗", 980, 52, 180);
    view->searchButton = ButtonAt(open, "searchButton", "搜索", 1180, 52, 180);

    engine::RectTransform* shopRect = engine::CreateUIRect("PhoneShop", open);
    AtTopLeft(shopRect, 68, 164, 3 * kEntrySize.x + 2 * 16, 3 * kEntrySize.y + 2 * 12);
    auto* shop = shopRect->gameObject()->AddComponent<game::PhoneShop>();
    auto* grid = shopRect->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kEntrySize;
    grid->spacing = {16, 12};
    // The column count has to agree with the factor 3 in the rect's width above; nine entries fill
    // the rect.
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    // The entries' parent is the object that carries the grid, so a new entry gets its cell
    // without being placed by hand.
    shop->contentParent = shopRect->gameObject();
    shop->productUIPrefab = BuildPhoneProduct;
    engine::Text* soldOut =
        LabelAt("temp_text", open, "商城里的东西都买齐啦", 36, palette::kInkSoft, 68, 420, 1664,
                100, TextAnchor::MiddleCenter, true);
    // The message is a sibling of the grid and not its child, or the grid would lay it out as one
    // more product.
    view->temp_text = soldOut->gameObject();
    return open;
}

}  // namespace

GameObject* BuildPhone(GameObject* parent) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("PhoneUI", parent);
    rect->StretchToParent();
    GameObject* phone = rect->gameObject();
    // Made first, so it lies behind both halves of the phone, and as a raycast target it keeps
    // presses from reaching the home below.
    Fill("backdrop", phone, palette::kBackdrop)->raycastTarget = true;
    auto* view = phone->AddComponent<game::PhoneUI>();
    GameObject* closed = ClosedPhone(phone);
    view->phoneOut = closed;
    view->catPin = closed->FindChild("catPin")->GetComponent<engine::Button>();
    view->phoneInner = OpenPhone(phone, view);
    view->catAudio = Sound("catAudio", phone, "cat_meow");
    // The home's phone button lies under the backdrop: this one puts the phone away.
    engine::Button* close = WideButton("phoneCloseButton", phone, "收起手机");
    // Made after both halves, so it is drawn over them. It gets no listener here: BuildHomeScene
    // finds it by name and connects it to TogglePhoneUI.
    close->gameObject()->GetComponent<engine::RectTransform>()->Place({1.0f, 1.0f}, {-16, -16},
                                                                      {240, kTouchSize});
    phone->SetActive(false);
    return phone;
}

}  // namespace scenes::home
