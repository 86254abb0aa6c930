#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// The one way the rules tell the player something: a toast or a named sound. The rules stay
// free of screens; ToastManager and AudioCueManager plug themselves in when they start. Until
// then (and in unit tests) requests are only recorded.
class Feedback {
  public:
    using ToastSink = std::function<void(const std::string& message, int grade)>;
    using SoundSink = std::function<void(const std::string& key)>;

    // grade 0: an ordinary message; any other grade: red text.
    static void Toast(const std::string& message, int grade = 0);
    static void Sound(const std::string& key);
    static void PauseSound(const std::string& key);

    static void SetToastSink(ToastSink sink);
    static void SetSoundSinks(SoundSink play, SoundSink pause);

    // What was requested since the last call (tests).
    static std::vector<std::string> TakeToasts();
    static std::vector<std::string> TakeSounds();
};

}  // namespace game
