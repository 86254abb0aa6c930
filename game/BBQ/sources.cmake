# The stall screen's frame and the grill views.
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BBQGameUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonActionArea.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonBottleCaption.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeasonBottleCue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Grill/GrillAreaUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Grill/GrillFireView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Grill/GrillFoodView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Grill/PlateUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Grill/SideGauge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Grill/SkewerCues.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Season/GridAutoCellSize.cpp
)
