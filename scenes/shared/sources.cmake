# What several screens share: the settings, support, gift code and achievement panels, the top
# bar, the canvas, and the parts every view template is made of.
list(APPEND NG_SCENES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AchievementPanelTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExpandingCanvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayerTopTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RedeemCodePanelTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveImportPanelTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingPanelTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SupportPanelTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewParts.cpp
)
