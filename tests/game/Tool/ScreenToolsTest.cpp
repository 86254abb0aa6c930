/*
 * Checks small screen helpers by building a canvas in code, adding the component or line under
 * test and reading back the resulting colours, sizes and material values. The line and full-screen
 * checks read their results without running a frame, while the day and night check pushes keys and
 * needs a frame for each step to take effect.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Common/AndriotFit/FullScreenBackground.h"
#include "game/Common/UILineTool.h"
#include "game/Tool/BackgroundColorTest.h"
#include "game/Tool/BackgroundEffect.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

TEST_F(UiTest, SeparatorLinesTakeTheAlphaArgument) {
    GameObject* list = CreateUIObject("list", CreateCanvas("Canvas", nullptr));
    GameObject* line =
        game::UILineTool::CreateHorizontalLine(list, 500, 2, Color(0.4f, 0.3f, 0.2f, 1), 0.4f);
    EXPECT_EQ(line->name(), "HorizontalLine");
    EXPECT_EQ(line->parent(), list);
    EXPECT_EQ(line->GetComponent<Image>()->color, Color(0.4f, 0.3f, 0.2f, 0.4f));
    EXPECT_EQ(line->GetComponent<RectTransform>()->sizeDelta, (Vector2{500, 2}));
    // The vertical line also takes width before height, so its thickness comes first: 2 by 300,
    // against 500 by 2 above.
    GameObject* column = game::UILineTool::CreateVerticalLine(list, 2, 300, Color::black(), 1);
    EXPECT_EQ(column->name(), "VerticalLine");
    EXPECT_EQ(column->GetComponent<RectTransform>()->sizeDelta, (Vector2{2, 300}));
}

TEST_F(UiTest, FullScreenBackgroundFillsAnotherShapeEdgeToEdge) {
    // The size is set before the canvas is created, and at 20:9 it is wider than a 16:9 screen.
    Screen::SetSize(2400, 1080);
    GameObject* canvas = CreateCanvas("Canvas", nullptr);
    GameObject* bg = CreateUIObject("BG", canvas);
    auto* image = bg->AddComponent<Image>();
    // Switched on first so that the check below proves the component clears it; a kept aspect
    // could leave bars at the edges.
    image->preserveAspect = true;
    bg->AddComponent<game::FullScreenBackground>();
    EXPECT_FALSE(image->preserveAspect);
    EXPECT_EQ(bg->GetComponent<RectTransform>()->screenRect(), (Rect{0, 0, 2400, 1080}));
}

TEST_F(UiTest, DayAndNightKeysTintAndGrade) {
    GameObject* canvas = CreateCanvas("Canvas", nullptr);
    auto* image = CreateUIObject("BG", canvas)->AddComponent<Image>();
    auto* tint = canvas->AddComponent<game::BackgroundColorTest>();
    tint->background = image;
    auto* grade = canvas->AddComponent<game::BackgroundEffect>();
    grade->background = image;
    // With no key pressed the first frame already gives red, the same tint that N sets later.
    Frames(1);
    EXPECT_EQ(image->color, Color::red());

    Input::PushKey(KeyCode::D, true);
    Frames(1);
    EXPECT_EQ(image->color, Color::blue());
    // Must hold before the material is dereferenced below.
    ASSERT_TRUE(image->material);
    EXPECT_FLOAT_EQ(image->material->GetFloat("_Brightness"), 1.2f);
    EXPECT_FLOAT_EQ(image->material->GetFloat("_Temperature"), -0.3f);

    Input::PushKey(KeyCode::D, true);
    Input::PushKey(KeyCode::N, true);  // both in one frame: night wins
    Frames(1);
    EXPECT_EQ(image->color, Color::red());
    EXPECT_FLOAT_EQ(image->material->GetFloat("_Brightness"), 0.8f);
    EXPECT_FLOAT_EQ(image->material->GetFloat("_Saturation"), 1.1f);
    // The first entry comes from the earlier D frame, the other two from the shared frame: D is
    // handled before N there, so N's values are the ones left standing.
    EXPECT_EQ(Debug::TakeCaptured(),
              (std::vector<std::string>{"切换白天", "切换白天", "切换夜晚"}));
}

}  // namespace
