# The cart and its checkout; the shopping list on screen.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CartItemData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CartManager2.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CheckoutReceipt.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CartItemUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CartPanelUI.cpp
)
