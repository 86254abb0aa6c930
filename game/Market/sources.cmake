list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Goods/GoodsCatalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Goods/asset/GoodsItemManager.cpp
)
