list(APPEND NG_RULES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CodesAndProducts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CountersAndLogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DayHistory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DishExpiry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EnumText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MoneyAndStamina.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OtherMoney.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordStorage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegularCustomers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StaminaWarning.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StockLedger.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TasksAndAchievements.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainingDays.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UserDataManager.cpp
)
list(APPEND NG_VIEWS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PlayerTopUI.cpp
)
