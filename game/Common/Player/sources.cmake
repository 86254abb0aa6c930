list(APPEND NG_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EnumText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayerTopUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UserDataManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UserDataStock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UserDataStats.cpp
)
