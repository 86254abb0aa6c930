/*
 * Fills one seasoning row from a saved record, or blanks the whole row when the record or the icon
 * widget is missing.
 */
#include "game/BBQ/Stall/SeasonTimeItemUI.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/data/AssetRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common/ViewHelpers.h"

namespace game {

void SeasonTimeItemUI::Refresh(const SeasonTimeData* data) {
    if (!data || !seasonIcon) {
        ClearUI();
        return;
    }
    // The picture counts as known only if the registry can name it. An empty reference is unknown
    // too, but gives no warning because there was nothing to load.
    const bool known =
        data->seasonIcon && engine::AssetRegistry::Instance().NameOf(data->seasonIcon).has_value();
    if (data->seasonIcon && !known)
        engine::Debug::LogWarning("无法加载季节图标: " + data->seasonName);
    ShowPicture(seasonIcon, known ? data->seasonIcon : engine::PictureRef{});
    if (seasonNameText) seasonNameText->text = data->seasonName.empty() ? "未知" : data->seasonName;
    if (seasonTimeText) seasonTimeText->text = fmt::format("{} 次", data->remainTime);
}

void SeasonTimeItemUI::ClearUI() {
    ShowPicture(seasonIcon, {});
    if (seasonNameText) seasonNameText->text.clear();
    if (seasonTimeText) seasonTimeText->text.clear();
}

}  // namespace game
