list(APPEND NG_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SeasonCatalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonShaking.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonActionService.cpp
)
