#pragma once

#include <cstdint>

// The game's small enumerations. Their integers are stored in the saved game and in the
// catalogue data, so members are never renumbered or reordered. A stored integer that names no
// member is kept as it is; comparing it with any member is simply false.
namespace game {

// A purchasable good of the market. Every member but Coal and Season is a food good.
enum class GoodsId : std::int32_t {
    None = 0,
    GarlicChives = 1,
    ChickenWings = 2,
    PorkBelly = 3,
    Coal = 4,
    Season = 5,
    Lobster = 6,
    WagyuBeef = 7,
    KingCrab = 8,
};

// A grillable food and the dish made from it. The numbers differ from GoodsId for the dearer
// foods: only catalogue data links a good to its food.
enum class FoodType : std::int32_t {
    None = 0,
    GarlicChives = 1,
    ChickenWings = 2,
    PorkBelly = 3,
    Lobster = 4,
    WagyuBeef = 5,
    KingCrab = 6,
};

enum class SeasonType : std::int32_t {
    Cumin = 0,
    Onion = 1,
    PepperAndSalt = 2,
    Sesame = 3,
    MincedGarlic = 4,
    Oil = 5,
    RedChiliPowder = 6,
    SoySauce = 7,
};

// How much of a seasoning an order asks for; None means "must not be on the food".
enum class RequestLevel : std::int32_t {
    None = 0,
    Normal = 1,
    More = 2,
};

enum class CustomerType : std::int32_t {
    Random = 0,
    Regular = 1,
};

// Price tier of a customer and of a food.
enum class ConsumerLevel : std::int32_t {
    Common = 0,
    Height = 1,
    VeryHeight = 2,
    QuiteExpensive = 3,
};

// Doneness of one side of a skewer.
enum class FoodState : std::int32_t {
    Raw = 0,
    Cooking = 1,
    Cooked = 2,
    Burned = 3,
};

enum class FireLevel : std::int32_t {
    None = 0,
    Low = 1,
    Medium = 2,
    High = 3,
};

// The fault a bad review speaks of.
enum class ReviewIssueType : std::int32_t {
    Timeout = 0,
    BothBurned = 1,
    OneSideBurned = 2,
    OneSideRaw = 3,
    BothRaw = 4,
    WrongSeasoning = 5,
    // Too few of the wished seasonings (shown, not counted against the stall).
    MissingSeasoning = 6,
};

// A player operation counted in the saved operation log.
enum class OperationType : std::int32_t {
    None = 0,
    GotoMarket = 1,
    GotoWork = 2,
    GotoRest = 3,
    HandleGoodToFood = 4,
    PaySeason = 5,
    OpenSetting = 6,
    AddCoal = 7,
    OpenGameDesc = 8,
    OpenOrderItem = 9,
    UseSeason = 10,
    ClickPlate = 11,
    OrderReady = 12,
    PerfectOrder = 13,
    StartGame = 14,
};

// Where a task's progress comes from.
enum class TaskType : std::int32_t {
    None = 0,
    SellGoods = 1,
    UnlockGoods = 2,
    ServeCustomer = 3,
    OperationTask = 4,
};

enum class AchievementType : std::int32_t {
    Common = 0,
    Difficult = 1,
};

// What an achievement's progress measures.
enum class AchievementValueType : std::int32_t {
    None = 0,
    Money = 1,
    Stamina = 2,
    ServiceNum = 3,
    ReviewGoodRate = 4,
    Perfect = 5,
    ReviewNum = 6,
    GameTime = 7,
    GoodsNum = 8,
};

// A product of the home phone shop.
enum class PhoneProductId : std::int32_t {
    None = 0,
    RefrigeratorGrade3 = 1,
    RefrigeratorGrade1 = 2,
    RunningCar = 3,
    BedNew = 4,
    Sticker = 5,
    Ebike = 6,
    AirConditioner = 7,
    AutoAddSeason = 8,
    IamHeigher = 9,
};

// Which passage animation plays between two scenes.
enum class SceneType : std::int32_t {
    HomeToMarket = 0,
    HomeToWorkPlace = 1,
    MarketToHome = 2,
    WorkPlaceToHome = 3,
};

// What a gift code grants.
enum class RewardType : std::int32_t {
    Gold = 0,
    Energy = 1,
    MaxEnergy = 2,
};

enum class ContactType : std::int32_t {
    QQ = 0,
    Email = 1,
    Website = 2,
    Wechat = 3,
    Discord = 4,
    TikTok = 5,
    QQGroup = 6,
    BiliBili = 7,
};

// The first day's guided tour, in order.
enum class TutorialStep : std::int32_t {
    None = 0,
    AddCoal = 1,
    UpGrill = 2,
    BrushOil = 3,
    SeasonCumin = 4,
    SeasonChili = 5,
    SeasonSesame = 6,
    FlipMeat = 7,
    WaitCook = 8,
    Serve = 9,
    Finish = 10,
};

// Calendar weekday, Sunday first as the calendar counts it.
enum class DayOfWeek : std::int32_t {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

}  // namespace game
