#pragma once

#include <string>
#include <vector>

#include "game/Common/Support/ContactData.h"

namespace game {

// The support contacts in the order the list shows them.
struct ContactDatabase {
    static constexpr const char* kFile = "contacts.json";

    std::vector<ContactData> contacts;

    // Reads the file of the asset folder's data/: every contact needs a type, a title and a
    // value ("url" and "contactIcon" may be left out); an empty list is a game without
    // contacts. Either the whole file is taken or nothing: false with `error` naming the file
    // and the bad entry.
    static bool Read(const std::string& file, ContactDatabase& out, std::string& error);
};

}  // namespace game
