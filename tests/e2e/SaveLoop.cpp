// save_loop DATA_DIR: continues the game stored in DATA_DIR and saves a growing record as fast
// as it can, until it is killed. Every stored record keeps money == taskIds.size() ==
// goodReviewDatas.size(), so a reader can tell a whole record from a torn one.
#include <iostream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/PreferenceStore.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Root/Bootstrap.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: save_loop DATA_DIR\n";
        return 2;
    }
    engine::Debug::SetConsoleEnabled(false);
    engine::PreferenceStore::Instance().Open(argv[1]);
    game::EnsureServices();
    engine::Engine::Step(1.0 / 60.0);
    game::UserDataManager& store = *game::UserDataManager::Instance;
    game::UserData& record = store.GetUserData();
    if (record.taskIds.empty()) record.goodReviewDatas.clear();
    const std::string review(200, 'x');
    for (;;) {
        record.taskIds.push_back("task-" + std::to_string(record.taskIds.size()));
        record.goodReviewDatas.push_back(review);
        record.money = static_cast<int>(record.taskIds.size());
        store.Save();
    }
}
