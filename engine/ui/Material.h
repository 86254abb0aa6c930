#pragma once

#include <map>
#include <string>

#include "engine/ui/Geometry.h"

namespace engine {

// Named float parameters of a picture's look. The colour grade the renderer applies reads
// "_Brightness" (multiplier, 1 = unchanged), "_Saturation" (1 = unchanged, 0 = grey) and
// "_Temperature" (-1 cool blue .. 1 warm orange, 0 = unchanged); other names are kept for the
// game's own use.
class Material {
  public:
    explicit Material(std::string name = "UIGrade") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetFloat(const std::string& parameter, float value);
    // 0 for a parameter never set.
    float GetFloat(const std::string& parameter) const;
    bool HasProperty(const std::string& parameter) const;

    // The colour grade applied to one colour (straight alpha).
    Color Grade(Color color) const;
    // True when the grade changes nothing.
    bool IsNeutral() const;
    // The three grade values as text: equal keys grade equally (cache keys).
    std::string GradeKey() const;

  private:
    std::string name_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
