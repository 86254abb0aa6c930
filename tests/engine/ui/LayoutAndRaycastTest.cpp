#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A miss gives an empty string, so hits and misses can be compared in the same way.
std::string HitName(Vector2 point) {
    Graphic* hit = EventSystem::Raycast(point);
    return hit ? hit->gameObject()->name() : "";
}

constexpr Vector2 kCentre{960, 540};

TEST_F(UiTest, RaycastTakesTheTopmostLayerThenTheLastDrawnSibling) {
    GameObject* low = CreateCanvas("Low", nullptr, 5);
    GameObject* high = CreateCanvas("High", nullptr, 10);
    Box("first", low, {0, 0}, {200, 200});
    Box("second", low, {0, 0}, {200, 200});
    EXPECT_EQ(HitName(kCentre), "second");

    // Much smaller than the boxes below it, but it contains the centre, and layer order is decided
    // before sibling order.
    GameObject* cover = Box("cover", high, {0, 0}, {50, 50});
    EXPECT_EQ(HitName(kCentre), "cover");
    // The higher layer wins even when built first or sorted below afterwards.
    high->GetComponent<Canvas>()->sortingOrder = 0;
    // High now sorts at 0, below Low at 5, so its cover no longer wins.
    EXPECT_EQ(HitName(kCentre), "second");

    low->FindChild("first")->SetAsLastSibling();
    EXPECT_EQ(HitName(kCentre), "first");
    // The boxes end at x 1060, and this point is at 1110.
    EXPECT_EQ(HitName({960 + 150, 540}), "");  // outside every box
    cover->SetActive(false);
    high->GetComponent<Canvas>()->sortingOrder = 10;
    // High is on top again, but its only box is inactive, so the ray falls through to Low.
    EXPECT_EQ(HitName(kCentre), "first");
}

TEST_F(UiTest, GroupsAndTargetsThatLetThePointerThrough) {
    GameObject* canvas = CreateCanvas("Canvas", nullptr);
    Box("under", canvas, {0, 0}, {300, 300});
    GameObject* overlay = Box("overlay", canvas, {0, 0}, {300, 300});
    EXPECT_EQ(HitName(kCentre), "overlay");

    auto* group = overlay->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(HitName(kCentre), "under");
    group->blocksRaycasts = true;
    group->alpha = 0;  // invisible but still blocking
    EXPECT_EQ(HitName(kCentre), "overlay");

    overlay->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(HitName(kCentre), "under");
    // Switched back on so that the disabled image alone explains the next miss.
    overlay->GetComponent<Image>()->raycastTarget = true;
    overlay->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(HitName(kCentre), "under");

    // A layer without a raycaster is drawn but ignores the pointer.
    GameObject* quiet = CreateUIObject("NoRaycaster", nullptr);
    quiet->AddComponent<Canvas>()->sortingOrder = 100;
    Box("top", quiet, {0, 0}, {300, 300});
    EXPECT_EQ(HitName(kCentre), "under");
}

TEST_F(UiTest, ClicksReachTheButtonAboveTheHitAndRespectInteractable) {
    GameObject* canvas = CreateCanvas("Canvas", nullptr);
    GameObject* panel = CreateUIObject("panel", canvas);
    panel->GetComponent<RectTransform>()->StretchToParent();
    GameObject* buttonObject = Box("button", panel, {0, 0}, {200, 100});
    auto* button = buttonObject->AddComponent<Button>();
    Box("label", buttonObject, {0, 0}, {100, 50});  // a child graphic: the click still counts
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    ClickAt(kCentre);
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    ClickAt(kCentre);
    // The button is enabled again before its ancestor's group is switched off, so the third click
    // tests only the group.
    button->interactable = true;
    panel->AddComponent<CanvasGroup>()->interactable = false;
    ClickAt(kCentre);
    EXPECT_EQ(clicks, 1);
    // Restored so that the release case below cannot pass merely because the panel is disabled.
    panel->GetComponent<CanvasGroup>()->interactable = true;

    // Pressed on the button, released elsewhere: no click.
    Input::PushPointerDown(kCentre);
    Input::PushPointerUp({10, 10});
    Frames(1);
    EXPECT_EQ(clicks, 1);
    button->onClick.RemoveAllListeners();
    ClickAt(kCentre);
    EXPECT_EQ(clicks, 1);
}

// A press near a small control reaches it through invisible padding: each control reaches
// kLeastReach (122) units across about its middle, the nearest box wins between two, and nothing
// reaches through a panel's backdrop from below it.
TEST_F(UiTest, APressNearASmallControlGoesToTheNearestWithinReach) {
    GameObject* canvas = CreateCanvas("Canvas", nullptr);
    Box("wall", canvas, {0, 0}, {1920, 1080});  // takes the pointer, handles nothing
    auto button = [&](const std::string& name, Vector2 at) {
        GameObject* o = Box(name, canvas, at, {60, 60});
        o->AddComponent<Button>();
        return o;
    };
    button("left", {-50, 0});
    button("right", {50, 0});
    GameObject* far = button("far", {0, 300});
    auto target = [](Vector2 p) {
        GameObject* o = EventSystem::PressTarget(p);
        return o ? o->name() : "";
    };
    // Columns: where the press lands (from the screen's centre), who takes it.
    const std::pair<Vector2, std::string> presses[] = {
        {{-50, 0}, "left"},       // on the picture
        {{-50 + 33, 0}, "left"},  // 3 px outside it
        {{-50, 60}, "left"},      // 30 px above it, still within its 122
        {{-50, 64}, ""},          // past its reach: the wall, which handles nothing
        {{-5, 0}, "left"},        // between the two, nearer the left box
        {{5, 0}, "right"},       {{0, 300 + 40}, "far"}, {{0, 150}, ""},  // out of everyone's reach
    };
    for (const auto& [offset, name] : presses)
        EXPECT_EQ(target(kCentre + offset), name) << offset.x << "," << offset.y;

    int clicks = 0;
    far->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    ClickAt(kCentre + Vector2{50, 300});
    EXPECT_EQ(clicks, 1);
    far->GetComponent<Button>()->interactable = false;
    EXPECT_EQ(target(kCentre + Vector2{0, 300 + 40}), "");

    // A dim backdrop drawn over the row catches the presses near the buttons below it; its
    // card's own button reaches out over it.
    Box("backdrop", canvas, {0, 0}, {1920, 1080});
    button("close", {300, 0});
    EXPECT_EQ(target(kCentre + Vector2{-50 + 33, 0}), "");
    EXPECT_EQ(target(kCentre + Vector2{300, 45}), "close");
}

TEST_F(UiTest, AnchorsAndScalerOnAWiderScreen) {
    Screen::SetSize(2400, 1080);
    GameObject* canvas = CreateCanvas("Canvas", nullptr);
    auto* scaler = canvas->GetComponent<CanvasScaler>();

    // Columns: match, expected pixels per canvas unit.
    const struct {
        float match;
        float scale;
    } cases[] = {{0.0f, 1.25f}, {1.0f, 1.0f}, {0.5f, std::sqrt(1.25f)}};
    // Width gives 2400 / 1920 = 1.25 and height 1080 / 1080 = 1. Halfway is their geometric mean,
    // about 1.118, not the average 1.125.
    for (const auto& c : cases) {
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4) << c.match;
    }

    scaler->matchWidthOrHeight = 1.0f;  // one unit a pixel: the canvas is 2400 units wide
    RectTransform* full = CreateUIRect("full", canvas);
    full->StretchToParent();
    EXPECT_EQ(full->screenRect(), (Rect{0, 0, 2400, 1080}));

    RectTransform* corner = CreateUIRect("corner", canvas);
    corner->Place({1, 1}, {-10, -20}, {100, 50});
    // Anchored to the top right corner, the box has its own corner offset from there: 2400 - 10 =
    // 2390 and 1080 - 20 = 1060.
    const Rect r = corner->screenRect();
    EXPECT_NEAR(r.x + r.width, 2390, 1e-3);
    EXPECT_NEAR(r.y + r.height, 1060, 1e-3);
    EXPECT_NEAR(r.width, 100, 1e-3);

    // A child stretched inside a centred 400x200 box with 10-unit margins.
    RectTransform* box = CreateUIRect("box", canvas);
    box->Place({0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform* inner = CreateUIRect("inner", box->gameObject());
    inner->StretchToParent();
    // Offsets run from the parent's corners, so the upper one is negative to move inwards. The
    // parent spans 1000 to 1400 by 440 to 640, and the inner box starts at (1010, 450).
    inner->SetOffsetMin({10, 10});
    inner->SetOffsetMax({-10, -10});
    EXPECT_EQ(inner->screenRect(), (Rect{1200 - 190, 540 - 90, 380, 180}));

    // This mode ignores the screen size and uses the factor as it is: 400 * 2 = 800.
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2.0f;
    EXPECT_NEAR(box->screenRect().width, 800, 1e-3);
}

TEST_F(UiTest, RotatedAndScaledBoxesAreHitWhereTheyAreDrawn) {
    GameObject* canvas = CreateCanvas("Canvas", nullptr);
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 0;
    GameObject* bar = Box("bar", canvas, {0, 0}, {400, 20});
    EXPECT_EQ(HitName({960 + 150, 540}), "bar");
    // The bar covered x 760 to 1160; turned by 90 degrees it covers y 340 to 740 and is only 20
    // pixels wide.
    bar->GetComponent<RectTransform>()->localRotation = 90;
    EXPECT_EQ(HitName({960 + 150, 540}), "");
    EXPECT_EQ(HitName({960, 540 + 150}), "bar");
    // Scale acts along the bar's own axis before rotation, so its length halves to y 440 to 640,
    // and 690 misses.
    bar->GetComponent<RectTransform>()->localScale = {0.5f, 1};
    EXPECT_EQ(HitName({960, 540 + 150}), "");
}

TEST_F(UiTest, LayoutGroupsPlaceActiveChildrenFromTheTopLeft) {
    GameObject* canvas = CreateCanvas("Canvas", nullptr);
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 0;
    GameObject* gridObject = Box("grid", canvas, {0, 0}, {330, 400});
    auto* grid = gridObject->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->padding = {5, 5, 5, 5};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Box("cell", gridObject, {0, 0}, {1, 1})->GetComponent<RectTransform>());
    // An inactive cell takes no slot: cells 0, 2 and 3 fill the first row and cell 4 opens the
    // second.
    cells[1]->gameObject()->SetActive(false);
    LayoutGroup::RebuildBelow(canvas);
    // Grid box spans x 795..1125, y 340..740 (top). Three columns fit in 320 units.
    EXPECT_EQ(cells[0]->screenRect(), (Rect{800, 735 - 50, 100, 50}));
    // The second column starts one cell and one gap further on: 800 + 100 + 10 = 910.
    EXPECT_EQ(cells[2]->screenRect(), (Rect{910, 685, 100, 50}));
    EXPECT_EQ(cells[4]->screenRect(), (Rect{800, 685 - 55, 100, 50}));
    // Filled from the bottom up, the first row is the lowest.
    grid->fillFromBottom = true;
    LayoutGroup::RebuildBelow(canvas);
    // The two rows trade places within the same band, still starting from the top padding.
    EXPECT_EQ(cells[0]->screenRect(), (Rect{800, 685 - 55, 100, 50}));
    EXPECT_EQ(cells[4]->screenRect(), (Rect{800, 735 - 50, 100, 50}));

    GameObject* listObject = Box("list", canvas, {0, 0}, {200, 300});
    auto* list = listObject->AddComponent<VerticalLayoutGroup>();
    list->spacing = 10;
    // Children are stretched to the list's 200 units, replacing their own width of 50, but keep
    // their heights.
    list->childControlWidth = true;
    list->childAlignment = TextAnchor::UpperCenter;
    RectTransform* a = Box("a", listObject, {0, 0}, {50, 40})->GetComponent<RectTransform>();
    RectTransform* b = Box("b", listObject, {0, 0}, {50, 60})->GetComponent<RectTransform>();
    LayoutGroup::RebuildBelow(canvas);
    EXPECT_EQ(a->screenRect(), (Rect{860, 690 - 40, 200, 40}));
    // The list's top edge is at 690; a takes 40 and the gap 10, so the top of b is at 640.
    EXPECT_EQ(b->screenRect(), (Rect{860, 640 - 60, 200, 60}));
}

// A phone's safe area (insets in pixels: 48 left and right, 54 at the bottom, on a screen at twice
// the reference size): the reference layout is scaled to fit the safe area (1.95 pixels a unit),
// what covers the screen still fills it, everything else placed on a box that covers the screen
// stays inside the insets, and a box that does not cover it keeps its own corners.
TEST_F(UiTest, ControlsOnWhatCoversTheScreenStayInsideItsSafeArea) {
    Screen::SetSize(3840, 2160);
    Screen::SetSafeInsets({.left = 48, .right = 48, .bottom = 54});
    GameObject* canvas = CreateCanvas("Canvas", nullptr);
    auto place = [](GameObject* parent, const char* name, Vector2 anchor, Vector2 size) {
        RectTransform* box = CreateUIObject(name, parent)->GetComponent<RectTransform>();
        box->Place(anchor, {0, 0}, size);
        return box;
    };
    auto pixels = [](const RectTransform* box) {
        const Rect r = box->screenRect();
        return Rect{std::round(r.x), std::round(r.y), std::round(r.width), std::round(r.height)};
    };
    RectTransform* background = CreateUIObject("background", canvas)->GetComponent<RectTransform>();
    background->StretchToParent();
    RectTransform* topRight = place(background->gameObject(), "topRight", {1, 1}, {40, 40});
    RectTransform* bottomLeft = place(canvas, "bottomLeft", {0, 0}, {40, 40});
    RectTransform* bar = CreateUIObject("bar", canvas)->GetComponent<RectTransform>();
    bar->anchorMin = {0, 1};
    bar->anchorMax = {1, 1};
    bar->pivot = {0.5f, 1};
    bar->sizeDelta = {0, 40};
    RectTransform* dialog = place(background->gameObject(), "dialog", {0.5f, 0.5f}, {400, 400});
    RectTransform* inDialog = place(dialog->gameObject(), "inDialog", {0, 0}, {20, 20});
    // As large as the reference layout: a backdrop, centred on the screen and grown to cover it.
    RectTransform* backdrop =
        place(background->gameObject(), "backdrop", {0.5f, 0.5f}, {2400, 1080});

    EXPECT_EQ(pixels(background), (Rect{0, 0, 3840, 2160}));
    EXPECT_EQ(pixels(topRight), (Rect{3792 - 78, 2160 - 78, 78, 78}));
    EXPECT_EQ(pixels(bottomLeft), (Rect{48, 54, 78, 78}));
    EXPECT_EQ(pixels(bar), (Rect{48, 2160 - 78, 3744, 78}));
    // Centred in the safe area, whose middle sits 27 pixels higher than the screen's.
    EXPECT_EQ(pixels(dialog), (Rect{1920 - 390, 1080 + 27 - 390, 780, 780}));
    EXPECT_EQ(pixels(inDialog), (Rect{1530, 717, 39, 39}));
    EXPECT_EQ(pixels(backdrop), (Rect{1920 - 2400, 0, 4800, 2160}));

    Screen::SetSafeInsets({.left = -5});
    EXPECT_EQ(pixels(topRight), (Rect{3840 - 80, 2160 - 80, 80, 80}));
}

}  // namespace
