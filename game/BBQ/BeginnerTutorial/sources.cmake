# The first evening's guided grilling.
list(APPEND NG_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BeginnerTutorial.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TutorialProgress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TutorialHintUI.cpp
)
