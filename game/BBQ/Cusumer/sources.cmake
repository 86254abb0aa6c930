# Customers, their views and their reviews.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ConsumerManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConsumerRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CustomerTuning.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DemandForecast.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Remark/ReviewCatalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Remark/ReviewManager.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/StallCustomerArea.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConsumerUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Remark/ReviewBarrageUI.cpp
)
