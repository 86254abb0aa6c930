/*
 * Plays keyframed states. Play selects a state and shows its first pose; Update then advances
 * time_, in seconds, and Apply writes the value of each track to the target's RectTransform or
 * CanvasGroup. The current state is held by name and looked up on each use, so adding states
 * cannot leave a dangling pointer.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Keys must be in ascending time, as nothing here sorts them. With keys (0 s, 0) and (2 s, 10),
// time 0.5 gives 0 + 10 * 0.5 / 2 = 2.5. Without keys the value is 0.
float AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        if (time <= b.time) {
            const float span = b.time - a.time;
            return span <= 0 ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
        }
    }
    return keys.back().value;
}

// Names stay unique: a state added under an existing name replaces the old one. If that state is
// playing, the new one continues from the same time_.
void Animator::AddState(AnimationState state) {
    std::erase_if(states_, [&](const AnimationState& s) { return s.name == state.name; });
    states_.push_back(std::move(state));
}

bool Animator::HasState(const std::string& name) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const AnimationState& s) { return s.name == name; });
}

const AnimationState* Animator::Current() const {
    for (const AnimationState& s : states_)
        if (s.name == current_) return &s;
    return nullptr;
}

void Animator::Play(const std::string& name) {
    if (!HasState(name)) {
        Debug::LogWarning("Animator on {}: no state named \"{}\"", gameObject()->name(), name);
        return;
    }
    current_ = name;
    time_ = 0.0f;
    playing_ = true;
    const AnimationState* state = Current();
    // The routine waits for the next Update, so a Stop before then cancels it. The first pose is
    // applied at once.
    routinePending_ = static_cast<bool>(state->routine);
    Apply(*state, 0.0f);
}

// Leaves current_, time_ and the values already written, so the object keeps its pose.
void Animator::Stop() {
    playing_ = false;
    routinePending_ = false;
}

// A finished state that does not loop reads 1; an unknown state or one of zero length reads 0.
float Animator::normalizedTime() const {
    const AnimationState* state = Current();
    return state && state->length > 0 ? time_ / state->length : 0.0f;
}

void Animator::Update() {
    const AnimationState* state = Current();
    if (!playing_ || !state) return;
    if (routinePending_) {
        // Cleared so that the routine starts once per Play, not again on each loop.
        routinePending_ = false;
        StartCoroutine(state->routine(*gameObject()));
    }
    time_ += (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    if (time_ >= state->length) {
        if (state->loop && state->length > 0) {
            // Keeps the overshoot so that loops do not drift: with length 1, a time of 1.25
            // continues at 0.25.
            time_ = std::fmod(time_, state->length);
        } else {
            // Clamped so that the Apply below shows the final pose even when the frame overshoots.
            // A looping state of zero length ends here too, which avoids fmod by zero.
            time_ = state->length;
            playing_ = false;
        }
    }
    Apply(*state, time_);
}

void Animator::Apply(const AnimationState& state, float time) {
    for (const AnimationTrack& track : state.tracks) {
        GameObject* target = track.path.empty() ? gameObject() : gameObject()->FindPath(track.path);
        // A missing target skips only its own track; the others still apply.
        if (!target) continue;
        const float v = track.Evaluate(time);
        // Handled before the RectTransform lookup, because alpha needs only a CanvasGroup.
        if (track.property == AnimatedProperty::Alpha) {
            if (auto* group = target->GetComponent<CanvasGroup>()) group->alpha = v;
            continue;
        }
        auto* rt = target->GetComponent<RectTransform>();
        if (!rt) continue;
        switch (track.property) {
            case AnimatedProperty::PositionX:
                rt->anchoredPosition.x = v;
                break;
            case AnimatedProperty::PositionY:
                rt->anchoredPosition.y = v;
                break;
            case AnimatedProperty::ScaleX:
                rt->localScale.x = v;
                break;
            case AnimatedProperty::ScaleY:
                rt->localScale.y = v;
                break;
            case AnimatedProperty::Rotation:
                rt->localRotation = v;
                break;
            case AnimatedProperty::Alpha:
                break;
        }
    }
}

}  // namespace engine
