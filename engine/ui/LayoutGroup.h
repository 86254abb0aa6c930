#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"

namespace engine {

class RectTransform;

// Inner margins of a layout group, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object. Runs before every drawing and every raycast, top
// down, so nested groups see their final size. A child with a LayoutElement whose ignoreLayout
// is set keeps its own placement. Children are anchored at the top-left corner of the group.
class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void Apply() = 0;
    // Applies every group at or below `root`, parents first.
    static void RebuildBelow(GameObject* root);

  protected:
    // The children it places, in a list kept from one layout to the next (no allocation).
    const std::vector<RectTransform*>& LaidOutChildren();
    // Puts a child's box with its top-left corner at (x, y) from the group's top-left (y down).
    void PlaceChild(RectTransform* child, float x, float y, float width, float height) const;

  private:
    std::vector<RectTransform*> laidOut_;
};

// Children in a row (Horizontal) or a column (Vertical), `spacing` apart. With
// childControlWidth/Height the group sets that size (sharing the free length along the row or
// column, the full inner length across it); otherwise each child keeps its sizeDelta.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void Apply() override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of cellSize in rows from the upper left. Flexible fits as many columns as the width
// allows; FixedColumnCount / FixedRowCount use constraintCount.
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    // Rows from the lowest up instead, so the rows above draw over the ones below.
    bool fillFromBottom = false;

    void Apply() override;
};

// Per-child layout options.
class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
};

}  // namespace engine
