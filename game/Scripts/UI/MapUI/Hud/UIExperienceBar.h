#pragma once
// The player's level and the share of the current level's experience gained.
#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "engine/All.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

class UIExperienceBar : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::Image> _progress;
  engine::Ref<ui::Text> _level;

  void SetBarProgress(const PlayerStats& stats);

  // CurrentLevelXP over the level's span, within 0..1; the top level (no span) shows full.
  static float Fill(const PlayerStats& stats);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine ShowOnceLoggedIn();
  void ShowStoredStats();
};

}  // namespace game
