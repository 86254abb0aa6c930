list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DayWaste.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettlementManager.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SettlementPanel2.cpp
)
