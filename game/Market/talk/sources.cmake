# The shopkeeper's talks and the talk screen.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TalkDialogueTypeManager.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TalkUI.cpp
)
