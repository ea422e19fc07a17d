// The fight's pages of the test canvas over a running fight: what they show of the bench, what
// they write into it, and the typed values they refuse with a red line and no change.
#include "FightSceneFixture.h"
#include "Scripts/AR/ARFightControllerTester.h"
#include "Scripts/Boot/TestScene.h"
#include "Scripts/Scriptables/Items/MeleeItem.h"
#include "Scripts/UI/TestScene/StatusLine.h"
#include "Scripts/UI/TestScene/TestSceneCanvasController.h"
#include "ui/Dropdown.h"
#include "ui/UiDriver.h"

namespace {

using Pages = game::TestPageTypes;

// Every test here starts over a running fight, with the test scene loaded and the canvas open on
// its home page. A typed value passes from a page through the bench to the fight, so the tests
// look at more than one of these to see how far it got.
class ARTestPages : public FightSceneTest {
 protected:
  // Starts every path given to the UI driver. The helpers below add it, so they take paths that
  // begin at the page's name; direct driver calls have to prepend it themselves.
  static constexpr const char* kCanvas = "TestSceneCanvas/";

  // Order matters here. The base set-up assigns the whole catalog, so the baton can be appended
  // only after it, and the names and the baton have to be in place before the fight and the canvas
  // read them.
  void SetUp() override {
    FightSceneTest::SetUp();
    auto baton = std::make_shared<game::MeleeItem>();
    baton->FriendlyID = "weapon_shock_baton";
    baton->ID = "cat-weapon_shock_baton";
    baton->InventoryItemType = game::InventoryItemType::Melee;
    baton->Title.Neutral = "Shock Baton";
    baton->WeaponRange = 2.0f;
    baton->OscilatingSpeed = 1.5f;
    Mirror().Catalog->CatalogItems.push_back(baton);
    // Entry 0 is the gun, which the base set-up lists first. Its title is set through a cast
    // because the catalog hands its items out as const.
    std::const_pointer_cast<game::ItemBase>(Mirror().Catalog->CatalogItems[0])->Title.Neutral = "Poison Gun";
    Mirror().Title.AlienTitleData->Aliens->at(0).DisplayName = "Gloop";
    StartFight();
    bench = engine::FindObjectOfType<game::ARFightControllerTester>();
    // The names equal the friendly IDs in the title data and the catalog. That link lets a page
    // show "Shock Baton" while the bench stores "weapon_shock_baton".
    bench->PrefabDatabase = {{"alien_gloop"}, {"weapon_poisongun", "weapon_shock_baton"}};
    // The builder has to be registered before the load asks for the scene by name. The load ends
    // in a later frame, so the set-up runs on until the scene is reported loaded.
    engine::SceneManager::Register("TestScene", game::BuildTestScene);
    game::SceneLoader::LoadScene(game::SceneLoader::Scenes::TestScene, true, false);
    ASSERT_TRUE(Until([] { return game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::TestScene); }));
    Frames(2);
    canvas = engine::FindObjectOfType<game::TestSceneCanvasController>();
    canvas->DebugScreenOpen();
    canvas->ChangePage(Pages::ARHome, false);
  }
  void Open(Pages page) {
    canvas->ChangePage(page, false);
    Frames(1);
  }
  // The driver's message goes into the failure text, so a refused press tells its reason. The
  // frame afterwards lets the page act on the press before the test reads it.
  void Press(const std::string& path) {
    const ui::Outcome pressed = ui::UiDriver::Press(kCanvas + path);
    ASSERT_TRUE(pressed) << pressed.message();
    Frames(1);
  }
  // No frame runs here. The pages take their inputs when an apply button is pressed, so several
  // fields can be typed and then applied by one Press.
  void Type(const std::string& path, const std::string& text) { ASSERT_TRUE(ui::UiDriver::Type(kCanvas + path, text)); }
  void Choose(const std::string& path, const std::string& option) {
    const ui::Outcome chosen = ui::UiDriver::Choose(kCanvas + path, option);
    ASSERT_TRUE(chosen) << chosen.message();
    Frames(1);
  }
  std::string Read(const std::string& path) { return ui::UiDriver::ReadPlainText(kCanvas + path).value(); }
  bool Active(const std::string& path) { return ui::UiDriver::IsActive(kCanvas + path).value(); }
  // Takes the page's bare name, unlike Read and Active, which take the path of an element.
  ui::Color StatusColor(const std::string& page) {
    return ui::UiDriver::ReadColor(kCanvas + page + "/StatusText").value();
  }

  engine::Ref<game::ARFightControllerTester> bench;
  engine::Ref<game::TestSceneCanvasController> canvas;
};

TEST_F(ARTestPages, TheHomePageListsTheTemplatesOnceAndWorksTheBench) {
  const auto aliens = ui::UiDriver::ReadChoice(std::string(kCanvas) + "ARHomePage/AlienDropDown");
  EXPECT_EQ(aliens.value(), "Gloop") << "the alien's display name";
  Choose("ARHomePage/WeaponDropDown", "Shock Baton");
  EXPECT_EQ(bench->selectedWeaponPrefab, "weapon_shock_baton");
  Press("ARHomePage/GiveWeaponButton");
  EXPECT_EQ(canvas->OpenPages(), std::vector<Pages>{Pages::None}) << "a bench action closes the canvas";
  // The equipped gun and the baton just given.
  EXPECT_EQ(fight->Player()->InstantiatedGuns.size(), 2u);
  EXPECT_TRUE(Settings().IsTesting());
  // A name listed twice must give one entry. As the page is also opened a second time, a count of
  // 1 shows too that the options were not added to those of the first opening.
  bench->PrefabDatabase.AlienPrefabs.push_back("alien_gloop");
  canvas->DebugScreenOpen();
  Open(Pages::ARHome);
  ASSERT_TRUE(ui::UiDriver::Choose(std::string(kCanvas) + "ARHomePage/AlienDropDown", "Gloop"));
  const auto* dropdown =
      ui::UiDriver::Find(std::string(kCanvas) + "ARHomePage/AlienDropDown").value()->GetComponent<ui::Dropdown>().Get();
  EXPECT_EQ(dropdown->options().size(), 1u) << "filled once";
}

TEST_F(ARTestPages, TheFightButtonsWorkOnlyWithinAFight) {
  EXPECT_TRUE(ui::UiDriver::IsInteractable(std::string(kCanvas) + "ARHomePage/KillAlienButton").value());
  Press("ARHomePage/KillAlienButton");
  Frames(2);
  ASSERT_TRUE(fight->FightHasEnded());
  // The kill is a bench action and closes the canvas, so it has to be opened again before the page
  // can be read.
  canvas->DebugScreenOpen();
  Open(Pages::ARHome);
  for (const char* button : {"KillAlienButton", "CatchAlienButton", "StunAlienButton", "HealPlayerButton",
                             "KillPlayerButton", "GiveWeaponButton", "PlayerPageButton", "AlienPageButton"})
    EXPECT_FALSE(ui::UiDriver::IsInteractable(std::string(kCanvas) + "ARHomePage/" + button).value()) << button;
  // The counterpart to the loop: the page itself still works after the fight, and just the buttons
  // that need a fight are off.
  EXPECT_TRUE(ui::UiDriver::IsInteractable(std::string(kCanvas) + "ARHomePage/RestartSceneButton").value());
}

TEST_F(ARTestPages, ThePlayerPageSetsThePlayersValues) {
  Open(Pages::ARPlayer);
  // Whole values are shown without decimals, 100.0f as "100", while the 80.5 typed below keeps its
  // fraction.
  EXPECT_EQ(Read("ARPlayerPage/PlayerHealth"), "100");
  Type("ARPlayerPage/PlayerHealthInput", "80.5");
  ASSERT_TRUE(ui::UiDriver::SetToggle(std::string(kCanvas) + "ARPlayerPage/InvincibleToggle", true));
  Press("ARPlayerPage/ApplyPlayerButton");
  EXPECT_FLOAT_EQ(fight->Player()->MaxHealth(), 80.5f);
  EXPECT_TRUE(fight->Player()->IsInvincible);
  EXPECT_EQ(Read("ARPlayerPage/PlayerHealth"), "80.5");
  EXPECT_EQ(Read("ARPlayerPage/Invincible"), "True");
  EXPECT_EQ(Read("ARPlayerPage/StatusText"), "Player Values have been Set!");
  EXPECT_EQ(StatusColor("ARPlayerPage"), game::STATUS_SUCCESS_COLOR);
  EXPECT_EQ(Read("ARPlayerPage/PlayerHealthInput"), "") << "the player inputs are emptied";
}

TEST_F(ARTestPages, AnInputThatIsNoNumberChangesNothingAndSaysSoInRed) {
  Open(Pages::ARPlayer);
  // "NaN" and "inf" have their own rows because the usual parsing functions accept both as floats.
  // A check for parsing alone would let them through.
  const struct {
    const char* input;
    const char* text;
    const char* status;
  } refused[] = {{"PlayerHealthInput", "abc", "Player health must be a number"},
                 {"PlayerHealthInput", "NaN", "Player health must be a number"},
                 {"PlayerHealthInput", "inf", "Player health is too large"},
                 {"PlayerHealthInput", "-10", "Player health cannot be below 0"},
                 {"PlayerDefenseInput", "-0.5", "Player defence cannot be below 0"}};
  for (const auto& c : refused) {
    // A valid 55 goes in first. In the four health rows the bad text replaces it; in the defence
    // row it stays, so a health of 100 afterwards shows that one bad field keeps the good one from
    // being applied as well.
    Type("ARPlayerPage/PlayerHealthInput", "55");
    Type(std::string("ARPlayerPage/") + c.input, c.text);
    Press("ARPlayerPage/ApplyPlayerButton");
    EXPECT_EQ(Read("ARPlayerPage/StatusText"), c.status);
    EXPECT_EQ(StatusColor("ARPlayerPage"), game::STATUS_FAILURE_COLOR);
    EXPECT_FLOAT_EQ(bench->PlayerMaxHealth, 100.0f) << c.text;
    EXPECT_FLOAT_EQ(fight->Player()->MaxHealth(), 100.0f) << c.text;
    EXPECT_EQ(Read("ARPlayerPage/PlayerHealth"), "100") << c.text << ": the display is untouched";
  }
  // Both inputs are overwritten because the last row typed 55 and -0.5 into them. Spaces and an
  // empty text both mean "leave as it is", neither 0 nor an error.
  Type("ARPlayerPage/PlayerHealthInput", "   ");
  Type("ARPlayerPage/PlayerDefenseInput", "");
  Press("ARPlayerPage/ApplyPlayerButton");
  EXPECT_FLOAT_EQ(bench->PlayerMaxHealth, 100.0f) << "blanks keep the value";
  EXPECT_EQ(StatusColor("ARPlayerPage"), game::STATUS_SUCCESS_COLOR);
}

TEST_F(ARTestPages, WeaponValuesKeepTheTypedFieldsButDamageAndCoolDown) {
  Open(Pages::ARPlayer);
  EXPECT_TRUE(Active("ARPlayerPage/ProjectileGroup"));
  EXPECT_FALSE(Active("ARPlayerPage/MeleeGroup"));
  Type("ARPlayerPage/WeaponDamageInput", "12");
  Type("ARPlayerPage/ProjectileGroup/ReloadTimeInput", "0.75");
  Press("ARPlayerPage/ApplyWeaponButton");
  // The guns are held by a base type, so the cast is needed to reach ReloadTime. Entry 0 is the
  // gun equipped by the fixture.
  auto* gun = dynamic_cast<game::ProjectileGun*>(fight->Player()->InstantiatedGuns[0].Get());
  EXPECT_FLOAT_EQ(gun->Damage, 12.0f);
  EXPECT_FLOAT_EQ(gun->ReloadTime, 0.75f);
  // After a successful apply the reload time stays in its input, while the damage input is emptied
  // and its value moves to the label beside it.
  EXPECT_EQ(Read("ARPlayerPage/ProjectileGroup/ReloadTimeInput"), "0.75");
  EXPECT_EQ(Read("ARPlayerPage/WeaponDamageInput"), "");
  EXPECT_EQ(Read("ARPlayerPage/WeaponDamage"), "12");
  EXPECT_EQ(Read("ARPlayerPage/StatusText"), "Weapon Values hae been Set!");
}

TEST_F(ARTestPages, AMeleeWeaponShowsOnlyItsOwnFieldsAndThePageListsTheGunsAnew) {
  Open(Pages::ARPlayer);
  // The pointer is used again after the page was closed and reopened, so this relies on the canvas
  // keeping the same drop-down object.
  auto* dropdown = ui::UiDriver::Find(std::string(kCanvas) + "ARPlayerPage/WeaponDropDown")
                       .value()->GetComponent<ui::Dropdown>().Get();
  EXPECT_EQ(dropdown->options().size(), 1u);
  // The bench is worked directly, not through the home page. The selection comes first because
  // EquipWeapon takes no argument.
  bench->selectedWeaponPrefab = "weapon_shock_baton";
  bench->EquipWeapon();
  canvas->BackToPreviousPage();
  Open(Pages::ARPlayer);
  EXPECT_EQ(dropdown->options().size(), 2u) << "the guns are listed anew at each opening";
  Choose("ARPlayerPage/WeaponDropDown", "Shock Baton");
  EXPECT_TRUE(Active("ARPlayerPage/MeleeGroup"));
  EXPECT_FALSE(Active("ARPlayerPage/ProjectileGroup"));
  EXPECT_FALSE(Active("ARPlayerPage/ChargeableGroup"));
  // The range of 2.0f and the speed of 1.5f given to the baton in SetUp.
  EXPECT_EQ(Read("ARPlayerPage/MeleeGroup/WeaponRange"), "2");
  EXPECT_EQ(Read("ARPlayerPage/MeleeGroup/OscillatingSpeed"), "1.5");
  EXPECT_TRUE(bench->IsPlayerMelee());
}

TEST_F(ARTestPages, TheAlienPageScalesTheAlien) {
  Open(Pages::ARAlien);
  EXPECT_EQ(Read("ARAlienPage/AlienHealth"), "80");
  // The scale multiplies the alien's base health: 80 * 2 = 160. The refused -2 below has to leave
  // that 160 standing, not return it to 80.
  Type("ARAlienPage/HealthScaleInput", "2");
  Press("ARAlienPage/ApplyScaleButton");
  EXPECT_FLOAT_EQ(fight->Alien()->MaxHealth(), 160.0f);
  EXPECT_EQ(Read("ARAlienPage/StatusText"), "Alien Scaling Data Set");
  Type("ARAlienPage/HealthScaleInput", "-2");
  Press("ARAlienPage/ApplyScaleButton");
  EXPECT_EQ(Read("ARAlienPage/StatusText"), "Health scale cannot be below 0");
  EXPECT_FLOAT_EQ(fight->Alien()->MaxHealth(), 160.0f);
}

TEST_F(ARTestPages, KeyBoardMovementEndsWithAccelChosenAndARedLine) {
  Open(Pages::ARMovement);
  Choose("ARMovementPage/MoveDropDown", "KeyBoard");
  Press("ARMovementPage/ApplyButton");
  EXPECT_EQ(ui::UiDriver::ReadChoice(std::string(kCanvas) + "ARMovementPage/MoveDropDown").value(), "Accel");
  EXPECT_EQ(StatusColor("ARMovementPage"), game::STATUS_FAILURE_COLOR);
  // The refusal has already put the choice on "Accel". Applying it now must succeed and turn the
  // line to the success colour, so a refusal does not leave the page stuck.
  Choose("ARMovementPage/MoveDropDown", "Accel");
  Press("ARMovementPage/ApplyButton");
  EXPECT_EQ(Read("ARMovementPage/StatusText"), "MovementTypeChange");
  EXPECT_EQ(StatusColor("ARMovementPage"), game::STATUS_SUCCESS_COLOR);
}

}  // namespace
