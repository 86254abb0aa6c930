# The passage between home, market and stall.
list(APPEND NG_SCENES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TransitionScene.cpp
)
