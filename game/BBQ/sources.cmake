# The stall screen's frame.
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BBQGameUI.cpp
)
