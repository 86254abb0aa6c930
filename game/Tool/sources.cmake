# Screen tools: the day/night background tints.
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BackgroundColorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BackgroundEffect.cpp
)
