/*
 * Maps enum values to display words and weekday numbers, with a fallback for integers that name no
 * member.
 */
#include "game/Common/Player/EnumText.h"

namespace game {

std::string RequestLevelExtension::ToText(RequestLevel level) {
    switch (level) {
        case RequestLevel::None:
            return "不要";
        case RequestLevel::Normal:
            return "正常";
        case RequestLevel::More:
            return "多";
    }
    return "";
}

std::string GetWeekDayCN(DayOfWeek day) {
    static const char* const kLabels[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
    const int index = static_cast<int>(day);
    return index >= 0 && index < 7 ? kLabels[index] : "未知";
}

int GetWeekDayInt(DayOfWeek day) {
    const int index = static_cast<int>(day);
    if (index < 0 || index > 6) return 0;
    // Only Sunday moves, from 0 to 7, which leaves 0 free to mark a value outside the week.
    return index == 0 ? 7 : index;
}

}  // namespace game
