#pragma once

namespace game {

// The stall's flow of customers as the settings panel resumes it: the panel serves every scene
// and knows nothing of the stall's area; the composition root tells it where the flow is found.
class CustomerFlowPause {
  public:
    static inline CustomerFlowPause* (*find)() = nullptr;
    // The living flow; null without one.
    static CustomerFlowPause* Living() { return find ? find() : nullptr; }

    // While paused the flow stands still.
    virtual void SetPaused(bool paused) = 0;

  protected:
    ~CustomerFlowPause() = default;
};

}  // namespace game
