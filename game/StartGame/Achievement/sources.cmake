list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AchievementItemUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AchievementPanel.cpp
)
