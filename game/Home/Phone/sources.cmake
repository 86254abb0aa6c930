list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HomeFurnishingRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhoneProductCatalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhoneProductDataManager.cpp
)
