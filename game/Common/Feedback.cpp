#include "game/Common/Feedback.h"

#include <utility>

#include "engine/core/ResetRegistry.h"

namespace game {

namespace {

// The latest entries, bounded so an hours-long run that nobody reads back does not grow. The
// slots are reused round the ring, so recording allocates nothing once they are all made.
class Recent {
  public:
    void Add(const std::string& entry) {
        // The slot after the newest entry. In a full ring this is also the oldest entry: with
        // first_ 0 and count_ 1000, at is 0, that entry is overwritten and first_ moves to 1.
        const std::size_t at = (first_ + count_) % kMaxRecorded;
        if (at == slots_.size())
            slots_.push_back(entry);
        else
            slots_[at].assign(entry);
        if (count_ < kMaxRecorded)
            ++count_;
        else
            first_ = (first_ + 1) % kMaxRecorded;
    }
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.reserve(count_);
        for (std::size_t i = 0; i < count_; ++i)
            taken.push_back(slots_[(first_ + i) % kMaxRecorded]);
        // The slots keep their strings, so the next Add writes over slot 0 instead of growing the
        // vector.
        first_ = count_ = 0;
        return taken;
    }

  private:
    static constexpr std::size_t kMaxRecorded = 1000;
    std::vector<std::string> slots_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

struct State {
    Feedback::ToastSink toast;
    Feedback::SoundSink play;
    Feedback::SoundSink pause;
    Recent toasts;
    Recent sounds;
};

State& Get() {
    static State state;
    return state;
}

// No screen listens any more and nothing was asked for yet.
const engine::OnReset kFeedbackReset{engine::ResetStage::Game, "feedback", [] { Get() = State{}; }};
}  // namespace

void Feedback::Toast(const std::string& message, int grade) {
    Get().toasts.Add(message);
    if (Get().toast) Get().toast(message, grade);
}

void Feedback::Sound(const std::string& key) {
    Get().sounds.Add(key);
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
    return Get().toasts.Take();
}

std::vector<std::string> Feedback::TakeSounds() {
    return Get().sounds.Take();
}

}  // namespace game
