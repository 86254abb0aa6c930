# Gift codes and their panel.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/RedeemCodeManager.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ToastCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToastManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RedeemCodePanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UIManager.cpp
)
