# Customers, their reviews and the serving of orders.
list(APPEND NG_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ConsumerManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConsumerRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CustomerTuning.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StallCustomerArea.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Remark/ReviewBarrageUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Remark/ReviewCatalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Remark/ReviewManager.cpp
    # Serving lives beside the order book it finishes orders in.
    ${CMAKE_CURRENT_LIST_DIR}/../Order/OrderReadyButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Order/OrderServing.cpp
)
