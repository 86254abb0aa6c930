# The main menu.
list(APPEND NG_SCENES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MainMenuScene.cpp
)
