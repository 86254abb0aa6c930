list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TaskCatalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskManager.cpp
)
