/*
 * Loads the contacts once for the instance that claims the service; a failed read is logged and
 * leaves the list unchanged.
 */
#include "game/Common/Support/SupportManager.h"

#include "engine/core/Debug.h"

namespace game {

void SupportManager::Awake() {
    if (!ClaimInstance() || hasDatabase) return;
    std::string error;
    if (!ContactDatabase::Read(ContactDatabase::kFile, contactDatabase, error))
        engine::Debug::LogError("客服联系方式读取失败: {}", error);
    hasDatabase = true;
}

}  // namespace game
