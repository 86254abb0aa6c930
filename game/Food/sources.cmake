list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FoodItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FoodCatalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/asset/FoodManager.cpp
)
