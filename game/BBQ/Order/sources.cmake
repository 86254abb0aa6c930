list(APPEND NG_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/OrderManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrderRequestGenerator.cpp
)
