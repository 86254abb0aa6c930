/*
 * Builds the contact dialog and, separately, the rows that fill it. BuildSupportPanel makes the
 * card with a list area, a pager and a close button, and gives SupportPanel references to them
 * along with BuildContactItem as the row builder. BuildContactItem makes one row and returns its
 * ContactItemUI, whose fields point at the icon, texts and copy button. No contact data is set in
 * either function.
 */
#include "scenes/shared/SupportPanelTemplate.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/Common/BackKey.h"
#include "game/Common/Support/ContactItemUI.h"
#include "game/Common/Support/SupportPanel.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

namespace {
namespace ui = parts;
using engine::TextAnchor;

constexpr engine::Vector2 kRowSize{960, 108};
}  // namespace

engine::GameObject* BuildSupportPanel(engine::GameObject* parent) {
    engine::BuildScope scope;
    engine::GameObject* card = nullptr;
    engine::GameObject* root = ui::Modal("SupportPanel", parent, 1100, 900, "联系我们", &card);
    auto* panel = root->AddComponent<game::SupportPanel>();
    panel->closeButton = ui::CloseButton(card);
    game::BackKeyClosable::Mark(root, panel->closeButton);

    // Four rows, each with its line below, from under the header; the pager beneath them and
    // the close button at the bottom.
    engine::RectTransform* content = engine::CreateUIRect("contentRoot", card);
    // The area spans y = -152 to 352. Four rows of 108 take 432 of its 504, which leaves 72 for
    // the spacing and the lines between them, so row height, spacing and rowsPerPage must change
    // together.
    content->Place({0.5f, 0.5f}, {0, 100}, {kRowSize.x, 504});
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 8;
    layout->childControlWidth = true;
    panel->contentRoot = content->gameObject();
    // Passed as a function and not called here, so the list has no rows when this function
    // returns.
    panel->itemPrefab = BuildContactItem;
    panel->rowsPerPage = 4;

    engine::GameObject* pager = engine::CreateUIRect("pager", card)->gameObject();
    // Spans y = -263 to -167, 15 below the list area.
    pager->GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, -215}, {kRowSize.x, 96});
    panel->pager = pager;
    panel->previousPageButton = ui::TextButton("previousPageButton", pager, "上一页",
                                               "settings/button_amber", {-300, 0}, {220, 96});
    panel->pageText = ui::LineAtCentre("pageText", pager, "", ui::kSmallSize,
                                       TextAnchor::MiddleCenter, {0, 0}, {300, 60});
    panel->nextPageButton = ui::TextButton("nextPageButton", pager, "下一页",
                                           "settings/button_amber", {300, 0}, {220, 96});
    // Buttons and page text are children of the pager, so this one call hides them all. It stays
    // hidden until something activates it.
    pager->SetActive(false);
    return root;
}

game::ContactItemUI* BuildContactItem(engine::GameObject* parent) {
    // A row can be built after BuildSupportPanel has returned and its scope has ended, so this
    // function opens its own.
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("ContactItemUI", parent);
    // Only the size is set, because the list's layout group decides where the row goes.
    rect->sizeDelta = kRowSize;
    engine::GameObject* row = rect->gameObject();
    row->AddComponent<engine::Image>()->SetSprite("settings/contact_row");
    auto* item = row->AddComponent<game::ContactItemUI>();

    engine::RectTransform* iconRect = engine::CreateUIRect("icon", row);
    iconRect->Place({0.0f, 0.5f}, {44, 0}, {76, 76});
    item->icon = iconRect->gameObject()->AddComponent<engine::Image>();
    item->icon->preserveAspect = true;
    // The icon is for show only and must not take presses.
    item->icon->raycastTarget = false;

    // Title and value boxes both span x = -350 to 170, one above the other, clear of the icon on
    // the left and of the copy button, which starts at 290.
    item->titleText = ui::LineAtCentre("titleText", row, "", ui::kSmallSize, TextAnchor::MiddleLeft,
                                       {-90, 22}, {520, 44});
    item->titleText->fontStyle = engine::FontStyle::Bold;
    item->valueText = ui::LineAtCentre("valueText", row, "", ui::kSmallSize, TextAnchor::MiddleLeft,
                                       {-90, -24}, {520, 44}, ui::palette::kInk.WithAlpha(0.8f));
    item->copyButton =
        ui::TextButton("copyButton", row, "复制", "settings/button_amber", {370, 0}, {160, 96});
    return item;
}

}  // namespace scenes
