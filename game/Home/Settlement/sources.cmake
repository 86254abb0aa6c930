list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SettlementManager.cpp
)
