#pragma once

namespace game {

// Creates every rule service that does not exist yet, in the order they rely on each other:
// what a test of the rules alone needs, and the first part of EnsureServices.
void EnsureRuleServices();

}  // namespace game
