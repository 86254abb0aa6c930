# The settings' export and import of the whole game.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SaveTransfer.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SaveImportPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveTransferUI.cpp
)
