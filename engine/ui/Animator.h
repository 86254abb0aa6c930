#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

// The value a track animates on the object it names.
enum class AnimatedProperty {
    PositionX,  // RectTransform anchoredPosition.x
    PositionY,
    ScaleX,  // RectTransform localScale
    ScaleY,
    Rotation,  // RectTransform localRotation, degrees
    Alpha,     // CanvasGroup alpha
};

struct Keyframe {
    float time;
    float value;
};

// Keyframes of one value, straight lines between them; held before the first and after the
// last. `path` names the object below the animator's object ("" for the object itself).
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::vector<Keyframe> keys;

    float Evaluate(float time) const;
};

// A named state: tracks over `length` seconds (repeating with `loop`), and optionally a routine
// started on the animator when the state begins (for anything tracks do not cover).
struct AnimationState {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::function<Routine(GameObject& object)> routine;
};

// Plays named states on its object. Time is scaled unless
// useUnscaledTime is set, so a paused game freezes its animations.
class Animator : public Behaviour {
  public:
    float speed = 1.0f;
    bool useUnscaledTime = false;

    void AddState(AnimationState state);
    bool HasState(const std::string& name) const;
    // Starts the state from its beginning; an unknown name logs a warning and changes nothing.
    void Play(const std::string& name);
    void Stop();
    bool isPlaying() const { return playing_; }
    const std::string& currentState() const { return current_; }
    float normalizedTime() const;

  protected:
    void Update() override;

  private:
    const AnimationState* Current() const;
    void Apply(const AnimationState& state, float time);

    std::vector<AnimationState> states_;
    std::string current_;
    float time_ = 0.0f;
    bool playing_ = false;
    bool routinePending_ = false;
};

}  // namespace engine
