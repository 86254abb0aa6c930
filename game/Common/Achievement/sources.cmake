# The long-term goals measured once a game day.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AchievementManager.cpp
)
