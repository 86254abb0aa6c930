#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace game {

// The overheard talk of the opening story, one line per press of the pointer into one label;
// the last line stays.
class DialoguePlayer : public engine::Behaviour {
  public:
    engine::Text* dialogueText = nullptr;
    std::vector<std::string> dialogues = {"女：我听说一个奶茶店补税补了几十万。",
                                          "男：他们挣这么多吗？", "男：我也去试一试做餐饮行业。"};
    int index = 0;

    void PlayNext();

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
