# The click-through story scenes.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/StoryCatalogue.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DialogueManager.cpp
)
