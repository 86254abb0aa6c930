/*
 * Draws one toast at a time on an overlay canvas built under this service's own object. Text
 * arrives through the sink that Awake gives to Feedback, and Show either holds the current card
 * again or builds a new one. A coroutine then waits, fades and destroys it. Show, the coroutine
 * and CurrentText share current_ and isPlayOver, so the running routine has to be stopped before
 * its toast is replaced.
 */
#include "game/Common/RedeemCode/ToastManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/Common/Feedback.h"

namespace game {

namespace {

constexpr int kTopmostSortingOrder = 32767;
constexpr float kBoxHeight = 80.0f;
constexpr float kMinBoxWidth = 400.0f;
constexpr float kBoxPadding = 80.0f;
constexpr float kFrameWidth = 6.0f;

// A 32-bit hash of the text, for the toast's object name.
std::int32_t HashCode(const std::string& text) {
    // FNV-1a: xor a byte, then multiply. The arithmetic is unsigned so that overflow wraps, where
    // a signed overflow would be undefined.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    return static_cast<std::int32_t>(h);
}

void Stretch(engine::GameObject* o) {
    o->GetComponent<engine::RectTransform>()->StretchToParent();
}

}  // namespace

void ToastManager::Awake() {
    // An instance that fails the claim builds no overlay and leaves the sink alone; its
    // toastContainer stays null, which makes Show return at once.
    if (!ClaimInstance()) return;
    BuildOverlay();
    // The sink looks Instance up at each call and captures no this, so it holds no pointer to a
    // destroyed manager.
    Feedback::SetToastSink([](const std::string& message, int grade) {
        if (Instance) Instance->Show(message, grade);
    });
}

void ToastManager::OnDestroy() {
    // Only the current instance may remove the sink, otherwise a duplicate being destroyed would
    // silence the live one. The comparison runs before the base class does its own teardown.
    if (Instance == this) Feedback::SetToastSink(nullptr);
    Service::OnDestroy();
}

void ToastManager::BuildOverlay() {
    engine::GameObject* canvasObject = engine::CreateUIObject("ToastGlobalCanvas", gameObject());
    toastCanvas = canvasObject->AddComponent<engine::Canvas>();
    toastCanvas->sortingOrder = kTopmostSortingOrder;
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    toastContainer = engine::CreateUIObject("ToastContainer", canvasObject);
    Stretch(toastContainer);
}

const engine::Font& ToastManager::GetValidFont() const {
    return font ? *font : engine::Font::Default();
}

float ToastManager::BoxWidth(const std::string& msg) const {
    // With fontSize 40, 10 units give 10 x 40 + 80 = 480, while 5 units give 280 and are raised to
    // 400. A character outside the Basic Multilingual Plane counts as two units.
    const float units = static_cast<float>(engine::utf8::Utf16Length(msg));
    return std::max(kMinBoxWidth, units * static_cast<float>(fontSize) + kBoxPadding);
}

void ToastManager::Show(const std::string& msg, int grade) {
    if (msg.empty() || !toastContainer) return;
    if (current_) {
        // An alert (no stamina, the save failing) must be seen: an ordinary message of the same
        // frame does not push it off before it was ever drawn.
        if (grade == 0 && alertFrame_ == engine::Time::frameCount()) return;
        // Otherwise the newest answer is the one the player is waiting for: the same one is held
        // again, another takes the place of the toast on screen.
        StopCoroutine(routine_);
        // The fade may already have begun, so alpha goes back to 1 before the new routine starts,
        // which takes its starting alpha from the group.
        if (CurrentText() == msg) {
            auto* group = current_->GetComponent<engine::CanvasGroup>();
            group->alpha = 1.0f;
            routine_ = StartCoroutine(AnimateAndDestroy(current_, group));
            return;
        }
        // Hidden first, so the old card is gone from view whenever the destruction itself takes
        // place.
        current_->SetActive(false);
        engine::GameObject::Destroy(current_);
        current_ = nullptr;
    }
    isPlayOver = false;

    const std::string name =
        "Toast_" + std::to_string(HashCode(msg)) + "_" + std::to_string(engine::Time::frameCount());
    engine::GameObject* toast = engine::CreateUIObject(name, toastContainer);
    auto* group = toast->AddComponent<engine::CanvasGroup>();
    group->alpha = 1.0f;

    engine::GameObject* background = engine::CreateUIObject("Background", toast);
    auto* frame = background->AddComponent<engine::Image>();
    frame->color = frameColor;
    frame->raycastTarget = false;
    engine::GameObject* inside = engine::CreateUIObject("cardInside", background);
    auto* card = inside->AddComponent<engine::Image>();
    card->color = backgroundColor;
    card->raycastTarget = false;

    // CurrentText finds this label by the path "Background/Text", so the two object names and
    // their nesting must change together with it.
    engine::GameObject* label = engine::CreateUIObject("Text", background);
    auto* text = label->AddComponent<engine::Text>();
    text->text = msg;
    text->font = &GetValidFont();
    text->fontSize = fontSize;
    text->color = grade == 0 ? textColor : alertColor;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    text->raycastTarget = false;

    toast->GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0},
                                                        {BoxWidth(msg), kBoxHeight});
    Stretch(background);
    Stretch(inside);
    // The inset leaves the frame colour visible as a border of 6 on each side: a 400 x 80 box
    // holds a 388 x 68 card.
    inside->GetComponent<engine::RectTransform>()->SetOffsetMin({kFrameWidth, kFrameWidth});
    inside->GetComponent<engine::RectTransform>()->SetOffsetMax({-kFrameWidth, -kFrameWidth});
    Stretch(label);
    current_ = toast;
    alertFrame_ = grade == 0 ? -1 : engine::Time::frameCount();
    routine_ = StartCoroutine(AnimateAndDestroy(toast, group));
}

engine::Routine ToastManager::AnimateAndDestroy(engine::GameObject* toast,
                                                engine::CanvasGroup* group) {
    co_await engine::WaitForSecondsRealtime(displayDuration);
    // A fade time of zero or less removes the toast right after the hold, and the division below
    // never sees zero.
    if (fadeOutTime > 0.0f) {
        float elapsed = 0.0f;
        const float startAlpha = group->alpha;
        while (elapsed < fadeOutTime) {
            elapsed += engine::Time::unscaledDeltaTime();
            // With a fade of 0.3, elapsed 0.15 gives half the starting alpha. The last step
            // usually overshoots, say to 0.31, and the clamp keeps alpha at 0 instead of going
            // negative.
            group->alpha = startAlpha * (1.0f - std::clamp(elapsed / fadeOutTime, 0.0f, 1.0f));
            co_await engine::NextFrame{};
        }
    }
    isPlayOver = true;
    // The pointer is cleared before the object goes, so neither Show nor CurrentText can reach a
    // destroyed toast.
    if (current_ == toast) current_ = nullptr;
    engine::GameObject::Destroy(toast);
}

std::optional<std::string> ToastManager::CurrentText() const {
    if (isPlayOver || !current_) return std::nullopt;
    const engine::GameObject* label = current_->FindPath("Background/Text");
    const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? std::optional<std::string>(text->text) : std::nullopt;
}

}  // namespace game
