#include "game/BBQ/Cusumer/StallCustomerArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/BBQ/Cusumer/ConsumerManager.h"
#include "game/Common/RequireService.h"

namespace game {

void StallCustomerArea::Start() {
    ConsumerManager* flow = RequireService<ConsumerManager>("ConsumerManager");
    if (!flow) return;
    flow->OnConsumersChanged.Subscribe(this, [this] { ShowCustomers(); });
    flow->OpenStall();
    opened_ = true;
}

void StallCustomerArea::OnDestroy() {
    ConsumerManager* flow = ConsumerManager::Instance;
    if (!opened_ || !flow) return;
    flow->OnConsumersChanged.Unsubscribe(this);
    flow->CloseStall();
}

void StallCustomerArea::ShowCustomers() {
    const std::vector<CustomerRuntimePtr>& present =
        ConsumerManager::Instance->GetCurrentConsumers();
    std::erase_if(views_, [&](const auto& shown) {
        if (std::find(present.begin(), present.end(), shown.first) != present.end()) return false;
        if (shown.second) engine::GameObject::Destroy(shown.second);
        return true;
    });
    for (std::size_t i = 0; i < present.size(); ++i) {
        auto shown = std::find_if(views_.begin(), views_.end(),
                                  [&](const auto& entry) { return entry.first == present[i]; });
        if (shown == views_.end()) {
            engine::GameObject* view =
                consumerTemplate ? consumerTemplate(gameObject(), present[i]) : nullptr;
            shown = views_.insert(views_.end(), {present[i], view});
        }
        if (shown->second) shown->second->SetSiblingIndex(static_cast<int>(i));
    }
}

}  // namespace game
