#pragma once
// One step of a tutorial: the overlay's default action (a tap to go on, say) or an action of its own.
#include "engine/Ref.h"

namespace game {

class TutorialAction;

enum class ChosenActionType { Default = 0, Custom = 1 };

struct TutorialStep {
  ChosenActionType ActionType = ChosenActionType::Default;
  engine::Ref<TutorialAction> CustomAction;  // used only when ActionType is Custom
};

}  // namespace game
