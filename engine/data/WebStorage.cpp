/*
 * Asks the hosting page to persist saved files; outside Emscripten it does nothing.
 */
#include "engine/data/WebStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void WebStorage::SchedulePersist() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.ngSchedulePersist) Module.ngSchedulePersist();
    });
#endif
}

}  // namespace engine
