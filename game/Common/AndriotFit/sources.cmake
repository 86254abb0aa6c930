# Fitting pictures to screens of any shape.
list(APPEND NG_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FullScreenBackground.cpp
)
