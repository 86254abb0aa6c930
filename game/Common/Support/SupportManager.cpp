/*
 * Loads the contacts once, on creation, and hands out filtered copies of them.
 */
#include "game/Common/Support/SupportManager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Debug.h"

namespace game {

void SupportManager::Awake() {
    if (!ClaimInstance() || hasDatabase) return;
    std::string error;
    if (!ContactDatabase::Read(ContactDatabase::kFile, contactDatabase, error))
        engine::Debug::LogError("客服联系方式读取失败: {}", error);
    // Set after a failed read too: Read then leaves the list as it was, and the load counts as
    // done.
    hasDatabase = true;
}

std::vector<ContactData> SupportManager::GetContacts() const {
    std::vector<ContactData> reachable;
    std::copy_if(contactDatabase.contacts.begin(), contactDatabase.contacts.end(),
                 std::back_inserter(reachable),
                 [](const ContactData& contact) { return contact.HasRealAddress(); });
    return reachable;
}

}  // namespace game
