# The overheard talk of the opening story.
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DialoguePlayer.cpp
)
