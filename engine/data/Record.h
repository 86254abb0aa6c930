#pragma once

#include <tuple>

namespace engine {

// A record declares its stored fields once, in order:
//   static constexpr auto Fields() { return std::make_tuple(Field("money", &UserData::money), ...);
//   }
// That list drives both JSON writing (keys in that order) and lenient reading.
template <class C, class M, bool Optional = false>
struct FieldDef {
    static constexpr bool omittedWhenDefault = Optional;
    const char* key;
    M C::*member;
};

template <class C, class M>
constexpr FieldDef<C, M> Field(const char* key, M C::*member) {
    return {key, member};
}

// A field added to a stored format later: left out of the text while it holds its default
// value, so a record that never used it is written exactly as before the field existed.
template <class C, class M>
constexpr FieldDef<C, M, true> OptionalField(const char* key, M C::*member) {
    return {key, member};
}

template <class T>
concept Record = requires {
    T::Fields();
};

}  // namespace engine
