#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/PreferenceStore.h"
#include "game/Root/Bootstrap.h"
#include "game/Root/Catalogues.h"

// A started game for a benchmark: its own data folder, the shipped catalogues and every
// service through its first frame. `ownServices` may create stand-ins first; the bootstrap
// leaves them in place.
class BenchWorld {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit BenchWorld(const std::string& tag, const std::function<void()>& ownServices = {})
        : folder_(std::filesystem::temp_directory_path() /
                  ("ng-bench-" + tag + "-" + std::to_string(::getpid()))) {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Reset();
        std::filesystem::create_directories(folder_);
        engine::PreferenceStore::Instance().Open(folder_.string());
        std::string error;
        if (!game::LoadCatalogues(error)) engine::Debug::LogError(error);
        if (ownServices) ownServices();
        game::EnsureServices();
        engine::Engine::Step(kFrame);
    }
    ~BenchWorld() {
        engine::Engine::Reset();
        std::filesystem::remove_all(folder_);
    }
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

  private:
    std::filesystem::path folder_;
};
