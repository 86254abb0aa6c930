/*
 * Turns a bottle's seasoning type into a fixed object name and its catalogue name into the visible
 * caption. Start applies both once, so a later change of the bottle's type reaches neither.
 */
#include "game/BBQ/Season/SeasonBottleCaption.h"

#include "engine/ui/Text.h"
#include "game/BBQ/Season/SeasonBottleUI.h"

namespace game {

std::string SeasonBottleCaption::ObjectNameOf(SeasonType seasonType) {
    switch (seasonType) {
        case SeasonType::Cumin:
            return "CuminJar";
        case SeasonType::Onion:
            return "OnionJar";
        case SeasonType::PepperAndSalt:
            return "PepperAndSaltJar";
        case SeasonType::Sesame:
            return "SesameJar";
        case SeasonType::MincedGarlic:
            return "MincedGarlicJar";
        case SeasonType::Oil:
            return "BrushOilButton";
        case SeasonType::RedChiliPowder:
            return "ChiliJar";
        case SeasonType::SoySauce:
            return "SoySauceJar";
    }
    // A value the switch does not name still gets a distinct name from its number: 42 would give
    // "SeasonJar42".
    return "SeasonJar" + std::to_string(static_cast<int>(seasonType));
}

std::string SeasonBottleCaption::CaptionOf(SeasonType seasonType, const std::string& seasonName) {
    return seasonType == SeasonType::Oil ? "刷" + seasonName : seasonName;
}

void SeasonBottleCaption::Start() {
    if (!bottle) return;
    gameObject()->SetName(ObjectNameOf(bottle->seasonType));
    // The name needs only the type, but the caption needs the catalogue entry; without one the
    // text stays as it was.
    if (caption && bottle->seasonItem)
        caption->text = CaptionOf(bottle->seasonType, bottle->seasonItem->seasonName);
}

}  // namespace game
