# The first evening's guided grilling.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BeginnerTutorial.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TutorialProgress.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TutorialHintUI.cpp
)
