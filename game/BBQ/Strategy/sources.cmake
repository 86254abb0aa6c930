# The rules pager.
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TutorialPager.cpp
)
