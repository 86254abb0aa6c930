#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class TaskPanel;
struct TaskData;

// One task row: its name, progress, reward and, once reached, the hand-in button.
class TaskItem : public engine::Behaviour {
  public:
    engine::Text* nameText = nullptr;
    engine::Text* progressText = nullptr;
    engine::Text* rewardText = nullptr;
    engine::Image* taskIcon = nullptr;
    engine::Image* rewardIcon = nullptr;
    engine::Button* submitButton = nullptr;

    void SetData(TaskData* data, TaskPanel* taskPanel);
    void SubmitTask();

  protected:
    void Awake() override;

  private:
    TaskData* data_ = nullptr;
    TaskPanel* panel_ = nullptr;
};

}  // namespace game
