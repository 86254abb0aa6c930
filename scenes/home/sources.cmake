# The home: the room, its panels and the phone.
list(APPEND NG_SCENES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HistoryPanelTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HomePanelTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HomeRoomTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HomeScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhoneTemplates.cpp
)
