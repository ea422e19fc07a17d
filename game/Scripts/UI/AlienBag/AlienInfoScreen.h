#pragma once
// The details of one kind of caught alien: picture, name, tier, damage types, health and how often
// the player has caught, killed and met that kind.
#include <string>
#include <vector>

#include "Scripts/Core/Data/Aliens/AlienProperties.h"
#include "Scripts/Core/Data/Aliens/EncounteredAlien.h"
#include "Scripts/UI/ItemInfo/ItemTypeIcons.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

class AlienInfoScreen : public GameScreen {
 public:
  // Designer-set.
  engine::Ref<ui::Image> _alienImage;
  ItemTypeIconViews _types;
  engine::Ref<ui::Image> _alienTier;
  engine::Ref<InteractableUIElement> _tierElement;
  engine::Ref<ui::Text> _alienName, _health, _alreadyCaught, _alreadyKilled, _alreadyMet;
  std::vector<std::string> _alienTierSprites;  // tier 1 first

  void Init(const AlienProperties& alien);
  // The player's counts for that kind; zeros (and an error log) when the player has none.
  static EncounteredAlien GetAlienMetStats(const AlienProperties& alien);
  void SetUpTypesImages(const AlienProperties& alien);

  const std::string& ShownFriendlyId() const { return _shown; }

 private:
  std::string _shown;
};

}  // namespace game
