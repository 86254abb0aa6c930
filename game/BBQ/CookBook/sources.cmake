# The cook book: the foods on offer and their target score windows.
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CookbookPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FoodItemDataUI.cpp
)
