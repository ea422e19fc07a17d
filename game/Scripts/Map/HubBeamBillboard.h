#pragma once
// The beam over a hub far from the player: its fill shows how much of the attack or invasion time
// has passed (within 0..1; a state without a duration shows full) and its parts grow with the
// distance to the player. Only a beam with a timer changes from frame to frame: it follows the
// timer and the player in a routine while it has one, and costs a frame nothing otherwise.
#include <glm/vec2.hpp>

#include "Scripts/Core/Timers/Timer.h"
#include "Scripts/Map/UIInvasionStates.h"
#include "engine/All.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace game {

class HubBeamBillboard : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<UIInvasionStates> _icon, _fillColor;
  engine::Ref<ui::Image> _invasionTimeFullHighlight, _invasionTimeFill;
  engine::Ref<ui::RectTransform> _bottomPartBeam, _upperPartBeam;

  void Init(HubState state, const engine::Ref<Timer>& timer, const engine::Ref<engine::GameObject>& player);
  void SetUpVisuals(HubState state);

  // 1 - secondsLeft / duration within 0..1; full when the duration is 0 or less.
  static float Fill(float secondsLeft, float duration);
  static glm::vec2 BottomSize(glm::vec2 original, float distance, float fill);
  static glm::vec2 UpperSize(glm::vec2 original, float distance);

 protected:
  void OnEnable() override;

 private:
  void FollowTimer();
  engine::Routine Following();
  void Refresh();

  engine::RoutineHandle _following;
  engine::Ref<Timer> _assignedTimer;
  engine::Ref<engine::GameObject> _playerTransform;  // the avatar
  glm::vec2 _originalSizeBottom{0.0f};
  glm::vec2 _originalSizeUpper{0.0f};
  bool _inited = false;
  float _duration = 0.0f;
};

}  // namespace game
