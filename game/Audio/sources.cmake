list(APPEND NG_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AudioCueManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClipLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EffectRecipes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GrillLoopRecipes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MusicRecipes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundRegistry.cpp
)
