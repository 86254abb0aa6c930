// The rules pager and the first evening's step hints.
#include <array>

#include "engine/core/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineDrawer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/BBQ/BeginnerTutorial/BeginnerTutorial.h"
#include "game/BBQ/BeginnerTutorial/TutorialHintUI.h"
#include "game/BBQ/Strategy/TutorialPager.h"
#include "game/Common/BackKey.h"
#include "scenes/shared/ViewParts.h"
#include "scenes/stall/StallViewTemplates.h"

namespace scenes {

using engine::GameObject;
using engine::TextAnchor;
using namespace parts;

namespace {

// Builds the help views of the stall: a paged rules dialog and an overlay holding a hint bar and a
// bobbing arrow. The pager turns a fixed table of texts into one page object each, then hands the
// pages, the three buttons and the card to a TutorialPager. The overlay puts the tutorial and its
// hint view on one root and links the two. The functions here create and wire the objects, while
// what is shown afterwards is left to those components.
constexpr float kPagerWidth = 1280.0f;
constexpr float kPagerHeight = 800.0f;

// Both pointers refer to string literals, so nothing has to own or free the text.
struct RulePage {
    const char* title;
    const char* body;
};

// The size 4 has to match the entries: a fifth entry would not compile, and a missing one would
// leave null text pointers. The array's size also gives the total in the page numbers.
constexpr std::array<RulePage, 4> kRulePages{{
    {"夜市摆摊",
     "每天傍晚 18:00 出摊，凌晨 02:00 收摊回家。\n"
     "营业时顾客陆续来到摊前，对话框里写着要什么、要几串和口味讲究。\n"
     "在订单列表里点一下订单，就开始做这一单；订单详情里能看到顾客的口味要求。"},
    {"生火烤串",
     "先点【添加碳】往烤炉里加木炭：炭越多火越旺，炭会慢慢烧完，记得续上。\n"
     "点盘子把这一单的肉串放上烤架。贴火的一面熟得快，点肉串就能全部翻面。\n"
     "两面都烤到目标分数就熟了，烤过头会焦。各种食材的火候可以在烹饪手册里查。"},
    {"调味",
     "点调料瓶，给烤架上的每一串都撒一次，每撒一次用掉一份调料。\n"
     "顾客说“不要”的一点都不能放，说“多”的要撒两次，其余的各撒一次。\n"
     "调料用完了，去市场买调料包补上。"},
    {"出餐与口碑",
     "烤好后点出餐铃交给顾客：烤得好、口味对才收得到钱，完美的一单还有额外奖励。\n"
     "顾客会留下好评或差评，好评率和好评数决定以后的顾客愿不愿意光顾。\n"
     "满意的顾客可能成为熟客，每天都会再来。收摊后回家休息，结算当天的账。"},
}};

// Each page covers the whole card, so its coordinates are the card's own and start below
// kHeaderHeight to clear the title bar. The number counts from 1 and goes into both the object's
// name and the footer, as in "page2" and "2 / 4".
GameObject* BuildRulePage(GameObject* card, int number, const RulePage& page) {
    engine::RectTransform* rect = engine::CreateUIRect("page" + std::to_string(number), card);
    rect->StretchToParent();
    GameObject* object = rect->gameObject();
    LabelAt("pageTitle", object, page.title, 42, palette::kLanternInk, 64, kHeaderHeight + 28,
            kPagerWidth - 128, 60, TextAnchor::MiddleLeft, true);
    // The title ends at kHeaderHeight + 88, which leaves 16 units above the body. The width of
    // 1280 - 128 = 1152 keeps a margin of 64 on both sides.
    engine::Text* body =
        LabelAt("pageBody", object, page.body, 32, palette::kInk, 64, kHeaderHeight + 104,
                kPagerWidth - 128, 460, TextAnchor::UpperLeft);
    body->lineSpacing = 1.35f;
    LabelAt("pageNumber", object,
            std::to_string(number) + " / " + std::to_string(kRulePages.size()), 32,
            palette::kInkSoft, 0, kPagerHeight - 96, kPagerWidth, 64, TextAnchor::MiddleCenter);
    return object;
}

// A bottom-corner button of the pager: anchor (0, 0) for the left one, (1, 0) for the right.
engine::Button* PagerButton(GameObject* card, const std::string& name, const std::string& text,
                            engine::Vector2 corner) {
    engine::Button* button = WideButton(name, card, text);
    // The inset points into the card, so its sign follows the corner. The exact float comparison
    // holds because the callers pass the literals 0 and 1.
    const float x = corner.x == 0.0f ? 48.0f : -48.0f;
    button->gameObject()->GetComponent<engine::RectTransform>()->Place(corner, {x, 28.0f},
                                                                       {260.0f, kTouchSize});
    return button;
}

// One stroke of the arrow, drawn as a thick polyline in the arrow's own box (origin at its
// centre).
void ArrowStroke(GameObject* parent, const std::string& name, std::vector<engine::Vector2> points,
                 float thickness, engine::Color color) {
    engine::RectTransform* rect = engine::CreateUIRect(name, parent);
    rect->StretchToParent();
    auto* line = rect->gameObject()->AddComponent<engine::LineDrawer>();
    // The points come in by value and are moved on, so a caller can use one list for several
    // strokes.
    line->points = std::move(points);
    line->thickness = thickness;
    line->color = color;
}

// A downward arrow whose tip is the bottom centre of its 72 x 110 box; it bobs gently.
engine::RectTransform* BuildArrow(GameObject* parent) {
    // With the pivot at the bottom centre, whoever places the arrow gives the spot its tip points
    // at.
    engine::RectTransform* arrow = engine::CreateUIRect("tutorialArrow", parent);
    arrow->pivot = {0.5f, 0.0f};
    arrow->sizeDelta = {72.0f, 110.0f};
    // The drawing sits on a child so that the bob moves the child alone and never overwrites the
    // position given to the arrow.
    engine::RectTransform* shape = engine::CreateUIRect("arrowShape", arrow->gameObject());
    shape->StretchToParent();
    const std::vector<engine::Vector2> shaft{{0, 52}, {0, -44}};
    const std::vector<engine::Vector2> head{{-30, -18}, {0, -50}, {30, -18}};
    // Both dark strokes come before both yellow ones, so the head's outline does not cut across
    // the yellow shaft. The rim is (24 - 13) / 2 = 5.5 units on each side.
    ArrowStroke(shape->gameObject(), "shaftOutline", shaft, 24, palette::kCharcoal);
    ArrowStroke(shape->gameObject(), "headOutline", head, 24, palette::kCharcoal);
    ArrowStroke(shape->gameObject(), "shaft", shaft, 13, palette::kWarmYellow);
    ArrowStroke(shape->gameObject(), "head", head, 13, palette::kWarmYellow);
    auto* animator = shape->gameObject()->AddComponent<engine::Animator>();
    engine::AnimationState bob;
    bob.name = "bob";
    bob.length = 0.9f;
    bob.loop = true;
    // The shape rises 16 units by 0.45 s and is back at 0 at 0.9 s. First and last keys are equal,
    // so the loop has no jump.
    bob.tracks.push_back(
        {"", engine::AnimatedProperty::PositionY, {{0, 0}, {0.45f, 16}, {0.9f, 0}}});
    animator->AddState(std::move(bob));
    animator->Play("bob");
    return arrow;
}

}  // namespace

GameObject* BuildTutorialPager(GameObject* parent) {
    engine::BuildScope scope;
    GameObject* card = nullptr;
    GameObject* modal =
        Modal("TutorialPager", parent, kPagerWidth, kPagerHeight, "游戏说明", &card);
    auto* pager = modal->AddComponent<game::TutorialPager>();
    // Pages go in table order, so pages[0] is the one numbered 1.
    for (std::size_t i = 0; i < kRulePages.size(); ++i)
        pager->pages.push_back(BuildRulePage(card, static_cast<int>(i) + 1, kRulePages[i]));
    pager->leftBtn = PagerButton(card, "leftBtn", "上一页", {0.0f, 0.0f});
    // This button and closeBtn take the same corner and size, so only one of them should be
    // visible at a time.
    pager->rightBtn = PagerButton(card, "rightBtn", "下一页", {1.0f, 0.0f});
    pager->closeBtn = PagerButton(card, "closeBtn", "开始营业", {1.0f, 0.0f});
    pager->panelRoot = card->GetComponent<engine::RectTransform>();
    // The back button closes it from any page; its close button waits for the last one.
    game::BackKeyClosable::Mark(modal, [pager] { pager->Close(); });
    return modal;
}

GameObject* BuildTutorialHints(GameObject* parent) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("TutorialHints", parent);
    rect->StretchToParent();
    GameObject* root = rect->gameObject();
    // The root is stretched over its parent, so without this it could catch the presses meant for
    // the stall underneath.
    root->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    auto* tutorial = root->AddComponent<game::BeginnerTutorial>();
    auto* hints = root->AddComponent<game::TutorialHintUI>();
    hints->tutorial = tutorial;

    engine::RectTransform* bar = engine::CreateUIRect("hintRoot", root);
    bar->Place({0.5f, 1.0f}, {0.0f, -120.0f}, {1100.0f, 92.0f});
    Fill("hintBackground", bar->gameObject(), palette::kCharcoal.WithAlpha(0.9f));
    engine::Image* accent = Fill("hintAccent", bar->gameObject(), palette::kWarmYellow);
    // Pulling the right anchor to the left edge and offsetting it by 10 turns the fill into a
    // strip 10 units wide at the bar's full height.
    accent->rectTransform()->anchorMax = {0.0f, 1.0f};
    accent->rectTransform()->SetOffsetMax({10.0f, 0.0f});
    hints->hintText = Label("hintText", bar->gameObject(), "", 34, palette::kWarmYellow,
                            TextAnchor::MiddleCenter, true);
    hints->hintText->rectTransform()->StretchToParent();
    // The insets come after the stretch because they trim its rectangle. The text keeps 1100 - 36
    // - 24 = 1040 units and stays clear of the accent strip.
    hints->hintText->rectTransform()->SetOffsetMin({36.0f, 0.0f});
    hints->hintText->rectTransform()->SetOffsetMax({-24.0f, 0.0f});
    // The bar is its own object with its own fade group, so hiding or fading it touches neither
    // the arrow nor the components on the root.
    hints->hintRoot = bar->gameObject();
    hints->hintFade = bar->gameObject()->AddComponent<engine::CanvasGroup>();
    hints->arrow = BuildArrow(root);
    return root;
}

}  // namespace scenes
