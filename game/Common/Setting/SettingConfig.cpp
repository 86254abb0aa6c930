/*
 * Fills a settings record from a JSON file in layers: ReadInto reports a problem as text,
 * ReadChecked puts the path in front of it, and Read turns a failure into a log line and default
 * values.
 */
#include "game/Common/Setting/SettingConfig.h"

#include "engine/core/Debug.h"
#include "engine/data/AtomicFile.h"
#include "game/Common/Catalogue.h"

namespace game {

namespace {

// The problem with the file, or "" when `config` took all of it.
std::string ReadInto(const std::string& path, SettingConfig& config) {
    const std::optional<std::string> text = engine::ReadWholeFile(path);
    if (!text) return "cannot be read";
    const std::optional<engine::OrderedJson> value = engine::ParseJsonLimited(*text);
    if (!value) return "not valid JSON";
    if (!value->is_object()) return "expected an object of settings";
    CatalogueOptions options;
    // Puts the key of each entry in Fields() on the optional list, so a field added there is
    // optional without a change here.
    std::apply([&](const auto&... field) { (options.optionalKeys.push_back(field.key), ...); },
               SettingConfig::Fields());
    return catalogue_detail::ReadEntry(*value, config, options);
}

}  // namespace

bool SettingConfig::ReadChecked(const std::string& file, SettingConfig& out, std::string& error) {
    const std::string path = CataloguePath(file);
    // Reading goes into a fresh record, so a file that fails halfway leaves `out` as the caller
    // passed it.
    SettingConfig config;
    if (const std::string problem = ReadInto(path, config); !problem.empty()) {
        error = path + ": " + problem;
        return false;
    }
    out = std::move(config);
    return true;
}

SettingConfig SettingConfig::Read(const std::string& file) {
    SettingConfig config;
    if (std::string error; !ReadChecked(file, config, error))
        engine::Debug::LogError("设置读取失败, 使用默认设置: {}", error);
    return config;
}

}  // namespace game
