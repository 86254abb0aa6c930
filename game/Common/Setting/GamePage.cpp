/*
 * Tells a full address from a shipped page by a colon anywhere in the text, so the path of a
 * shipped page must not contain one.
 */
#include "game/Common/Setting/GamePage.h"

#include "engine/data/AssetRegistry.h"
#include "engine/input/Device.h"

namespace game {

void OpenGamePage(const std::string& address) {
    if (address.find(':') != std::string::npos)
        engine::Application::OpenURL(address);
    else
        engine::Application::OpenShippedPage(engine::AssetRegistry::Instance().assetFolder(),
                                             address);
}

}  // namespace game
