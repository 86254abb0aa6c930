#include "game/Home/HomeGuideUI.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/Home/HomeGuide.h"

namespace game {

void HomeGuideUI::Update() {
    const GuideStep step = home_guide::Current();
    marketMark->SetActive(step == GuideStep::Market);
    prepareMark->SetActive(step == GuideStep::Prepare);
    stallMark->SetActive(step == GuideStep::Stall);
    // After the first day the guide is gone for good: no ring left to pulse.
    if (step == GuideStep::None) return;
    phase_ = std::fmod(phase_ + engine::Time::unscaledDeltaTime() / kPulseSeconds, 1.0f);
    const float scale =
        1.0f + kPulseGrowth * 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * phase_));
    for (engine::RectTransform* ring : {marketRing, prepareRing, stallRing})
        ring->localScale = {scale, scale};
}

}  // namespace game
