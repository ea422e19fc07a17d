#pragma once
// The parts every tutorial overlay is made of: the full-screen background, the narrator's frame at
// the bottom and its texts; and the pieces the steps move over the game's controls: cut-outs, tap
// animations, arrows and invisible buttons.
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
// A step's own object under the overlay, active or not until its step starts.
engine::Ref<engine::GameObject> AddStepObject(engine::GameObject& overlay, const std::string& name, bool active);
// A panel over the whole screen (a step's own dark background, masks), hidden until shown.
engine::Ref<ui::RectTransform> AddScreenPanel(engine::GameObject& parent, const std::string& name, float alpha);
// A highlight frame, a tap animation, an arrow or a guide picture, hidden until placed.
engine::Ref<ui::RectTransform> AddMarker(engine::GameObject& parent, const std::string& name, const glm::vec2& size,
                                         const std::string& sprite);
// An invisible button, hidden until placed over the control it stands for.
engine::Ref<ui::Button> AddInvisibleButton(engine::GameObject& parent, const std::string& name, const glm::vec2& size);

}  // namespace game::tutorial_overlay
