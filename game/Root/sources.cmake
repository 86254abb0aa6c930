# The composition root above every area: the services in their order, the catalogues and the
# automation commands. Its rules part makes the rule services and reads the catalogues; its views
# part adds the screen's and the sound's services and the commands.
list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Catalogues.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RuleServices.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Automation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Bootstrap.cpp
)
