/*
 * Builds separator lines as plain image objects. Both public functions pass through one helper and
 * differ only in the name given to the object, so the direction comes from the width and height
 * the caller passes.
 */
#include "game/Common/UILineTool.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIObject.h"

namespace game {

namespace {

engine::GameObject* CreateLine(const char* name, engine::GameObject* parent, float width,
                               float height, engine::Color color, float alpha) {
    engine::GameObject* line = engine::CreateUIObject(name, parent);
    auto* image = line->AddComponent<engine::Image>();
    image->color = color.WithAlpha(alpha);
    // A line takes no pointer hits, so it cannot catch a press meant for something behind it.
    image->raycastTarget = false;
    // Relies on the new UI object having a RectTransform, as the result is used unchecked.
    line->GetComponent<engine::RectTransform>()->sizeDelta = {width, height};
    return line;
}

}  // namespace

engine::GameObject* UILineTool::CreateHorizontalLine(engine::GameObject* parent, float width,
                                                     float height, engine::Color color,
                                                     float alpha) {
    return CreateLine("HorizontalLine", parent, width, height, color, alpha);
}

engine::GameObject* UILineTool::CreateVerticalLine(engine::GameObject* parent, float width,
                                                   float height, engine::Color color, float alpha) {
    return CreateLine("VerticalLine", parent, width, height, color, alpha);
}

}  // namespace game
