#include "scenes/story/StoryScenes.h"

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/Dialog/DialogueManager.h"
#include "game/GameBG/DialoguePlayer.h"
#include "game/Root/Catalogues.h"
#include "scenes/shared/ExpandingCanvas.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using namespace parts;

namespace {

// Figures stand on the lower edge, one on each side; their bubbles float above them.
constexpr float kFigureWidth = 480.0f;
constexpr float kFigureHeight = 640.0f;
constexpr float kFigureInset = 120.0f;
constexpr float kPairShift = 340.0f;
constexpr float kBubbleWidth = 760.0f;
constexpr float kBubbleHeight = 430.0f;

// Who stands on the left (side by side, the first nearest the edge) and on the right.
struct Cast {
    std::vector<std::string> leftArt;
    std::string rightArt;
};

void Figure(GameObject* screen, const std::string& name, const std::string& art, bool left,
            float shift = 0.0f) {
    engine::Image* figure = Picture(name, screen, art);
    const float x = left ? kFigureInset + shift : -kFigureInset;
    figure->rectTransform()->Place({left ? 0.0f : 1.0f, 0.0f}, {x, 0.0f},
                                   {kFigureWidth, kFigureHeight});
}

// A bubble over the figure on its side; the picture's tail points down to the left, so the
// right side's bubble is the mirror picture.
engine::Text* Bubble(GameObject* screen, bool left, GameObject** bubble) {
    RectTransform* rect = engine::CreateUIRect("bubble", screen);
    const float x = left ? kFigureInset + 100.0f : -kFigureInset - 100.0f;
    rect->Place({left ? 0.0f : 1.0f, 0.0f}, {x, kFigureHeight - 140.0f},
                {kBubbleWidth, kBubbleHeight});
    *bubble = rect->gameObject();
    engine::Image* picture = Picture("bubbleImage", *bubble, "customer/speech_bubble");
    picture->rectTransform()->StretchToParent();
    picture->preserveAspect = false;
    if (!left) picture->rectTransform()->localScale = {-1.0f, 1.0f};
    engine::Text* text = Label("text", *bubble, "", 38, palette::kInk, TextAnchor::MiddleCenter);
    text->rectTransform()->StretchToParent();
    text->rectTransform()->SetOffsetMin({70.0f, 130.0f});
    text->rectTransform()->SetOffsetMax({-70.0f, -60.0f});
    return text;
}

// Under the skip button's line, clear of the figures and their bubbles.
void HintBand(GameObject* screen) {
    RectTransform* band = engine::CreateUIRect("hintBand", screen);
    band->Place({0.5f, 1.0f}, {0.0f, -30.0f}, {400.0f, 64.0f});
    Backing(band->gameObject(), palette::kBackdrop);
    engine::Text* hint = Label("hintText", band->gameObject(), "点击屏幕继续", 32, palette::kCream,
                               TextAnchor::MiddleCenter);
    hint->rectTransform()->StretchToParent();
}

// The story's backdrop, cast and bubbles from the catalogue, the skip button in the corner.
GameObject* BuildStory(const std::string& sceneName, const std::string& backdrop,
                       const Cast& cast) {
    GameObject* scene = GameObject::Create(sceneName);
    GameObject* canvas = CreateExpandingCanvas(sceneName + "Canvas", scene, 0);
    Fill("backdrop", canvas, engine::Color::white())->SetSprite(backdrop);

    RectTransform* rect = engine::CreateUIRect("DialogueManager", canvas);
    rect->StretchToParent();
    GameObject* screen = rect->gameObject();
    Backing(screen, engine::Color{0.0f, 0.0f, 0.0f, 0.0f})->raycastTarget = true;
    auto* manager = screen->AddComponent<game::DialogueManager>();
    for (std::size_t i = 0; i < cast.leftArt.size(); ++i)
        Figure(screen, "leftFigure", cast.leftArt[i], true, kPairShift * static_cast<float>(i));
    Figure(screen, "rightFigure", cast.rightArt, false);

    const std::optional<game::StoryData> story =
        game::FindStory(game::GameCatalogues().stories, sceneName);
    if (!story) engine::Debug::LogError("没有故事: {}", sceneName);
    manager->senceName = story ? story->nextScene : "Home";
    for (const game::StoryLine& line : story ? story->lines : std::vector<game::StoryLine>{}) {
        game::DialogueManager::DialogueData entry;
        entry.text = Bubble(screen, line.side == "left", &entry.bubble);
        entry.content = line.content;
        manager->dialogues.push_back(entry);
    }
    HintBand(screen);
    manager->skipButton = WideButton("skipButton", screen, "跳过");
    manager->skipButton->gameObject()->GetComponent<RectTransform>()->Place(
        {1.0f, 1.0f}, {-40.0f, -30.0f}, {240.0f, kTouchSize});
    return screen;
}

// The strangers' talk the player overhears, written line by line over their heads under a
// heading, so the band says what it is before the first line. It ends short of the shop's sign.
void OverheardTalk(GameObject* screen) {
    RectTransform* band = engine::CreateUIRect("DialoguePlayer", screen);
    band->Place({0.0f, 1.0f}, {60.0f, -130.0f}, {800.0f, 170.0f});
    Backing(band->gameObject(), palette::kBackdrop);
    LabelAt("headingText", band->gameObject(), "旁边的人在聊天……", 32, palette::kWarmYellow, 24, 8,
            752, 48);
    engine::Text* line = LabelAt("dialogueText", band->gameObject(), "", 36, palette::kCream, 24,
                                 62, 752, 96, TextAnchor::MiddleCenter);
    band->gameObject()->AddComponent<game::DialoguePlayer>()->dialogueText = line;
}

}  // namespace

void BuildStoryBackgroundScene() {
    GameObject* screen = BuildStory("StoryBackground", "story/milk_tea_street",
                                    {{"customer/role_02", "customer/role_05"}, kPlayerPortrait});
    OverheardTalk(screen);
}

void BuildGameIntroductionScene() {
    BuildStory("GameIntroduction", "stall/background", {{"customer/role_07"}, kPlayerPortrait});
}

}  // namespace scenes
