# The views of the evening at the stall. The order and customer views live beside the rules
# they show, in folders whose own lists belong to those rules.
list(APPEND NG_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ViewHelpers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StockItemUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StockPanelUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonTimeItemUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonTimePanelUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StallInfoUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Order/OrderText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Order/RequestItemUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Order/OrderDetailPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Order/OrderItemUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Order/OrderQueueUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Cusumer/ConsumerUI.cpp
)
