#pragma once

#include <string>
#include <vector>

namespace autoplay {

// A seasoning jar of the stall: the object to click and the name on its label.
struct Jar {
    std::string name;
    std::string caption;
};

// One wish of the order being made, as its detail panel lists it: the shakes wanted ("×1",
// "×2") or "不要", and the seasoning's name. Seasonings it does not list are not wanted.
struct Wish {
    std::string level;
    std::string seasoning;
};

// The jars to click, in order: once where "×1" is asked, twice where "×2" is, never elsewhere.
std::vector<std::string> ShakesAsAsked(const std::vector<Jar>& jars,
                                       const std::vector<Wish>& wishes);
// Every jar once, whatever was asked.
std::vector<std::string> ShakesByHabit(const std::vector<Jar>& jars);

}  // namespace autoplay
