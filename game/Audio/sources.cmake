list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AudioCueManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClipLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EffectRecipes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GrillLoopRecipes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MusicRecipes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MusicScheduler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundRegistry.cpp
)
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SoundEntry.cpp
)
