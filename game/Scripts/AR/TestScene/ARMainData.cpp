/*
 * Drives the fight's test bench from one page of the test canvas: two drop-downs write the chosen
 * alien and weapon template into ARFightControllerTester, and the buttons run its operations
 * through OnBench. The bench, the prefab database and the title data come from
 * TestARData::AutoInit, which has to run before the drop-downs are filled. Open then greys out the
 * controls that need a running fight. Template changes and bench operations are dropped silently
 * when Allowed() says no.
 */
#include "Scripts/AR/TestScene/ARMainData.h"

#include "Scripts/Core/Data/Local/ServerData.h"
#include "Scripts/UI/TestScene/ToolControls.h"
#include "Scripts/UI/TestScene/TestSceneCanvasController.h"
#include "Scripts/UI/TestScene/TestToolsEnvironment.h"

namespace game {

void ARMainData::BuildControls(ToolControls& controls) {
  _alienPrefabSelectionDropDown = controls.Dropdown("_alienPrefabSelectionDropDown", this, &ARMainData::ChangeAlienPrefab);
  _weaponPrefabSelectionDropDown =
      controls.Dropdown("_weaponPrefabSelectionDropDown", this, &ARMainData::ChangeWeaponPrefab);
  _playerPageButton = controls.Button("_playerPageButton", this, &ARMainData::OpenPlayerDataPage);
  _playerGiveWeapon = controls.Button("_playerGiveWeapon", this, &ARMainData::EquipSelectedWeapon);
  _playerHealButton = controls.Button("_playerHealButton", this, &ARMainData::HealPlayer);
  _playerKillButton = controls.Button("_playerKillButton", this, &ARMainData::KillPlayer);
  _alienPageButton = controls.Button("_alienPageButton", this, &ARMainData::OpenAlienDataPage);
  _alienKillButton = controls.Button("_alienKillButton", this, &ARMainData::KillAlien);
  _alienCatchButton = controls.Button("_alienCatchButton", this, &ARMainData::CatchAlien);
  _alienStunButton = controls.Button("_alienStunButton", this, &ARMainData::StunAlien);
  // Spawn and restart are not kept in fields, so the loop in Open does not reach them and they are
  // not greyed out outside a fight.
  controls.Button("SpawnAlien", this, &ARMainData::SpawnAlien);
  controls.Button("RestartScene", this, &ARMainData::RestartScene);
}

void ARMainData::AutoInit() {
  // The base call comes first because it fetches _prefabDatabase and _alienTitleData, which
  // FillDropDowns reads.
  TestARData::AutoInit();
  if (!_filledDropDowns) FillDropDowns();
}

void ARMainData::FillDropDowns() {
  if (_alienPrefabSelectionDropDown) {
    std::vector<std::string> names;
    for (const auto& alien : _prefabDatabase.AlienPrefabs) {
      const AlienProperties* kind = _alienTitleData ? _alienTitleData->GetProperties(alien) : nullptr;
      if (!kind) engine::Log::Error("[ARMainData] The alien title data has no entry for " + alien);
      // One name goes in per prefab, the raw ID when no title is found, so option numbers stay
      // equal to indices in AlienPrefabs. Skipping an unknown second alien of three would make
      // option 1 select the wrong one in ChangeAlienPrefab.
      names.push_back(kind ? kind->DisplayName : alien);
    }
    _alienPrefabSelectionDropDown->ClearOptions();
    _alienPrefabSelectionDropDown->AddOptions(names);
  }
  if (_weaponPrefabSelectionDropDown) {
    const ServerData* mirror = TestedMirror();
    std::vector<std::string> names;
    for (const auto& weapon : _prefabDatabase.WeaponPrefabs) {
      // A missing mirror, catalog or item falls back to the weapon's ID, again keeping one option
      // per prefab.
      const auto item = mirror && mirror->Catalog ? mirror->Catalog->GetItemByFriendlyID(weapon) : nullptr;
      names.push_back(item ? item->Title.Neutral : weapon);
    }
    _weaponPrefabSelectionDropDown->ClearOptions();
    _weaponPrefabSelectionDropDown->AddOptions(names);
  }
  // Later AutoInit calls leave the lists alone, which also keeps the option chosen so far.
  _filledDropDowns = true;
}

void ARMainData::Open(bool forceInit) {
  TestARData::Open(forceInit);
  const bool inFight = _arFightControllerTester && _arFightControllerTester->IsWithinFight();
  for (const auto& button : {_playerPageButton, _playerGiveWeapon, _playerHealButton, _playerKillButton,
                             _alienPageButton, _alienKillButton, _alienCatchButton, _alienStunButton})
    if (button) button->SetInteractable(inFight);
}

void ARMainData::OpenPlayerDataPage() {
  if (_canvasController) _canvasController->ChangePage(TestPageTypes::ARPlayer, false);
}

void ARMainData::OpenAlienDataPage() {
  if (_canvasController) _canvasController->ChangePage(TestPageTypes::ARAlien, false);
}

void ARMainData::ChangeAlienPrefab(int index) {
  if (!Allowed() || !_arFightControllerTester) return;
  // The range is checked before the cast, since a negative index would turn into a huge size_t.
  if (index < 0 || index >= static_cast<int>(_prefabDatabase.AlienPrefabs.size())) return;
  _arFightControllerTester->SelectedAlienPrefab = _prefabDatabase.AlienPrefabs[static_cast<std::size_t>(index)];
}

void ARMainData::ChangeWeaponPrefab(int index) {
  if (!Allowed() || !_arFightControllerTester) return;
  if (index < 0 || index >= static_cast<int>(_prefabDatabase.WeaponPrefabs.size())) return;
  _arFightControllerTester->selectedWeaponPrefab = _prefabDatabase.WeaponPrefabs[static_cast<std::size_t>(index)];
}

// Shared path of the operation buttons. The operation runs before the canvas closes; a refused
// call leaves the canvas open, while a missing bench skips the operation and still closes it.
void ARMainData::OnBench(void (ARFightControllerTester::*operation)()) {
  if (!Allowed()) return;
  if (_arFightControllerTester) ((*_arFightControllerTester).*operation)();
  if (_canvasController) _canvasController->CloseCompletely();
}

void ARMainData::EquipSelectedWeapon() { OnBench(&ARFightControllerTester::EquipWeapon); }
void ARMainData::HealPlayer() { OnBench(&ARFightControllerTester::HealPlayerToFull); }
void ARMainData::KillPlayer() { OnBench(&ARFightControllerTester::KillPlayer); }
void ARMainData::SpawnAlien() { OnBench(&ARFightControllerTester::SpawnAlien); }
void ARMainData::CatchAlien() { OnBench(&ARFightControllerTester::CatchAlien); }
void ARMainData::KillAlien() { OnBench(&ARFightControllerTester::KillAlien); }
void ARMainData::StunAlien() { OnBench(&ARFightControllerTester::StunAlien); }
void ARMainData::RestartScene() { OnBench(&ARFightControllerTester::RestartScene); }

}  // namespace game
