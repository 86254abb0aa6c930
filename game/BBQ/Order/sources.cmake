# The order book, serving, and the views of the open orders.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FinishOrder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrderManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrderRequestGenerator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrderServing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrderText.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/OrderReadyButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RequestItemUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrderDetailPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrderItemUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrderQueueUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServeAnswerUI.cpp
)
