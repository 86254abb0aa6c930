#pragma once

#include <string>

#include "engine/core/Utf8.h"
#include "engine/data/PictureRef.h"
#include "engine/data/Record.h"
#include "game/Common/Player/Enums.h"

namespace game {

// One way to reach the game's makers, as assets/data/contacts.json lists it.
struct ContactData {
    // Links this short or shorter (in 16-bit text units) are placeholders, never opened.
    static constexpr std::size_t kMaxIgnoredUrlLength = 5;

    ContactType type = ContactType::QQ;  // carried along; no rule reads it
    engine::PictureRef contactIcon;
    std::string title;
    std::string url;    // opened after copying, when long enough
    std::string value;  // shown and copied

    bool HasLink() const { return engine::utf8::Utf16Length(url) > kMaxIgnoredUrlLength; }
    // Whether the entry leads to someone: neither its value nor its link names a host kept for
    // examples and tests (example.com, *.example, *.test, *.invalid, localhost), as a
    // placeholder left in the data would.
    bool HasRealAddress() const;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("type", &ContactData::type),
                               Field("contactIcon", &ContactData::contactIcon),
                               Field("title", &ContactData::title), Field("url", &ContactData::url),
                               Field("value", &ContactData::value));
    }
};

}  // namespace game
