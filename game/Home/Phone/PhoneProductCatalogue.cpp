/*
 * Loads the phone shop's products and checks them before handing them over. ReadCatalogue fills a
 * local list, CheckEntry judges each product by itself, and the loop adds the check that needs the
 * whole list, repeated ids. The first problem ends the load.
 */
#include <set>
#include <vector>

#include "game/Common/Catalogue.h"
#include "game/Home/Phone/PhoneProductData.h"

namespace game {

namespace {

constexpr int kHighestPrice = 1000000;

std::string CheckEntry(const PhoneProductData& product) {
    // These two enum members bound the accepted ids; a product added outside them is refused until
    // the bounds move.
    if (!IsMemberBetween(product.productId, PhoneProductId::RefrigeratorGrade3,
                         PhoneProductId::IamHeigher))
        return "productId " + std::to_string(static_cast<int>(product.productId)) +
               " names no product";
    if (product.productName.empty()) return "productName is empty";
    if (product.productPrice < 0 || product.productPrice > kHighestPrice)
        return "productPrice must be 0.." + std::to_string(kHighestPrice);
    // Empty means no problem, which the caller tests with empty().
    return "";
}

}  // namespace

bool ReadPhoneProductCatalogue(std::vector<PhoneProductData>& out, std::string& error) {
    std::vector<PhoneProductData> products;
    if (!ReadCatalogue(kPhoneProductCatalogueFile, products, error, {"productName", {}}))
        return false;
    std::set<PhoneProductId> seen;
    for (std::size_t i = 0; i < products.size(); ++i) {
        std::string problem = CheckEntry(products[i]);
        // insert yields false in second when an earlier entry already holds the id.
        if (problem.empty() && !seen.insert(products[i].productId).second)
            problem =
                "repeats productId " + std::to_string(static_cast<int>(products[i].productId));
        if (!problem.empty()) {
            error = CatalogueEntryError(kPhoneProductCatalogueFile, i, products[i].productName,
                                        problem);
            return false;
        }
    }
    // out is written only here, so a failed load leaves the caller's list as it was.
    out = std::move(products);
    return true;
}

}  // namespace game
