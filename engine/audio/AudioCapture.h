#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What tests and the automation read back from the sound output.
class AudioCapture {
  public:
    // Clip names of the sources started (Play, PlayScheduled) since the last call, in order;
    // a loop that was already playing and just goes on is not started again.
    static std::vector<std::string> TakePlayed();

    // Keeps a copy of the mixed output (interleaved stereo frames, at most a minute) from now
    // until StopRecording; TakeRecording hands over what was kept since the last take.
    static void StartRecording();
    static void StopRecording();
    static std::vector<std::int16_t> TakeRecording();
};

}  // namespace engine
