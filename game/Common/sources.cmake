list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Feedback.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RequireService.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Catalogue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatalogueEnumNames.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BackKey.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UILineTool.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewHelpers.cpp
)
