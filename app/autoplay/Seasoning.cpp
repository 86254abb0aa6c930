/*
 * Turns an order's wishes into the list of jar names to click, a name repeated once per shake. The
 * list follows the order of the jars, not of the wishes.
 */
#include "app/autoplay/Seasoning.h"

namespace autoplay {

namespace {
constexpr const char* kOnce = "×1";
constexpr const char* kTwice = "×2";

// A jar's label is its seasoning's name; the oil's, which is brushed on, reads "刷油".
bool Holds(const Jar& jar, const std::string& seasoning) {
    return jar.caption == seasoning || jar.caption == "刷" + seasoning;
}

int ShakesOf(const Jar& jar, const std::vector<Wish>& wishes) {
    for (const Wish& wish : wishes) {
        if (!Holds(jar, wish.seasoning)) continue;
        if (wish.level == kOnce) return 1;
        if (wish.level == kTwice) return 2;
        // The first wish that matches the jar decides: any other level, such as "不要", means no
        // shake, and later wishes for the same seasoning are not read.
        return 0;
    }
    return 0;
}
}  // namespace

std::vector<std::string> ShakesAsAsked(const std::vector<Jar>& jars,
                                       const std::vector<Wish>& wishes) {
    std::vector<std::string> shakes;
    // With jars A and B and a single wish of "×2" for B, A adds nothing and the result is B, B.
    for (const Jar& jar : jars)
        for (int i = ShakesOf(jar, wishes); i > 0; --i)
            shakes.push_back(jar.name);
    return shakes;
}

std::vector<std::string> ShakesByHabit(const std::vector<Jar>& jars) {
    std::vector<std::string> shakes;
    for (const Jar& jar : jars)
        shakes.push_back(jar.name);
    return shakes;
}

}  // namespace autoplay
