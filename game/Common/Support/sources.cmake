# Support contacts and their list.
list(APPEND NG_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ContactDatabase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ContactItemUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SupportManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SupportPanel.cpp
)
