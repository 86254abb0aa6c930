list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SeasonCatalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonShaking.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonActionService.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WishMark.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SeasonActionUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonBottleUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonRootUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonActionArea.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonBottleCaption.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonBottleCue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridAutoCellSize.cpp
)
