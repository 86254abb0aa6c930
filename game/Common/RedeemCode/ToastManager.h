#pragma once

#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Service.h"
#include "engine/ui/Font.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

// One short message at a time on a small card in the middle of the screen, the cream card in
// the dark wood frame the panels use: it stays displayDuration seconds, fades over fadeOutTime
// and is removed. A newer message takes the place of the one shown, with the full time (an
// ordinary one leaves an alert of the same frame up); the same message again holds it anew.
// Timing is real (unscaled) time: a paused game (time scale 0, the stall's settings panel) still
// answers each action with its message. The overlay belongs to the surviving service, so a toast
// outlives scene loads.
class ToastManager : public engine::Service<ToastManager> {
  public:
    float displayDuration = 3.0f;
    float fadeOutTime = 0.3f;
    // Null: GetValidFont chooses.
    const engine::Font* font = nullptr;
    int fontSize = 40;
    // The panels' colours: cream inside a wood frame, dark ink and the darkened lantern red,
    // both of which read on the cream.
    engine::Color frameColor = engine::Color::FromBytes(0x5a, 0x35, 0x20);
    engine::Color backgroundColor = engine::Color::FromBytes(0xfb, 0xee, 0xd3);
    engine::Color textColor = engine::Color::FromBytes(0x3a, 0x24, 0x16);
    engine::Color alertColor = engine::Color::FromBytes(0xa8, 0x28, 0x1f);
    engine::Canvas* toastCanvas = nullptr;
    engine::GameObject* toastContainer = nullptr;
    // True while no toast is on screen.
    bool isPlayOver = true;

    // Shows `msg` (nothing when it is empty) in place of the toast on screen; grade 0 in
    // textColor, any other grade in alertColor.
    void Show(const std::string& msg, int grade = 0);
    // `font`, else the game's Chinese font.
    const engine::Font& GetValidFont() const;
    // Holds, fades and removes one toast.
    engine::Routine AnimateAndDestroy(engine::GameObject* toast, engine::CanvasGroup* group);

    // The text of the toast on screen (automation, tests).
    std::optional<std::string> CurrentText() const;
    // Width of the box for a message: 16-bit text units x fontSize + 80, at least 400.
    float BoxWidth(const std::string& msg) const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void BuildOverlay();
    engine::GameObject* current_ = nullptr;
    engine::RoutineHandle routine_;
    // The frame an alert (grade other than 0) was shown in; -1 for an ordinary toast.
    long long alertFrame_ = -1;
};

}  // namespace game
