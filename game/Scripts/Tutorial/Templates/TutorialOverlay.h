#pragma once
// The parts every tutorial overlay is made of: the full-screen background, the narrator's frame at
// the bottom and its texts; and the pieces the steps move over the game's controls: cut-outs, tap
// animations, arrows, guide pictures and invisible buttons. Every tutorial's layout is built from these.
#include <string>

#include <glm/vec2.hpp>

#include "Scripts/Scriptables/StringStorage.h"
#include "Scripts/Tutorial/TutorialPlayer.h"
#include "engine/All.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace game::tutorial_overlay {

struct OverlayTexts {
  StringStorage Main;
  StringStorage Optional;
};

// Makes root the overlay of that tutorial, covering its canvas; the steps go below it.
engine::Ref<TutorialPlayer> MakeOverlay(engine::GameObject& root, TutorialID id, bool darkenBackground,
                                        const OverlayTexts& texts);
// The shipped narrator texts Settings/Strings/<main> (and <optional>, for a tutorial that has them).
OverlayTexts ShippedTexts(const char* main, const char* optional = nullptr);
// A step played by its own action component.
TutorialStep CustomStep(const engine::Ref<TutorialAction>& action);

// A step's own object under the overlay, active or not until its step starts.
engine::Ref<engine::GameObject> AddStepObject(engine::GameObject& overlay, const std::string& name, bool active);
// A panel over the whole screen (a step's own dark background, masks), hidden until shown.
engine::Ref<ui::RectTransform> AddScreenPanel(engine::GameObject& parent, const std::string& name, float alpha);
// A highlight frame, a tap animation, an arrow or a guide picture, hidden until placed.
engine::Ref<ui::RectTransform> AddMarker(engine::GameObject& parent, const std::string& name, const glm::vec2& size,
                                         const std::string& sprite);
// The markers the steps share: a highlight frame, the tapping finger ("TapAnimation"), a pointer
// arrow and a full-screen guide picture (only its object is moved, so that is what it gives).
engine::Ref<ui::RectTransform> AddCutout(engine::GameObject& parent, const std::string& name, const glm::vec2& size);
engine::Ref<ui::RectTransform> AddTapAnimation(engine::GameObject& parent);
engine::Ref<ui::RectTransform> AddArrowMarker(engine::GameObject& parent, const std::string& name);
engine::Ref<engine::GameObject> AddGuide(engine::GameObject& parent, const std::string& name,
                                         const std::string& sprite);
// A step's own dark background ("BlackBackground"), hidden until shown.
engine::Ref<ui::RectTransform> AddStepShade(engine::GameObject& step);
// An invisible button, hidden until placed over the control it stands for.
engine::Ref<ui::Button> AddInvisibleButton(engine::GameObject& parent, const std::string& name, const glm::vec2& size);

// An invisible button on the step of that action, whose press goes to the action's handler.
template <typename Action>
engine::Ref<ui::Button> AddActionButton(Action& action, const std::string& name, const glm::vec2& size,
                                        void (Action::*press)()) {
  auto button = AddInvisibleButton(action.gameObject(), name, size);
  button->onClick.Add(&action, press);
  return button;
}

}  // namespace game::tutorial_overlay
