# Developers' scenes, registered only with nightgrill --dev: the widget gallery, the stall's
# views one by one, the settings panels on their own.
list(APPEND NG_SCENES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SettingsTestScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UITestScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewsTestScene.cpp
)
