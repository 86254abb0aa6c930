list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DishExpiry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EnumText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OtherMoney.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StaminaWarning.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainingDays.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UserDataManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UserDataStock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UserDataStats.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PlayerTopUI.cpp
)
