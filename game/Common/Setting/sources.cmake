# The settings panel, the volumes, the music scheduler and the screen-mode switches.
list(APPEND NG_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AudioManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingConfig.cpp
)
