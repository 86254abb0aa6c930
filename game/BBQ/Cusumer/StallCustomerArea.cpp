#include "game/BBQ/Cusumer/StallCustomerArea.h"

#include "engine/core/Debug.h"

namespace game {

void StallCustomerArea::Start() {
    if (!ConsumerManager::Instance) {
        engine::Debug::LogWarning("没有顾客管理，摊位不会有顾客");
        return;
    }
    ConsumerManager::Instance->OpenStall(gameObject(), consumerTemplate);
    opened_ = true;
}

void StallCustomerArea::OnDestroy() {
    if (opened_ && ConsumerManager::Instance) ConsumerManager::Instance->CloseStall();
}

}  // namespace game
