#include "scenes/shared/AchievementPanelTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/StallViewParts.h"

namespace scenes {

using namespace parts;

engine::GameObject* BuildAchievementPanel(engine::GameObject* parent) {
    engine::GameObject* card = nullptr;
    engine::GameObject* panel = Modal("AchievementPanel", parent, 900, 520, "成就", &card);
    LabelAt("emptyText", card, "开始经营后，达成的成就会记录在这里。", 32, palette::kInk, 60,
            kHeaderHeight + 40, 780, 200, engine::TextAnchor::MiddleCenter);
    engine::Button* close = WideButton("returnBtn", card, "返回");
    close->gameObject()->GetComponent<engine::RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 40.0f},
                                                                      {300.0f, kTouchSize});
    close->onClick.AddListener([panel] { panel->SetActive(false); });
    return panel;
}

}  // namespace scenes
