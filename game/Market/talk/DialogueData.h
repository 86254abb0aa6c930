#pragma once

#include <string>

#include "engine/data/Record.h"

namespace game {

// One line of a shopkeeper talk: said by the shopkeeper (isLeft) or by the player.
struct DialogueData {
    bool isLeft = true;
    std::string content;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("isLeft", &DialogueData::isLeft),
                               Field("content", &DialogueData::content));
    }
};

}  // namespace game
