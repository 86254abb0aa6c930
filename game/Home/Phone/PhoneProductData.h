/*
 * Defines the product record that the catalogue loader fills and the shop copies and displays.
 * Fields ties each JSON key to its member, so the record and the data file have to change
 * together.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/data/PictureRef.h"
#include "engine/data/Record.h"
#include "game/Common/Player/Enums.h"

namespace game {

// One product of the phone shop (assets/data/phone_products.json).
struct PhoneProductData {
    engine::PictureRef productImg;
    PhoneProductId productId = PhoneProductId::None;
    std::string productName;
    // Description and effect are shown as they are; CheckEntry insists on text for the name only.
    std::string productDesc;
    std::string productEffect;
    // Whole yuan, shown behind a "￥"; 0 is an accepted price.
    int productPrice = 0;

    static constexpr auto Fields() {
        using engine::Field;
        // The strings are the keys used in the file, so renaming a member is harmless but renaming
        // a key needs the JSON changed too.
        return std::make_tuple(Field("productImg", &PhoneProductData::productImg),
                               Field("productId", &PhoneProductData::productId),
                               Field("productName", &PhoneProductData::productName),
                               Field("productDesc", &PhoneProductData::productDesc),
                               Field("productEffect", &PhoneProductData::productEffect),
                               Field("productPrice", &PhoneProductData::productPrice));
    }
};

// Serves both to read the file and to name it in error messages.
inline constexpr const char* kPhoneProductCatalogueFile = "phone_products.json";

// Every entry whole, ids unique and real, prices 0..1000000; false with one message otherwise.
bool ReadPhoneProductCatalogue(std::vector<PhoneProductData>& out, std::string& error);

}  // namespace game
