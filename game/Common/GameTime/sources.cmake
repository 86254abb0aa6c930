list(APPEND NG_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Calendar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameTimeManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameTimeUI.cpp
)
