# Fitting pictures to screens of any shape.
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FullScreenBackground.cpp
)
