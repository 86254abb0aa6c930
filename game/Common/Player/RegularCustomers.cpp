/*
 * Edits the record's list of regulars in place. New ones go to the end, so the front holds the
 * oldest, which is what trimming relies on.
 */
#include "game/Common/Player/RegularCustomers.h"

#include <algorithm>

namespace game {

void RegularCustomers::AddFixedCustomer(const std::shared_ptr<CustomerData>& customer) {
    auto& regulars = record_.fixedCustomers;
    // Pointers are compared, not fields: two profiles with equal contents both stay.
    if (customer && std::find(regulars.begin(), regulars.end(), customer) == regulars.end())
        regulars.push_back(customer);
    // Runs even when nothing was added, so an overlong list is cut too.
    DropOldestFixedCustomers(regulars);
}

void RegularCustomers::DropOldestFixedCustomers(
    std::vector<std::shared_ptr<CustomerData>>& regulars) {
    // With 503 regulars the first 3 go.
    if (regulars.size() > kMostFixedCustomers)
        regulars.erase(regulars.begin(), regulars.end() - kMostFixedCustomers);
}

void RegularCustomers::RemoveFixedCustomer(const std::shared_ptr<CustomerData>& customer) {
    auto& regulars = record_.fixedCustomers;
    auto it = customer ? std::find(regulars.begin(), regulars.end(), customer) : regulars.end();
    if (it != regulars.end()) regulars.erase(it);
}

std::vector<std::shared_ptr<CustomerData>>& RegularCustomers::GetFixedCustomers() {
    return record_.fixedCustomers;
}

}  // namespace game
