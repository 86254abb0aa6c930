# The settings panel, the volumes and the screen-mode switches.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SettingConfig.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AudioManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GamePage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModeToggleItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SenceSettingController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingPanelUI.cpp
)
