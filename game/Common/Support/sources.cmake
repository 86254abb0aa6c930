# Support contacts and their list.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ContactData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ContactDatabase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SupportManager.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ContactItemUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SupportPanel.cpp
)
