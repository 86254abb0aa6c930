# The evening at the stall: the WorkPlace scene and its templates.
list(APPEND NG_SCENES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/StallCloseTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StallCounterTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StallGrillTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StallHelpTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StallServeAnswerTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StallStockTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StallViewTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkPlaceScene.cpp
)
