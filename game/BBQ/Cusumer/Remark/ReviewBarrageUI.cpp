#include "game/BBQ/Cusumer/Remark/ReviewBarrageUI.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void ReviewBarrageUI::Play(const std::string& content, bool isGood) {
    if (!rect || !reviewText) {
        engine::Debug::LogWarning("ReviewBarrageUI 缺少显示组件，评论未显示: {}", content);
        return;
    }
    if (running_) StopCoroutine(running_);
    running_ = {};
    reviewText->text = content;
    reviewText->color = isGood ? goodColor : badColor;
    scroll.Begin();
    rect->anchoredPosition = {scroll.x(), scroll.posY};
    SetShown(true);
    if (!isActiveAndEnabled()) {
        engine::Debug::LogWarning("ReviewBarrageUI 未激活，评论未滚动");
        return;
    }
    running_ = StartCoroutine(Scroll());
}

engine::Routine ReviewBarrageUI::Scroll() {
    while (scroll.Advance(engine::Time::deltaTime())) {
        rect->anchoredPosition.x = scroll.x();
        co_await engine::NextFrame{};
    }
    running_ = {};
    SetShown(false);
}

void ReviewBarrageUI::SetShown(bool shown) {
    engine::GameObject* view = rect->gameObject();
    // The moving part may carry this component itself: then hiding it ends the scroll too,
    // which is what an idle view wants.
    if (view->activeSelf() != shown) view->SetActive(shown);
}

}  // namespace game
