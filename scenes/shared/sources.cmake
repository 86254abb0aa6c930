# Panels and frames several screens show: settings, support, gift code, achievements, the top
# bar, the canvas.
list(APPEND NG_SCENES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AchievementPanelTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExpandingCanvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayerTopTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RedeemCodePanelTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingPanelTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsWidgets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SupportPanelTemplate.cpp
)
