# The passages between home, market and stall.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SceneTransitionConfig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneTransitionManager.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SceneTransitionPanel.cpp
)
