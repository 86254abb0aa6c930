/*
 * Fills one row of the order detail with a seasoning wish, looking up its picture and name by
 * seasoning type.
 */
#include "game/BBQ/Order/RequestItemUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/ViewHelpers.h"

namespace game {

void RequestItemUI::SetData(const OrderRequest& request) {
    const SeasonManager* seasons = RequireService<SeasonManager>();
    // When the stall lacks this seasoning, picture and name are blanked, so nothing of an earlier
    // wish remains, while the level still shows.
    SeasonItemPtr season = seasons ? seasons->GetSeasonItem(request.seasonType) : nullptr;
    ShowPicture(icon, season ? season->icon : engine::PictureRef{});
    if (nameText) nameText->text = season ? season->seasonName : std::string();
    if (levelText) levelText->text = GetLevelText(request.level);
    if (levelBadge)
        levelBadge->color = request.level == RequestLevel::None ? unwantedColor : wantedColor;
}

std::string RequestItemUI::GetLevelText(RequestLevel level) {
    switch (level) {
        case RequestLevel::None:
            return "不要";
        case RequestLevel::Normal:
            return "×1";
        case RequestLevel::More:
            return "×2";
    }
    // Reached only by a value outside the three levels, such as a bad cast.
    return "";
}

}  // namespace game
