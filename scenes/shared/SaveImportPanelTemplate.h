#pragma once

#include "engine/core/GameObject.h"

namespace scenes {

// "importPanel": a field for a save code (several lines of it shown), 导入, in the browser
// 选择文件, and 取消; over it, hidden until asked, "importConfirmPanel" with the question and
// 替换 / 取消. Starts shown.
engine::GameObject* BuildSaveImportPanel(engine::GameObject* parent);

}  // namespace scenes
