#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/Common/Player/UserData.h"

namespace game {

// The pool of regular customers, kept by identity. Changes reach storage with the next save.
class RegularCustomers {
  public:
    // The pool keeps the newest regulars. Each arrival draws among the regulars not come yet
    // that day, and an evening serves far fewer orders than this: a pool of this size still
    // sends a regular to every arrival an evening can serve, with wishes and limits drawn as
    // every customer's are and never changed, so the oldest carry nothing the rest do not.
    static constexpr std::size_t kMostFixedCustomers = 500;

    explicit RegularCustomers(UserData& record) : record_(record) {}

    void AddFixedCustomer(const std::shared_ptr<CustomerData>& customer);
    void RemoveFixedCustomer(const std::shared_ptr<CustomerData>& customer);
    std::vector<std::shared_ptr<CustomerData>>& GetFixedCustomers();

    static void DropOldestFixedCustomers(std::vector<std::shared_ptr<CustomerData>>& regulars);

  private:
    UserData& record_;
};

}  // namespace game
