#pragma once

#include <vector>

#include "game/Common/Player/Records.h"

namespace game {

// The seasonings' service as the record and the market reach it: they stand below the stall's
// area that owns it, and the composition root tells them where it is found.
class SeasonStock {
  public:
    static inline SeasonStock* (*find)() = nullptr;
    // The living service; null without one.
    static SeasonStock* Living() { return find ? find() : nullptr; }

    // A fresh record's seasoning stock: every seasoning of the game, in order, none left.
    virtual std::vector<SeasonTimeData> EmptyStock() const = 0;
    // Adds portions to the stock of every seasoning at once (seasoning packs).
    virtual void AddCurrentUseTime(int addCurUseTime) = 0;

  protected:
    ~SeasonStock() = default;
};

}  // namespace game
