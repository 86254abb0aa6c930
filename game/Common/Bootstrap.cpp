#include "game/Common/Bootstrap.h"

namespace game {

void EnsureServices() {}

}  // namespace game
