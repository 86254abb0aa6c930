#pragma once

#include <tuple>

namespace engine {

// A record declares its stored fields once, in order:
//   static constexpr auto Fields() { return std::make_tuple(Field("money", &UserData::money), ...);
//   }
// That list drives both JSON writing (keys in that order) and lenient reading.
template <class C, class M>
struct FieldDef {
    const char* key;
    M C::*member;
};

template <class C, class M>
constexpr FieldDef<C, M> Field(const char* key, M C::*member) {
    return {key, member};
}

template <class T>
concept Record = requires {
    T::Fields();
};

}  // namespace engine
