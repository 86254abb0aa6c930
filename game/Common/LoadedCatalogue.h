#pragma once

#include "game/Common/RequireService.h"

namespace game {

// One catalogue as the start read it, reached by its type. The composition root reads and checks
// every file of assets/data/ and points each slot at its value, so a rule reads its own
// catalogue without knowing the other areas'. Before the root ever loaded: an empty value, and
// the missing catalogues are reported once as a programming error.
template <class Data>
class LoadedCatalogue {
  public:
    static const Data& Get() {
        if (value_) return *value_;
        ReportMissingService("Catalogues (LoadCatalogues was not run)");
        static const Data empty{};
        return empty;
    }
    // The root's, once every file was read and checked; the value outlives every reader.
    static void Point(const Data& value) { value_ = &value; }

  private:
    static inline const Data* value_ = nullptr;
};

}  // namespace game
