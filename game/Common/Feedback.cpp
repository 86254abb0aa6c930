#include "game/Common/Feedback.h"

#include <utility>

namespace game {

namespace {
struct State {
    Feedback::ToastSink toast;
    Feedback::SoundSink play;
    Feedback::SoundSink pause;
    std::vector<std::string> toasts;
    std::vector<std::string> sounds;
};

State& Get() {
    static State state;
    return state;
}

// Bounded so an hours-long run that nobody reads back does not grow.
void Record(std::vector<std::string>& list, const std::string& entry) {
    constexpr std::size_t kMaxRecorded = 1000;
    if (list.size() >= kMaxRecorded) list.erase(list.begin());
    list.push_back(entry);
}
}  // namespace

void Feedback::Toast(const std::string& message, int grade) {
    Record(Get().toasts, message);
    if (Get().toast) Get().toast(message, grade);
}

void Feedback::Sound(const std::string& key) {
    Record(Get().sounds, key);
    if (Get().play) Get().play(key);
}

void Feedback::PauseSound(const std::string& key) {
    if (Get().pause) Get().pause(key);
}

void Feedback::SetToastSink(ToastSink sink) {
    Get().toast = std::move(sink);
}

void Feedback::SetSoundSinks(SoundSink play, SoundSink pause) {
    Get().play = std::move(play);
    Get().pause = std::move(pause);
}

std::vector<std::string> Feedback::TakeToasts() {
    return std::exchange(Get().toasts, {});
}

std::vector<std::string> Feedback::TakeSounds() {
    return std::exchange(Get().sounds, {});
}

}  // namespace game
