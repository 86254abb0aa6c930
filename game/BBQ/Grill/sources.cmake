list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GrillFoodRuntime.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GrillManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SideReadout.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GrillAreaUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GrillFireView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GrillFoodView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlateUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SideGauge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkewerCues.cpp
)
