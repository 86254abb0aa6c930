# The evening's speed, its summary and its place in the saved game.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/NightSummary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StallEvening.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StallSpeed.cpp
)
# The stock, seasoning and stall-info views of the evening at the stall.
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/OrderInTheWorks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StockItemUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StockPanelUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonTimeItemUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonTimePanelUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StallInfoUI.cpp
)
