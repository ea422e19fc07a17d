/*
 * Connects a page of input fields and displays to the values held by the fight controller tester.
 * Opening the page copies the current values into the displays and fills the attack list, then
 * selects an attack. Each Apply method follows one path: the typed values go into the tester's
 * fields, the tester passes them on, and only then are the inputs emptied and success shown. The
 * attack chosen in the list is stored in the tester, so a selection has to come before its values
 * are applied.
 */
#include "Scripts/AR/TestScene/ARAlienStatsData.h"

#include "Scripts/UI/TestScene/ToolControls.h"
#include "Scripts/Units/Alien/Alien.h"

namespace game {

namespace {

// A display that is not set is skipped, so a page may lack some of them.
void Show(const engine::Ref<ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void ARAlienStatsData::BuildControls(ToolControls& controls) {
  // Pointers to the members, so that the loop can assign them. Entries pair with keys by index, so
  // both lists must keep the same order and length: index 0 joins "_alienHealth" to
  // _alienHealthInput and _alienHealthText through the names "_alienHealthInput" and
  // "_alienHealthText".
  const std::pair<engine::Ref<ui::InputField>*, engine::Ref<ui::Text>*> fields[] = {
      {&_alienHealthInput, &_alienHealthText},           {&_alienDefenseInput, &_alienDefenseText},
      {&_alienWeakenedAtInput, &_alienWeakenedAtText},   {&_alienMoveDurationInput, &_alienMoveDurationText},
      {&_alienMoveSpeedInput, &_alienMoveSpeedText},     {&_healthScaleInput, &_healthScaleText},
      {&_defenseScaleInput, &_defenseScaleText},         {&_damagePerHitScaleInput, &_damagePerHitScaleText},
      {&_attackDamageInput, &_attackDamageText},         {&_attackCoolDownInput, &_attackCoolDownText}};
  const char* const keys[] = {"_alienHealth", "_alienDefense", "_alienWeakenedAt", "_alienMoveDuration",
                              "_alienMoveSpeed", "_healthScale", "_defenseScale", "_damagePerHitScale",
                              "_attackDamage", "_attackCoolDown"};
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    *fields[i].first = controls.Input(std::string(keys[i]) + "Input");
    *fields[i].second = controls.Text(std::string(keys[i]) + "Text");
  }
  _alienAttackToChangeDropDown =
      controls.Dropdown("_alienAttackToChangeDropDown", this, &ARAlienStatsData::OnAttackDropDownValueChange);
  controls.Button("ApplyAlienData", this, &ARAlienStatsData::ApplyAlienData);
  controls.Button("ApplyAlienSlice", this, &ARAlienStatsData::ApplyAlienSlice);
  controls.Button("ApplyAlienAttack", this, &ARAlienStatsData::ApplyAlienAttack);
}

void ARAlienStatsData::ClearAll() {
  const engine::Ref<ui::InputField> all[] = {_alienHealthInput,       _alienDefenseInput,    _alienWeakenedAtInput,
                                             _alienMoveDurationInput, _alienMoveSpeedInput,  _healthScaleInput,
                                             _defenseScaleInput,      _damagePerHitScaleInput, _attackDamageInput,
                                             _attackCoolDownInput};
  Clear(all);
}

// Inputs are emptied even without a tester, but the displays and the attack list then keep what
// they had. The list must be filled before SelectAttack, which reads the chosen title from it.
void ARAlienStatsData::Open(bool forceInit) {
  TestARData::Open(forceInit);
  ClearAll();
  if (!_arFightControllerTester) return;
  const ARFightControllerTester& bench = *_arFightControllerTester;
  Show(_alienHealthText, NumberText(bench.AlienMaxHealth));
  Show(_alienDefenseText, NumberText(bench.AlienDefense));
  Show(_alienWeakenedAtText, NumberText(bench.AlienWeakenedAt));
  Show(_alienMoveDurationText, NumberText(bench.AlienMoveDuration));
  Show(_alienMoveSpeedText, NumberText(bench.AlienMoveSpeed));
  Show(_healthScaleText, NumberText(bench.AlienlevelingSlice.HP));
  Show(_defenseScaleText, NumberText(bench.AlienlevelingSlice.Defense));
  Show(_damagePerHitScaleText, NumberText(bench.AlienlevelingSlice.DPH));
  if (_alienAttackToChangeDropDown) {
    std::vector<std::string> titles;
    if (bench.Alien)
      for (const auto& gun : bench.Alien->InstantiatedGuns)
        if (gun) titles.push_back(WeaponTitle(*gun));
    // Old options go first, or reopening the page would append the titles again. Without an alien
    // the list ends up empty.
    _alienAttackToChangeDropDown->ClearOptions();
    _alienAttackToChangeDropDown->AddOptions(titles);
  }
  SelectAttack();
}

void ARAlienStatsData::Close() {
  ClearAll();
  TestARData::Close();
}

// The index passed in is not used; SelectAttack reads the dropdown itself, so Open can call it
// too.
void ARAlienStatsData::OnAttackDropDownValueChange(int) { SelectAttack(); }

// Finds the gun behind the chosen title and makes it the tester's attack to change. If there is
// none, an error is logged and the tester keeps its earlier attack.
void ARAlienStatsData::SelectAttack() {
  const engine::Ref<ui::InputField> emptied[] = {_attackDamageInput, _attackCoolDownInput};
  // Numbers typed for the previous attack must not be left to be applied to the new one.
  Clear(emptied);
  if (!_arFightControllerTester || !_alienAttackToChangeDropDown) return;
  ARFightControllerTester& bench = *_arFightControllerTester;
  const auto& options = _alienAttackToChangeDropDown->options();
  const int chosen = _alienAttackToChangeDropDown->value();
  engine::Ref<BaseWeapon> attack;
  // Matching goes by title because null guns get no option, so positions can differ: guns {A,
  // null, B} give options {A, B}, and choice 1 must find the third gun. The first gun with the
  // title is taken. With no options, a value of 0 fails the range check.
  if (bench.Alien && chosen >= 0 && chosen < static_cast<int>(options.size()))
    for (const auto& gun : bench.Alien->InstantiatedGuns)
      if (gun && WeaponTitle(*gun) == options[static_cast<std::size_t>(chosen)].text) {
        attack = gun;
        break;
      }
  if (!attack) {
    engine::Log::Error("[TestScreen] Couldnt get Attack");
    return;
  }
  bench.AlienAttackToChange = attack;
  // These come from the gun itself, not from the tester's AlienAttackDamage and
  // AlienAttackCoolDownTime, which ApplyAlienAttack fills.
  Show(_attackDamageText, NumberText(attack->Damage));
  Show(_attackCoolDownText, NumberText(attack->CoolDownTime));
}

void ARAlienStatsData::ApplyAlienData() {
  if (!Allowed() || !_arFightControllerTester) return;
  ARFightControllerTester& bench = *_arFightControllerTester;
  const ValueInput inputs[] = {
      {"Alien health", _alienHealthInput, &bench.AlienMaxHealth, _alienHealthText},
      {"Alien defence", _alienDefenseInput, &bench.AlienDefense, _alienDefenseText},
      {"Weakened at", _alienWeakenedAtInput, &bench.AlienWeakenedAt, _alienWeakenedAtText},
      {"Move duration", _alienMoveDurationInput, &bench.AlienMoveDuration, _alienMoveDurationText},
      {"Move speed", _alienMoveSpeedInput, &bench.AlienMoveSpeed, _alienMoveSpeedText}};
  // SetValues must succeed before the tester is told to use its fields. On failure the inputs keep
  // their text, so the entry can be corrected and applied again.
  if (!SetValues(inputs)) return;
  bench.SetAlienValues();
  const engine::Ref<ui::InputField> emptied[] = {_alienHealthInput, _alienDefenseInput, _alienWeakenedAtInput,
                                                 _alienMoveDurationInput, _alienMoveSpeedInput};
  Clear(emptied);
  ShowSuccess(SUCC_ALIEN_DATA_SET);
}

// Works on the scale factors in AlienlevelingSlice, apart from the plain values of ApplyAlienData,
// and empties only its own three inputs, so entries elsewhere on the page remain.
void ARAlienStatsData::ApplyAlienSlice() {
  if (!Allowed() || !_arFightControllerTester) return;
  ARFightControllerTester& bench = *_arFightControllerTester;
  const ValueInput inputs[] = {
      {"Health scale", _healthScaleInput, &bench.AlienlevelingSlice.HP, _healthScaleText},
      {"Defence scale", _defenseScaleInput, &bench.AlienlevelingSlice.Defense, _defenseScaleText},
      {"Damage per hit scale", _damagePerHitScaleInput, &bench.AlienlevelingSlice.DPH, _damagePerHitScaleText}};
  if (!SetValues(inputs)) return;
  bench.SetAlienScaledValues();
  const engine::Ref<ui::InputField> emptied[] = {_healthScaleInput, _defenseScaleInput, _damagePerHitScaleInput};
  Clear(emptied);
  ShowSuccess(SUCC_ALIEN_SLICE_SET);
}

void ARAlienStatsData::ApplyAlienAttack() {
  if (!Allowed() || !_arFightControllerTester) return;
  ARFightControllerTester& bench = *_arFightControllerTester;
  const ValueInput inputs[] = {
      {"Attack damage", _attackDamageInput, &bench.AlienAttackDamage, _attackDamageText},
      {"Attack cool-down", _attackCoolDownInput, &bench.AlienAttackCoolDownTime, _attackCoolDownText}};
  if (!SetValues(inputs)) return;
  // Takes no attack as an argument; the choice was left in AlienAttackToChange by SelectAttack.
  bench.SetAlienAttackValues();
  const engine::Ref<ui::InputField> emptied[] = {_attackDamageInput, _attackCoolDownInput};
  Clear(emptied);
  ShowSuccess(SUCC_ALIEN_ATTACK_SET);
}

}  // namespace game
