// The words the market counts in: goods in their own measure word, dishes in skewers.
#include <gtest/gtest.h>

#include "game/Market/Goods/GoodsUnits.h"

using namespace game;

namespace {

GoodsItem Goods(GoodsId id, const char* unit, int stockCount, bool food, int price = 30) {
    GoodsItem goods;
    goods.goodsId = id;
    goods.unitName = unit;
    goods.stockCount = stockCount;
    goods.isFoodItem = food;
    goods.currentPrice = price;
    return goods;
}

}  // namespace

TEST(GoodsUnits, ATagSaysWhatAClickBuysAndWhatItBecomesAtHome) {
    const GoodsItem wings = Goods(GoodsId::ChickenWings, "个", 10, true, 33);
    const GoodsItem coal = Goods(GoodsId::Coal, "块", 1, false);
    const GoodsItem pack = Goods(GoodsId::Season, "包", 1, false);
    EXPECT_EQ(units::PerUnitPrice(wings), "¥33/个");
    EXPECT_EQ(units::UnitsAndYield(wings, 5, 50), "5个 → 50串");
    EXPECT_EQ(units::UnitsAndYield(coal, 10, 50), "10块");  // coal stays coal
    EXPECT_EQ(units::UnitsAndYield(pack, 2, 50), "2包 → 各100次");
    EXPECT_EQ(units::GoodsUnits(wings, 12), "12个");
    EXPECT_EQ(units::Servings(120), "120串");
    // A good whose unit makes no serving still makes one, as the dish panel does.
    EXPECT_EQ(units::Yield(Goods(GoodsId::Lobster, "只", 0, true), 3, 50), "3串");
}
