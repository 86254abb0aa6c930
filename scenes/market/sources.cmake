# The market: the rack of price tags, the shopping list and the shopkeeper's talk.
list(APPEND NG_SCENES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MarketScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MarketTemplates.cpp
)
