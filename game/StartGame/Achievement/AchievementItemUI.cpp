/*
 * Fills one achievement entry from its data, choosing texts, colours and pictures by whether it is
 * reached and whether it is difficult.
 */
#include "game/StartGame/Achievement/AchievementItemUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void AchievementItemUI::Init(const AchievementData& data) {
    titleText->text = data.title;
    descText->text = data.desc;
    const bool reached = data.IsFinish();
    finishObj->gameObject()->SetActive(reached);
    if (reached) {
        const engine::Color ink = engine::Color::FromBytes(136, 28, 0);
        titleText->color = ink;
        descText->color = ink;
        finishObj->SetSprite(look.finshSign);
    }
    background->SetSprite(reached ? look.complateBgi : look.noComplateBgi);
    cup->SetSprite(reached ? look.complateCup : look.noComplateCup);
    // Must come after the choice above, because it replaces both pictures whether the entry is
    // reached or not. A reached difficult entry is then told from an open one by the finish mark
    // and the ink colour.
    if (data.achievementType == AchievementType::Difficult) {
        cup->SetSprite(look.specialCup);
        background->SetSprite(look.specialBgi);
    }
}

}  // namespace game
