# The two click-through stories.
list(APPEND NG_SCENES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/StoryScenes.cpp
)
