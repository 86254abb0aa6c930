list(APPEND NG_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SettlementManager.cpp
)
