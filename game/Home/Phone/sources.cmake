list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HomeFurnishingRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhoneProductCatalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhoneProductDataManager.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FurnitureAndAppliancesController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhoneProduct.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhoneShop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhoneUI.cpp
)
