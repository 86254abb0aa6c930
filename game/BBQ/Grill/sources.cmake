list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GrillFoodRuntime.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GrillManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SideReadout.cpp
)
