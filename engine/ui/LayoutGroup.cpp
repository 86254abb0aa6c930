/*
 * Arranges the children of layout groups by writing their anchors, sizes and positions.
 * RebuildBelow applies the groups on an object before it descends, so a nested group reads its box
 * after the outer one has sized it. Both Apply methods gather the children that take part, compute
 * offsets from the box's top-left corner with y running down, and leave it to PlaceChild to
 * convert these to RectTransform values.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::RebuildBelow(GameObject* root) {
    if (!root->activeSelf() || root->pendingDestroy()) return;
    for (std::size_t i = 0; i < root->componentCount(); ++i)
        if (auto* group = dynamic_cast<LayoutGroup*>(root->component(i))) group->Apply();
    for (std::size_t i = 0; i < root->childCount(); ++i)
        RebuildBelow(root->child(i));
}

// The result refers to a member that is cleared and refilled, so it holds only until the next call
// on the same group. Skipped children take up no space and leave no gap.
const std::vector<RectTransform*>& LayoutGroup::LaidOutChildren() {
    std::vector<RectTransform*>& out = laidOut_;
    out.clear();
    GameObject* o = gameObject();
    for (std::size_t i = 0; i < o->childCount(); ++i) {
        GameObject* child = o->child(i);
        if (!child->activeSelf() || child->pendingDestroy()) continue;
        if (auto* element = child->GetComponent<LayoutElement>(); element && element->ignoreLayout)
            continue;
        if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform* child, float x, float y, float width,
                             float height) const {
    // With both anchors on the parent's top-left corner, sizeDelta is the child's full size and
    // does not depend on the parent's.
    child->anchorMin = child->anchorMax = {0, 1};
    child->sizeDelta = {width, height};
    // Moves from the child's top-left corner to its pivot and flips y, since the pivot is measured
    // from the bottom. With y 10, height 40 and pivot 0.5, the position is -30.
    child->anchoredPosition = {x + width * child->pivot.x, -(y + height * (1 - child->pivot.y))};
}

// One calculation serves both directions: "main" runs along the row or column, "cross" runs across
// it.
void HorizontalOrVerticalLayoutGroup::Apply() {
    const auto* rt = gameObject()->GetComponent<RectTransform>();
    const auto& children = LaidOutChildren();
    // The empty case has to leave here, as the code below divides by the number of children and
    // subtracts one from it.
    if (!rt || children.empty()) return;
    const Rect box = rt->rect();
    const float innerW = box.width - padding.left - padding.right;
    const float innerH = box.height - padding.top - padding.bottom;
    const float innerMain = vertical_ ? innerH : innerW;
    const float innerCross = vertical_ ? innerW : innerH;
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    // Three children in an inner width of 320 with spacing 10 leave 300, so each gets 100. When
    // the gaps alone exceed the space, the share is 0, not negative.
    const float share = std::max(0.0f, (innerMain - gaps) / static_cast<float>(children.size()));

    auto mainOf = [&](RectTransform* c) {
        return controlMain ? share : (vertical_ ? c->sizeDelta.y : c->sizeDelta.x);
    };
    auto crossOf = [&](RectTransform* c) {
        return controlCross ? innerCross : (vertical_ ? c->sizeDelta.x : c->sizeDelta.y);
    };
    float total = gaps;
    for (RectTransform* c : children)
        total += mainOf(c);

    const Vector2 align = AnchorFraction(childAlignment);
    // AnchorFraction counts y from the bottom while offsets here count from the top, so the
    // vertical fraction is reversed: an upper anchor becomes 0.
    const float mainAlign = vertical_ ? 1 - align.y : align.x;
    const float crossAlign = vertical_ ? align.x : 1 - align.y;
    // Free space before the first child. It turns negative when the children are too long: 140
    // centred in 100 starts at -20 and overhangs equally at both ends.
    float at = (innerMain - total) * mainAlign;
    for (RectTransform* c : children) {
        const float main = mainOf(c), cross = crossOf(c);
        const float across = (innerCross - cross) * crossAlign;
        if (vertical_)
            PlaceChild(c, padding.left + across, padding.top + at, cross, main);
        else
            PlaceChild(c, padding.left + at, padding.top + across, main, cross);
        at += main + spacing;
    }
}

void GridLayoutGroup::Apply() {
    const auto* rt = gameObject()->GetComponent<RectTransform>();
    const auto& children = LaidOutChildren();
    if (!rt || children.empty()) return;
    const Rect box = rt->rect();
    const int count = static_cast<int>(children.size());
    const float innerW = box.width - padding.left - padding.right;
    const float innerH = box.height - padding.top - padding.bottom;
    // Stays 1 for a flexible grid whose cell width plus spacing is not positive, which avoids
    // dividing by zero.
    int columns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        const int rows = std::max(1, constraintCount);
        // Rounds up so that the requested rows are enough: 7 children in 3 rows need 3 columns.
        columns = (count + rows - 1) / rows;
    } else if (cellSize.x + spacing.x > 0) {
        // The last column needs no spacing after it, so one spacing is added to the width: with
        // 320 inside, cells of 100 and spacing 10, 330 / 110 gives 3. The 0.001 keeps rounding
        // from losing a column that fits exactly.
        columns = std::max(1, static_cast<int>(std::floor((innerW + spacing.x + 0.001f) /
                                                          (cellSize.x + spacing.x))));
    }
    // Columns that would stay empty are not counted, so two children in a grid of five columns are
    // aligned as a block of two.
    columns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    const float usedW = columns * cellSize.x + (columns - 1) * spacing.x;
    const float usedH = rows * cellSize.y + (rows - 1) * spacing.y;
    const Vector2 align = AnchorFraction(childAlignment);
    const float startX = padding.left + (innerW - usedW) * align.x;
    const float startY = padding.top + (innerH - usedH) * (1 - align.y);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        // Filling from the bottom reverses the rows only: with 3 rows, the first child lands in
        // row 2, still in the left column.
        const int row = fillFromBottom ? rows - 1 - i / columns : i / columns;
        PlaceChild(children[i], startX + column * (cellSize.x + spacing.x),
                   startY + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace engine
