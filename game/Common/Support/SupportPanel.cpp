#include "game/Common/Support/SupportPanel.h"

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Common/Feedback.h"
#include "game/Common/Support/ContactItemUI.h"
#include "game/Common/Support/SupportManager.h"
#include "game/Tool/UILineTool.h"

namespace game {

namespace {
constexpr engine::Color kSeparatorColor{0.4f, 0.3f, 0.2f};
constexpr float kSeparatorAlpha = 0.4f;
}  // namespace

void SupportPanel::Awake() {
    if (closeButton) closeButton->onClick.AddListener([this] { OnClickClose(); });
}

void SupportPanel::Refresh() {
    ClearItems();
    if (!contentRoot) return;
    if (!SupportManager::Instance) {
        engine::Debug::LogError("没有客服联系方式管理器, 列表为空");
        return;
    }
    const auto* rootRect = contentRoot->GetComponent<engine::RectTransform>();
    const float width = rootRect ? rootRect->rect().width : 0.0f;
    for (const ContactData& contact : SupportManager::Instance->GetContacts()) {
        CreateItem(contact);
        UILineTool::CreateHorizontalLine(contentRoot, width, kSeparatorHeight, kSeparatorColor,
                                         kSeparatorAlpha);
    }
}

void SupportPanel::CreateItem(const ContactData& data) {
    if (!itemPrefab) {
        engine::Debug::LogError("客服列表没有条目模板");
        return;
    }
    if (ContactItemUI* item = itemPrefab(contentRoot)) item->Init(data);
}

void SupportPanel::ClearItems() {
    if (!contentRoot) return;
    // Hidden at once so the old rows are not drawn beside the new ones before they go.
    for (std::size_t i = 0; i < contentRoot->childCount(); ++i) {
        engine::GameObject* child = contentRoot->child(i);
        child->SetActive(false);
        engine::GameObject::Destroy(child);
    }
}

void SupportPanel::OnClickClose() {
    Feedback::Sound("click_success");
    gameObject()->SetActive(false);
}

}  // namespace game
