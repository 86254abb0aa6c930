#include "game/Common/Feedback.h"

#include <deque>
#include <utility>

namespace game {

namespace {
struct State {
    Feedback::ToastSink toast;
    Feedback::SoundSink play;
    Feedback::SoundSink pause;
    std::deque<std::string> toasts;
    std::deque<std::string> sounds;
};

State& Get() {
    static State state;
    return state;
}

// Bounded so an hours-long run that nobody reads back does not grow.
void Record(std::deque<std::string>& list, const std::string& entry) {
    constexpr std::size_t kMaxRecorded = 1000;
    if (list.size() >= kMaxRecorded) list.pop_front();
    list.push_back(entry);
}

std::vector<std::string> TakeAll(std::deque<std::string>& list) {
    std::vector<std::string> taken(list.begin(), list.end());
    list.clear();
    return taken;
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
    return TakeAll(Get().toasts);
}

std::vector<std::string> Feedback::TakeSounds() {
    return TakeAll(Get().sounds);
}

}  // namespace game
