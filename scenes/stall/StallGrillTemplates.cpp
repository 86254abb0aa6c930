// The grill with its coal bed and skewers, the plate, the serve button, the arm and the review.
#include "scenes/stall/StallGrillTemplates.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/data/AssetRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/BBQ/Cusumer/Remark/ReviewBarrageUI.h"
#include "game/BBQ/Grill/GrillAreaUI.h"
#include "game/BBQ/Grill/GrillFireView.h"
#include "game/BBQ/Grill/GrillFoodView.h"
#include "game/BBQ/Grill/PlateUI.h"
#include "game/BBQ/Grill/SideGauge.h"
#include "game/BBQ/Grill/SkewerCues.h"
#include "game/BBQ/Order/OrderReadyButton.h"
#include "game/BBQ/Season/SeasonActionArea.h"
#include "game/BBQ/Season/SeasonActionUI.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using namespace parts;

namespace {

constexpr Vector2 kGrillSize{928.0f, 325.0f};
// The top of the grill picture (1200 x 420), rim included, and its coal bed at the drawn size.
constexpr float kTopLeft = 12.0f, kTopTop = 6.0f, kTopWidth = 904.0f, kTopHeight = 240.0f;
constexpr float kBedLeft = 50.0f, kBedTop = 24.0f, kBedWidth = 828.0f, kBedHeight = 200.0f;
constexpr int kCoalSlots = 20;
// Three rows of four skewers lie on the top. A skewer's cell is a thumb high: its empty upper
// part, the touch area alone, reaches over the row behind (any skewer turns them all), and its
// score badges overlap the picture's empty upper edge.
constexpr Vector2 kSkewerCell{210.0f, 96.0f};
constexpr Vector2 kSkewerPicture{208.0f, 56.0f};
constexpr float kBadgeTop = 0.0f, kBadgeHeight = 58.0f, kBadgeWidth = 104.0f;
constexpr float kBadgeTextHeight = 46.0f;
constexpr int kBadgeFontSize = 32;
constexpr int kSkewersPerRow = 4;
constexpr int kSkewerRows = 3;
// The negative y makes the rows overlap: their pitch is 96 - 20 = 76.
constexpr Vector2 kSkewerSpacing{12.0f, -20.0f};

// Spots along the meat of a 200-wide skewer (its handle takes the left quarter).
constexpr Vector2 kSpeckPoints[] = {{-38, 6}, {-14, -7}, {10, 7}, {34, -6}, {58, 7}, {80, -5}};

// Clears the colour instead of disabling the image, so that it stays in place as the box for a
// press. Returns its argument to allow use inside an expression.
engine::Image* Hidden(engine::Image* image) {
    image->color = engine::Color::clear();
    return image;
}

// The lumps lie in two staggered rows across the coal bed; the first ones fill its middle.
void CoalBed(GameObject* grill) {
    engine::RectTransform* bed = engine::CreateUIRect("GrillFireView", grill);
    AtTopLeft(bed, kBedLeft, kBedTop, kBedWidth, kBedHeight);
    auto* fire = bed->gameObject()->AddComponent<game::GrillFireView>();
    constexpr int perRow = kCoalSlots / 2;
    // Ten lumps per row give 828 / 11, about 75.3 units between neighbours.
    constexpr float step = kBedWidth / (perRow + 1);
    for (int i = 0; i < kCoalSlots; ++i) {
        const int row = i % 2;
        // Slots alternate between the rows, and i / 2 counts along a row. The counts 0, 1, 2, 3, 4
        // become 0, -1, 1, -2, 2 steps from the middle, up to -5 for the last pair, so a row grows
        // outwards to both sides in turn.
        const int fromMiddle = (i / 2 + 1) / 2 * ((i / 2) % 2 == 0 ? 1 : -1);
        // The quarter steps to the left and right shift the rows by half a step against each
        // other. Slot 0 is centred at about 395 and slot 1 at about 433, either side of the bed's
        // middle at 414.
        const float x = kBedWidth / 2 + fromMiddle * step + (row == 0 ? -step / 4 : step / 4);
        engine::Image* lump = Picture("coalPiece", bed->gameObject(), "stall/coal_piece");
        AtTopLeft(lump->rectTransform(), x - 34, 30 + row * 80, 68, 51);
        // The order of this list carries the middle-first filling, so it has to stay the order of
        // the slots.
        fire->coalPieces.push_back(lump->gameObject());
    }
    // Created after the lumps so that the glow draws over them.
    fire->glow = Picture("coalGlow", bed->gameObject(), "stall/coal_glow");
    fire->glow->preserveAspect = false;
    fire->glow->rectTransform()->StretchToParent();
    // Raises the glow's upper edge 40 units above the bed. The bed starts 24 below the grill's
    // top, so the glow ends 16 above the grill.
    fire->glow->rectTransform()->SetOffsetMax({0.0f, 40.0f});
}

// One bar part of a side's gauge, spanning the bar's height less `inset` at top and bottom;
// the gauge places it along the bar.
engine::RectTransform* BarPart(const std::string& name, GameObject* bar, engine::Color color,
                               float inset) {
    engine::Image* part = Fill(name, bar, color);
    engine::RectTransform* rect = part->rectTransform();
    rect->SetOffsetMin({0.0f, inset});
    rect->SetOffsetMax({0.0f, -inset});
    return rect;
}

// A side's badge, the front side's on the left and the back's on the right: its standing in
// words over its gauge (the done band a bracket taller than the track, its near-burnt end and
// the burnt zone beyond, and the needle at the score). The score itself is not drawn, there is
// no room for it beside the word at a size a phone can read; it stays in the label for tools.
engine::Text* ScoreBadge(const std::string& name, GameObject* view, float x,
                         game::SideGauge** gauge, GameObject** turnNowHint) {
    engine::RectTransform* badge = engine::CreateUIRect(name + "Badge", view);
    AtTopLeft(badge, x, kBadgeTop, kBadgeWidth, kBadgeHeight);
    Backing(badge->gameObject(), palette::kCharcoal.WithAlpha(0.85f));
    auto* readout = badge->gameObject()->AddComponent<game::SideGauge>();
    readout->wordText =
        LabelAt("standingText", badge->gameObject(), "", kBadgeFontSize, palette::kWarmYellow, 0, 0,
                kBadgeWidth, kBadgeTextHeight, TextAnchor::MiddleCenter, true);
    engine::Text* score = LabelAt(name, badge->gameObject(), "0", kBadgeFontSize, palette::kCream,
                                  0, 0, kBadgeWidth, kBadgeTextHeight);
    score->SetEnabled(false);
    // Over the word while the side lies on the coals about to burn (SkewerCues shows it).
    engine::Image* turnNow = Picture("turnNowHint", badge->gameObject(), "stall/turn_now");
    turnNow->preserveAspect = false;
    AtTopLeft(turnNow->rectTransform(), 0, 0, kBadgeWidth, kBadgeTextHeight);
    Label("turnNowText", turnNow->gameObject(), "快翻", kBadgeFontSize, palette::kInk,
          TextAnchor::MiddleCenter, true)
        ->rectTransform()
        ->StretchToParent();
    turnNow->gameObject()->SetActive(false);
    *turnNowHint = turnNow->gameObject();

    engine::RectTransform* bar = engine::CreateUIRect("doneBar", badge->gameObject());
    AtTopLeft(bar, 6, kBadgeTextHeight, kBadgeWidth - 12, kBadgeHeight - kBadgeTextHeight - 2);
    BarPart("track", bar->gameObject(), palette::kInkSoft, 3);
    readout->doneBand = BarPart("doneBand", bar->gameObject(), palette::kCream, 0);
    readout->nearBurntBand = BarPart("nearBurntBand", bar->gameObject(), palette::kAmber, 0);
    readout->burntZone = BarPart("burntZone", bar->gameObject(), palette::kLantern, 3);
    // Taller than the bracket and framed dark, so it stands out of whatever part it is in.
    readout->needle = Fill("needle", bar->gameObject(), palette::kCharcoal)->rectTransform();
    readout->needle->Place({0.0f, 0.5f}, {0.0f, 0.0f}, {8.0f, 18.0f});
    readout->needle->pivot = {0.5f, 0.5f};
    engine::RectTransform* core =
        Fill("needleCore", readout->needle->gameObject(), engine::Color::white())->rectTransform();
    core->SetOffsetMin({2.0f, 2.0f});
    core->SetOffsetMax({-2.0f, -2.0f});
    *gauge = readout;
    return score;
}

// The cues of the side on the coals: puffs rising from the middle of the meat, and the 翻 chip
// on the handle.
game::SkewerCues* SideOnTheCoals(GameObject* view, game::GrillFoodView* food) {
    auto* cues = view->AddComponent<game::SkewerCues>();
    cues->view = food;
    auto& assets = engine::AssetRegistry::Instance();
    cues->lightPuff = assets.Picture("stall/smoke_puff");
    cues->thickPuff = assets.Picture("stall/smoke_puff_dark");
    engine::RectTransform* smoke = engine::CreateUIRect("smoke", view);
    smoke->Place({0.5f, 0.0f}, {0.0f, 24.0f}, {1.0f, 1.0f});
    for (int i = 0; i < 4; ++i) {
        engine::Image* puff = Picture("smokePuff", smoke->gameObject(), "stall/smoke_puff");
        puff->rectTransform()->pivot = {0.5f, 0.0f};
        puff->rectTransform()->sizeDelta = {64.0f, 64.0f};
        puff->gameObject()->SetActive(false);
        cues->puffs.push_back(puff);
    }
    engine::Image* chip = Picture("flipHint", view, "stall/flip_badge");
    chip->rectTransform()->Place({0.0f, 0.0f}, {4.0f, 8.0f}, {46.0f, 46.0f});
    Label("flipText", chip->gameObject(), "翻", kBadgeFontSize, palette::kInk,
          TextAnchor::MiddleCenter, true)
        ->rectTransform()
        ->StretchToParent();
    chip->gameObject()->SetActive(false);
    cues->flipHint = chip->gameObject();
    return cues;
}

}  // namespace

GameObject* BuildGrillFoodView(GameObject* parent) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("GrillFoodView", parent);
    rect->sizeDelta = kSkewerCell;
    GameObject* view = rect->gameObject();
    // An invisible box over the whole cell takes the press.
    Hidden(view->AddComponent<engine::Image>());
    view->AddComponent<engine::Button>();
    auto* food = view->AddComponent<game::GrillFoodView>();
    food->maxFoodWidth = kSkewersPerRow * kSkewerPicture.x;

    food->foodImage = Picture("foodImage", view, "");
    food->foodImage->SetEnabled(true);
    food->foodImage->rectTransform()->Place({0.5f, 0.0f}, {0.0f, 2.0f}, kSkewerPicture);
    engine::RectTransform* specks = engine::CreateUIRect("seasonEffectRoot", view);
    specks->Place({0.5f, 0.0f}, {0.0f, 2.0f}, kSkewerPicture);
    food->seasonEffectRoot = specks->gameObject();
    for (Vector2 spot : kSpeckPoints) {
        engine::RectTransform* point = engine::CreateUIRect("seasonPoint", specks->gameObject());
        point->sizeDelta = {1.0f, 1.0f};
        point->anchoredPosition = spot;
        food->seasonPoints.push_back(point);
    }
    auto* cues = SideOnTheCoals(view, food);
    food->frontScoreText =
        ScoreBadge("frontScoreText", view, 0, &food->frontGauge, &cues->frontTurnNowHint);
    food->backScoreText = ScoreBadge("backScoreText", view, kSkewerCell.x - kBadgeWidth,
                                     &food->backGauge, &cues->backTurnNowHint);
    return view;
}

// Layers the grill from back to front: picture, coal bed, skewer area. CoalBed therefore has to
// run before "GrillMeat" is created, or the coals would cover the meat.
GameObject* BuildGrill(GameObject* parent) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("Grill", parent);
    rect->sizeDelta = kGrillSize;
    GameObject* grill = rect->gameObject();
    engine::Image* picture = Picture("grillPicture", grill, "stall/grill");
    picture->rectTransform()->StretchToParent();
    CoalBed(grill);

    // The skewers lie on the top, the back row's badges reaching over the rim.
    engine::RectTransform* top = engine::CreateUIRect("GrillMeat", grill);
    AtTopLeft(top, kTopLeft, kTopTop, kTopWidth, kTopHeight);
    auto* grillArea = top->gameObject()->AddComponent<game::GrillAreaUI>();
    engine::RectTransform* content = engine::CreateUIRect("content", top->gameObject());
    // The size of a full grid, with no gap after the last column or row: 4 * 222 - 12 = 876 wide
    // and 3 * 76 + 20 = 248 high. Subtracting the negative row spacing adds those 20 units back.
    const Vector2 rows{kSkewersPerRow * (kSkewerCell.x + kSkewerSpacing.x) - kSkewerSpacing.x,
                       kSkewerRows * (kSkewerCell.y + kSkewerSpacing.y) - kSkewerSpacing.y};
    // Centred across the top with (904 - 876) / 2 = 14 on each side. The -6 undoes the offset of
    // the top area, so the grid starts at the grill's own upper edge.
    AtTopLeft(content, (kTopWidth - rows.x) / 2, -kTopTop, rows.x, rows.y);
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kSkewerCell;
    grid->spacing = kSkewerSpacing;
    // The front row fills first, and the rows behind draw over the smoke rising from it.
    grid->fillFromBottom = true;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kSkewersPerRow;
    grid->childAlignment = TextAnchor::MiddleCenter;
    grillArea->content = content->gameObject();
    // The builder function itself serves as the prefab; calling it with a parent creates one more
    // skewer there.
    grillArea->grillFoodPrefab = BuildGrillFoodView;

    engine::RectTransform* centre = engine::CreateUIRect("GrillCenter", grill);
    // Half the marker's size is subtracted, which puts its centre, and not its corner, at the
    // middle of the bed: (464, 124) from the grill's top left.
    AtTopLeft(centre, kBedLeft + kBedWidth / 2 - 100, kBedTop + kBedHeight / 2 - 20, 200, 40);
    return grill;
}

GameObject* BuildPlate(GameObject* parent, game::OrderDetailPanel* detailPanel) {
    engine::BuildScope scope;
    GameObject* plate = engine::CreateUIObject("RightBottomMeat", parent);
    plate->GetComponent<engine::RectTransform>()->sizeDelta = {480.0f, 270.0f};
    auto* image = plate->AddComponent<engine::Image>();
    image->SetSprite("stall/plate");
    image->preserveAspect = true;
    plate->AddComponent<engine::Button>();
    auto* ui = plate->AddComponent<game::PlateUI>();
    ui->orderDetailPanel = detailPanel;
    engine::Text* hint = Label("plateHint", plate, "点盘子把肉串放上烤架", 32, palette::kCream,
                               TextAnchor::MiddleCenter, true);
    hint->rectTransform()->Place({0.5f, 0.0f}, {0.0f, -6.0f}, {440.0f, 44.0f});
    hint->shadowDistance = {2.0f, -2.0f};
    return plate;
}

GameObject* BuildServeButton(GameObject* parent, game::OrderDetailPanel* detailPanel,
                             game::ReviewBarrageUI* reviewBarrage) {
    engine::BuildScope scope;
    GameObject* serve = engine::CreateUIObject("CookedMeat", parent);
    // 200 for the bell plus 48 for the caption. The invisible image spans both, so a press on the
    // caption counts as well.
    serve->GetComponent<engine::RectTransform>()->sizeDelta = {200.0f, 248.0f};
    Hidden(serve->AddComponent<engine::Image>());
    auto* button = serve->AddComponent<engine::Button>();
    engine::Image* bell = Picture("serveBell", serve, "stall/serve");
    bell->rectTransform()->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {200.0f, 200.0f});
    engine::Text* caption = Label("serveCaption", serve, "上菜", 32, palette::kWarmYellow,
                                  TextAnchor::MiddleCenter, true);
    caption->rectTransform()->Place({0.5f, 0.0f}, {0.0f, 0.0f}, {200.0f, 48.0f});
    caption->shadowDistance = {2.0f, -2.0f};
    auto* ready = serve->AddComponent<game::OrderReadyButton>();
    ready->button = button;
    ready->orderDetailPanel = detailPanel;
    ready->reviewBarrageUI = reviewBarrage;
    return serve;
}

namespace {

constexpr Vector2 kArmSize{150.0f, 300.0f};
// The fist's grip in the arm picture (256 x 512), and the spoon's handle end (384 x 128).
constexpr Vector2 kFistPivot{0.5f, 1.0f - 452.0f / 512.0f};
// Keeps the 3 : 1 shape of the 384 x 128 picture, as the arm's 150 x 300 keeps its 1 : 2.
constexpr Vector2 kSpoonSize{180.0f, 60.0f};
constexpr Vector2 kSpoonGrip{360.0f / 384.0f, 0.5f};
constexpr float kArmTilt = 18.0f;

// Sets up what the shake and the flip share. The pivot sits in the fist, so both positions say
// where the fist goes and the tilt turns the arm around it. With 452 measured from the picture's
// top, the pivot's height is 60 / 512, about 0.117 from the bottom.
engine::Image* Arm(GameObject* action, game::SeasonActionUI* ui, Vector2 restPos,
                   Vector2 grillPos) {
    engine::Image* arm = Picture("armImage", action, "season/arm");
    arm->preserveAspect = false;
    engine::RectTransform* rect = arm->rectTransform();
    rect->pivot = kFistPivot;
    rect->sizeDelta = kArmSize;
    rect->localRotation = kArmTilt;
    ui->armImage = arm;
    ui->startPos = restPos;
    ui->targetPos = grillPos;
    ui->flipOverArm = engine::AssetRegistry::Instance().Picture("season/arm");
    return arm;
}

// One shake: the arm with a spoon in its fist and the seasoning falling from the spoon.
GameObject* ShakeAnimation(GameObject* area, Vector2 restPos, Vector2 grillPos) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("SeasonActionUI", area);
    rect->StretchToParent();
    auto* ui = rect->gameObject()->AddComponent<game::SeasonActionUI>();
    engine::Image* arm = Arm(rect->gameObject(), ui, restPos, grillPos);
    ui->spoonImage = Picture("spoonImage", arm->gameObject(), "season/cumin_spoon");
    engine::RectTransform* spoon = ui->spoonImage->rectTransform();
    // The spoon is a child of the arm and follows it. Anchoring it at the arm's fist pivot, with
    // its own pivot at the handle end, keeps the handle in the fist; both have to use the same
    // kFistPivot.
    spoon->anchorMin = spoon->anchorMax = kFistPivot;
    spoon->pivot = kSpoonGrip;
    spoon->sizeDelta = kSpoonSize;
    spoon->localRotation = -kArmTilt;  // level, so the seasoning falls straight down
    // Under the spoon's bowl; the fall picture (256 x 384) fills it.
    engine::RectTransform* fall = engine::CreateUIRect("effectRoot", spoon->gameObject());
    // The bowl lies at (36, 18) in the 180 x 60 spoon and the grip at about (169, 30). The
    // seasoning therefore starts some 133 units left of the fist and 12 below it, which matters
    // when choosing grillPos.
    fall->anchorMin = fall->anchorMax = {0.2f, 0.3f};
    fall->pivot = {0.5f, 1.0f};
    fall->sizeDelta = {100.0f, 100.0f};
    // Scales the 100 x 100 box to 80 x 120, the 2 : 3 shape of the fall picture.
    fall->localScale = {0.8f, 1.2f};
    ui->effectRoot = fall->gameObject();
    return rect->gameObject();
}

// The flip: the bare arm, tilted the other way.
GameObject* FlipAnimation(GameObject* area, Vector2 restPos, Vector2 grillPos) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("FlipActionUI", area);
    rect->StretchToParent();
    auto* ui = rect->gameObject()->AddComponent<game::SeasonActionUI>();
    // Replaces the tilt that Arm has just set, so it has to come after that call. spoonImage and
    // effectRoot stay unassigned for a flip.
    Arm(rect->gameObject(), ui, restPos, grillPos)->rectTransform()->localRotation = -kArmTilt;
    return rect->gameObject();
}

}  // namespace

GameObject* BuildSeasonActionArea(GameObject* parent, Vector2 restPos, Vector2 grillPos) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("SeasonActionArea", parent);
    rect->StretchToParent();
    auto* area = rect->gameObject()->AddComponent<game::SeasonActionArea>();
    // Both lambdas copy the positions because they are called after this function has returned,
    // when its parameters no longer exist.
    area->shakeAnimation = [restPos, grillPos](GameObject* root) {
        return ShakeAnimation(root, restPos, grillPos);
    };
    area->flipAnimation = [restPos, grillPos](GameObject* root) {
        return FlipAnimation(root, restPos, grillPos);
    };
    return rect->gameObject();
}

GameObject* BuildReviewBarrage(GameObject* parent, float width) {
    engine::BuildScope scope;
    engine::RectTransform* line = engine::CreateUIRect("ReviewBarrageUI", parent);
    line->StretchToParent();
    auto* barrage = line->gameObject()->AddComponent<game::ReviewBarrageUI>();
    engine::RectTransform* band = engine::CreateUIRect("reviewBand", line->gameObject());
    constexpr float kBandWidth = 880.0f;
    band->sizeDelta = {kBandWidth, 58.0f};
    // A slow drift over its six seconds, from the right to the left end of its line.
    barrage->scroll.startX = std::max(0.0f, (width - kBandWidth) / 2);
    barrage->scroll.endX = -barrage->scroll.startX;
    barrage->scroll.speed = (barrage->scroll.startX - barrage->scroll.endX) / 6.0f;
    Backing(band->gameObject(), palette::kCharcoal.WithAlpha(0.8f));
    barrage->reviewText = Label("reviewText", band->gameObject(), "", 32, engine::Color::white(),
                                TextAnchor::MiddleCenter, true);
    barrage->reviewText->rectTransform()->StretchToParent();
    barrage->reviewText->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    barrage->rect = band;
    band->gameObject()->SetActive(false);
    return line->gameObject();
}

}  // namespace scenes
