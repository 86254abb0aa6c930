#include "game/Common/Support/ContactDatabase.h"

#include "game/Common/Catalogue.h"

namespace game {

namespace {
bool IsKnownType(ContactType type) {
    return static_cast<int>(type) >= static_cast<int>(ContactType::QQ) &&
           static_cast<int>(type) <= static_cast<int>(ContactType::BiliBili);
}
}  // namespace

bool ContactDatabase::Read(const std::string& file, ContactDatabase& out, std::string& error) {
    std::vector<ContactData> contacts;
    if (!ReadCatalogue(file, contacts, error, {"title", {"url", "contactIcon"}})) return false;
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        const ContactData& contact = contacts[i];
        std::string problem;
        if (!IsKnownType(contact.type))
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
    out.contacts = std::move(contacts);
    return true;
}

}  // namespace game
