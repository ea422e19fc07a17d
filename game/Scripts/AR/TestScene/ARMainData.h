#pragma once
// The fight's home page of the test canvas: chooses the bench's alien and weapon templates, and runs
// the bench's spawn, catch, stun and kill of the alien, the heal and kill of the player, the weapon
// given and the restart; each of those closes the canvas.
#include "Scripts/AR/TestScene/TestARData.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"

namespace game {

class ARMainData : public TestARData {
 public:
  // Designer-set.
  engine::Ref<ui::Dropdown> _alienPrefabSelectionDropDown;
  engine::Ref<ui::Dropdown> _weaponPrefabSelectionDropDown;
  engine::Ref<ui::Button> _playerPageButton;
  engine::Ref<ui::Button> _playerGiveWeapon;
  engine::Ref<ui::Button> _playerHealButton;
  engine::Ref<ui::Button> _playerKillButton;
  engine::Ref<ui::Button> _alienPageButton;
  engine::Ref<ui::Button> _alienKillButton;
  engine::Ref<ui::Button> _alienCatchButton;
  engine::Ref<ui::Button> _alienStunButton;
  bool _filledDropDowns = false;

  void BuildControls(ToolControls& controls) override;
  void AutoInit() override;
  void Open(bool forceInit) override;

  void OpenPlayerDataPage();
  void OpenAlienDataPage();
  void ChangeAlienPrefab(int index);
  void ChangeWeaponPrefab(int index);
  void EquipSelectedWeapon();
  void HealPlayer();
  void KillPlayer();
  void SpawnAlien();
  void CatchAlien();
  void KillAlien();
  void StunAlien();
  void RestartScene();

 private:
  void FillDropDowns();
  // The bench's operation, then the canvas closes.
  void OnBench(void (ARFightControllerTester::*operation)());
};

}  // namespace game
