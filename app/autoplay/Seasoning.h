#pragma once

#include <string>
#include <vector>

namespace autoplay {

// A seasoning jar of the stall: the object to click and the name on its label.
struct Jar {
    std::string name;
    std::string caption;
};

// One wish of the order being made, as its detail panel lists it: "不要" or "多" and the
// seasoning's name. Seasonings it does not list are wanted the ordinary amount.
struct Wish {
    std::string level;
    std::string seasoning;
};

// The jars to click, in order: every seasoning once, twice where "多" is asked, none where
// "不要" is.
std::vector<std::string> ShakesAsAsked(const std::vector<Jar>& jars,
                                       const std::vector<Wish>& wishes);
// Every jar once, whatever was asked.
std::vector<std::string> ShakesByHabit(const std::vector<Jar>& jars);

}  // namespace autoplay
