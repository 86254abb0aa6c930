# Customers, their reviews and the serving of orders.
list(APPEND NG_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Remark/ReviewCatalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Remark/ReviewManager.cpp
)
