# The home: the day's rules and the home screen.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HomeDayRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HomeGuide.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StaminaHelp.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HomeBGPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HomeGuideUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/History/HistoryChart.cpp
    ${CMAKE_CURRENT_LIST_DIR}/History/HistoryPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NewDayCard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StaminaHelpPanel.cpp
)
