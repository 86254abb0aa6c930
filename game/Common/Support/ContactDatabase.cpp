/*
 * Loads the contact list in two steps: the shared catalogue reader parses the records into a local
 * vector, then a loop checks that the type is in range and the texts are filled. The first bad
 * entry ends the read.
 */
#include "game/Common/Support/ContactDatabase.h"

#include "game/Common/Catalogue.h"

namespace game {

bool ContactDatabase::Read(const std::string& file, ContactDatabase& out, std::string& error) {
    std::vector<ContactData> contacts;
    if (!ReadCatalogue(
            file, contacts, error,
            {.nameKey = "title", .optionalKeys = {"url", "contactIcon"}, .mayBeEmpty = true}))
        return false;
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        const ContactData& contact = contacts[i];
        std::string problem;
        if (!IsMemberBetween(contact.type, ContactType::QQ, ContactType::BiliBili))
            problem = "\"type\" names no contact type (0 to 7)";
        else if (contact.title.empty())
            problem = "empty \"title\"";
        else if (contact.value.empty())
            problem = "empty \"value\"";
        if (!problem.empty()) {
            error = CatalogueEntryError(file, i, contact.title, problem);
            return false;
        }
    }
    // Reached only once the whole list has passed, so a failed read leaves the caller's earlier
    // contacts untouched.
    out.contacts = std::move(contacts);
    return true;
}

}  // namespace game
