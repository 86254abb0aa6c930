# The day's accounts that the market, the stall and the day advance keep.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SettlementManager.cpp
)
