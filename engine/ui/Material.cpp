/*
 * Keeps float parameters by name and turns three of them into a colour grade; one left unset falls
 * back to its unchanged value, so a new material is neutral.
 */
#include "engine/ui/Material.h"

#include <algorithm>

namespace engine {

namespace {

// GetFloat's 0 for an unset name would mean black for brightness and grey for saturation, hence
// the fallback.
float ParameterOr(const Material& m, const char* name, float fallback) {
    return m.HasProperty(name) ? m.GetFloat(name) : fallback;
}

}  // namespace

void Material::SetFloat(const std::string& parameter, float value) {
    floats_[parameter] = value;
}

float Material::GetFloat(const std::string& parameter) const {
    auto it = floats_.find(parameter);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Material::HasProperty(const std::string& parameter) const {
    return floats_.count(parameter) != 0;
}

bool Material::IsNeutral() const {
    return ParameterOr(*this, "_Brightness", 1) == 1 && ParameterOr(*this, "_Saturation", 1) == 1 &&
           ParameterOr(*this, "_Temperature", 0) == 0;
}

std::string Material::GradeKey() const {
    return std::to_string(ParameterOr(*this, "_Brightness", 1)) + "/" +
           std::to_string(ParameterOr(*this, "_Saturation", 1)) + "/" +
           std::to_string(ParameterOr(*this, "_Temperature", 0));
}

// Saturation scales the distance from the luma, then brightness multiplies, then warmth is added,
// so brightness doesn't scale the warmth. Mid grey (0.5, 0.5, 0.5) at temperature 1 becomes (0.62,
// 0.53, 0.38). Alpha passes through.
Color Material::Grade(Color c) const {
    const float brightness = ParameterOr(*this, "_Brightness", 1);
    const float saturation = ParameterOr(*this, "_Saturation", 1);
    const float temperature = std::clamp(ParameterOr(*this, "_Temperature", 0), -1.0f, 1.0f);
    const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    auto grade = [&](float channel, float warmth) {
        float v = luma + (channel - luma) * saturation;
        v = v * brightness + warmth * temperature;
        return std::clamp(v, 0.0f, 1.0f);
    };
    // Warm light lifts red and takes from blue; cool light the reverse.
    return {grade(c.r, 0.12f), grade(c.g, 0.03f), grade(c.b, -0.12f), c.a};
}

}  // namespace engine
