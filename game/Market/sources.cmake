list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Goods/GoodsCatalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Goods/GoodsUnits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Goods/asset/GoodsItemManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MarketCatalogue.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Goods/GoodsUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MarketUI.cpp
)
