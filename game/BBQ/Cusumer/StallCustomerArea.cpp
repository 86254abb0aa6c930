/*
 * Ties the stall's opening to this object's life and mirrors the flow's list of present customers
 * into views. Each change the flow raises runs ShowCustomers, which compares that list with
 * views_: it marks or removes those gone, then appends views for newcomers. Update later removes
 * the marked ones once their time is up. Both paths drop a view through Remove, and leftAt is what
 * tells a leaving customer from a present one.
 */
#include "game/BBQ/Cusumer/StallCustomerArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/BBQ/Cusumer/ConsumerManager.h"
#include "game/Common/RequireService.h"

namespace game {

void StallCustomerArea::Start() {
    ConsumerManager* flow = RequireService<ConsumerManager>();
    if (!flow) return;
    flow->OnConsumersChanged.Subscribe(this, [this] { ShowCustomers(); });
    // Subscribed first, so a change raised while the stall opens already reaches ShowCustomers.
    flow->OpenStall();
    opened_ = true;
}

void StallCustomerArea::OnDestroy() {
    ConsumerManager* flow = FindService<ConsumerManager>();
    // An area that found no flow in Start opened nothing, so it must not close the stall either.
    if (!opened_ || !flow) return;
    flow->OnConsumersChanged.Unsubscribe(this);
    flow->CloseStall();
}

engine::GameObject* StallCustomerArea::ViewOf(const CustomerRuntimePtr& customer) const {
    auto shown = std::find_if(views_.begin(), views_.end(),
                              [&](const Shown& entry) { return entry.customer == customer; });
    return customer && shown != views_.end() ? shown->view : nullptr;
}

void StallCustomerArea::Update() {
    const double now = engine::Time::unscaledTime();
    std::erase_if(views_, [&](Shown& shown) {
        // With leaveSeconds 1.5, a customer gone at 10.0 is removed on the first frame at 11.5 or
        // later.
        if (shown.leftAt < 0.0 || now - shown.leftAt < leaveSeconds) return false;
        Remove(shown);
        return true;
    });
}

void StallCustomerArea::Remove(Shown& shown) {
    if (!shown.view) return;
    // Hidden before it is destroyed, so it is out of sight whenever the destruction takes effect.
    shown.view->SetActive(false);
    engine::GameObject::Destroy(shown.view);
}

void StallCustomerArea::ShowCustomers() {
    const ConsumerManager* flow = RequireService<ConsumerManager>();
    if (!flow) return;
    const std::vector<CustomerRuntimePtr>& present = flow->GetCurrentConsumers();
    auto isPresent = [&](const CustomerRuntimePtr& customer) {
        return std::find(present.begin(), present.end(), customer) != present.end();
    };
    // Settled before the removal below, because a single newcomer ends the stay of all who are
    // leaving.
    const bool newcomer = std::any_of(present.begin(), present.end(),
                                      [&](const auto& customer) { return !ViewOf(customer); });
    std::erase_if(views_, [&](Shown& shown) {
        if (isPresent(shown.customer)) return false;
        // Without a newcomer, someone already leaving stays until Update's time is up, and someone
        // just gone stays if leaveSeconds is above 0; at 0 the view goes at once.
        const bool stays = !newcomer && (shown.leftAt >= 0.0 || leaveSeconds > 0.0f);
        if (!stays) {
            Remove(shown);
            return true;
        }
        // Stamped once: further changes during the stay do not prolong it.
        if (shown.leftAt < 0.0) {
            shown.leftAt = engine::Time::unscaledTime();
            if (shown.view) shown.view->SetName("LeavingConsumerUI");
        }
        return false;
    });
    for (const CustomerRuntimePtr& customer : present)
        if (!ViewOf(customer))
            views_.push_back(
                {customer, consumerTemplate ? consumerTemplate(gameObject(), customer) : nullptr});
    // The row keeps the flow's order; a leaving customer keeps its place in it.
    int index = 0;
    // Erasing keeps the order of the rest and newcomers are appended, so views_ is already in
    // order. An entry without a view uses up no index.
    for (const Shown& shown : views_)
        if (shown.view) shown.view->SetSiblingIndex(index++);
}

}  // namespace game
