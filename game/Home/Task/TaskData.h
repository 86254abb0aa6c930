#pragma once

#include <string>
#include <vector>

#include "engine/data/PictureRef.h"
#include "engine/data/Record.h"
#include "game/Common/Player/Enums.h"

namespace game {

// One task (assets/data/tasks.json). Progress and the finished flag are rebuilt while the game
// runs; only the ids of finished tasks are saved.
struct TaskData {
    std::string taskId;
    std::string taskName;
    TaskType taskType = TaskType::None;
    int targetCount = 0;
    int currentCount = 0;
    int rewardMoney = 0;
    bool isUnlocked = true;
    bool isFinished = false;
    engine::PictureRef taskIcon;
    engine::PictureRef rewardIcon;
    GoodsId goodsId = GoodsId::None;
    OperationType operationType = OperationType::None;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(
            Field("taskId", &TaskData::taskId), Field("taskName", &TaskData::taskName),
            Field("taskType", &TaskData::taskType), Field("targetCount", &TaskData::targetCount),
            Field("currentCount", &TaskData::currentCount),
            Field("rewardMoney", &TaskData::rewardMoney),
            Field("isUnlocked", &TaskData::isUnlocked), Field("isFinished", &TaskData::isFinished),
            Field("taskIcon", &TaskData::taskIcon), Field("rewardIcon", &TaskData::rewardIcon),
            Field("goodsId", &TaskData::goodsId), Field("operationType", &TaskData::operationType));
    }
};

inline constexpr const char* kTaskCatalogueFile = "tasks.json";

// Every entry whole, ids unique, types real, targets at least 1, rewards 0..1000000, goods and
// operations named where the type needs them; false with one message otherwise.
bool ReadTaskCatalogue(std::vector<TaskData>& out, std::string& error);

}  // namespace game
