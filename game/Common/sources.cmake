list(APPEND NG_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Bootstrap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Automation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Feedback.cpp
)
