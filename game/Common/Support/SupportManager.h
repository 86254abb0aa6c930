#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "game/Common/Support/ContactDatabase.h"

namespace game {

// The support contacts of the game. A process-wide service: the first one created wins and
// survives scene loads.
class SupportManager : public engine::Service<SupportManager> {
  public:
    // Read from contacts.json when the manager is created, unless a builder set it before.
    ContactDatabase contactDatabase;
    bool hasDatabase = false;

    // The contacts the player can use, in list order: an entry with no real address is left
    // out.
    std::vector<ContactData> GetContacts() const;

  protected:
    void Awake() override;
};

}  // namespace game
