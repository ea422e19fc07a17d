#pragma once
// The player's caught aliens, one cell each (an alien caught twice has two), as they are when the
// bag starts. A tap opens the alien's information screen over the bag; a later tap shows the alien
// tapped on the same screen.
//
// Opening it from elsewhere: AlienBagScreen::ShowAlienBag (see docs/architecture.md).
#include <vector>

#include "Scripts/Core/Data/Aliens/AlienProperties.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "engine/Template.h"
#include "ui/Button.h"

namespace game {

class AlienBagGridAdapter;
class AlienInfoScreen;

class AlienBagScreen : public GameScreen {
 public:
  static constexpr const char* TEMPLATE_NAME = "AlienBagScreen";

  // Designer-set.
  engine::Ref<AlienBagGridAdapter> _alienScrollview;
  engine::Template _alienInfoScreenPrefab;
  engine::Ref<ui::Button> CloseButton;

  engine::Ref<AlienInfoScreen> _alienInfoScreenInstantiated;

  // The open bag, or a new one from the template under the active canvas (or a canvas of its
  // own), opened with forced initialisation.
  static engine::Ref<AlienBagScreen> ShowAlienBag();
  // The bag's layout, registered under TEMPLATE_NAME.
  static engine::Template CreateTemplate();

  // The title data's entry of each caught alien, in order; a kind missing from the title data is
  // skipped with a warning.
  static std::vector<AlienProperties> CaughtAlienEntries();
  void ShowAliens();
  void ShowAlienInfoScreen(const AlienProperties& alien);

 protected:
  void OnEnable() override;
  void Start() override;
};

}  // namespace game
