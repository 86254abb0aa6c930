# A saved game carried to another device as a code: the code itself and its files.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TransferCode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TransferFiles.cpp
)
