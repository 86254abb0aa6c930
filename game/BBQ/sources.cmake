# The stall screen's frame and its closing panels.
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BBQGameUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CloseStallConfirmPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NightSummaryPanel.cpp
)
