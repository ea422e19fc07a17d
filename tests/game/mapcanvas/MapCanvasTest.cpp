// The map canvas as the map scene lays it out, hearing the map's taps: a hub in range opens a new
// hub screen per tap, a ship in range the pre-fight pop-up for that ship, anything out of range
// its notice; the pop-up's invasion line and record, its close (the ship lives on) and its start
// (the fight start with the ship, once).
#include "game/tutorial/StubTutorial.h"
#include <memory>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Data/Local/RuntimeSharedVariables.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Core/Events/MapEvents.h"
#include "Scripts/Scriptables/Items/ChargeableItem.h"
#include "Scripts/UI/MapUI/Canvas/InGameCanvasLayout.h"
#include "Scripts/UI/MapUI/PreFight/AlienPreFightPopUp.h"
#include "../map/MapInteractionFixture.h"
#include "ui/Canvas.h"
#include "ui/UiDriver.h"
#include "ui/UiObject.h"

namespace {

using game::AlienPreFightPopUp;
using game::HubState;

constexpr const char* kPopup = "MapCanvas/InGameCanvas/Hud/AlienPreFightPopUp";

// Puts the real canvas on top of the map fixture, so a tap travels from the map to the screens and
// pop-ups. Fight starts are collected from the gameplay event, which lets a test check both their
// number and their ship.
class MapCanvasTest : public maptest::MapInteractionTest {
 protected:
  MapCanvasTest() {
    avatar->SetTag("Interactor");  // the tap handler's object, as the canvas finds it
    auto root = ui::CreateUiObject("MapCanvas");
    root->AddComponent<ui::Canvas>();
    canvas = game::BuildInGameCanvas(root);
    canvas->gameObject().SetActive(true);  // as the map scene does once the map is ready
    popup = canvas->_spaceshipClickPopup;
    game::GameplayEvents::OnFightStart().Add(this, &MapCanvasTest::HeardFightStart);
  }
  void TearDown() override {
    // The event is reached through a static call and outlives this fixture. Without the removal, a
    // fight started in a later test would call into a destroyed object.
    game::GameplayEvents::OnFightStart().Remove(this, &MapCanvasTest::HeardFightStart);
    MapInteractionTest::TearDown();
  }
  void HeardFightStart(game::Spaceship& ship) { fightsStarted.push_back(engine::RefTo(&ship)); }

  // An idle ship in range, tapped.
  engine::Ref<game::Spaceship> TapIdleShip(float x = 0, float z = 8) {
    auto ship = MakeShip(x, z);
    // Outlasts the 4 s landing and ends well before the shortest idle time of 10 s, so the ship is
    // clickable when the tap comes.
    Seconds(4.5);
    TapAt({x, 0, z});
    return ship;
  }
  // Gives the player one weapon in the inventory and equips it. The equipped entry repeats the
  // item's name and instance number, "charger" and 7, to point at that item. Of the two weapon
  // slots just the first is filled, which the sprites of the pre-fight pop-up show later.
  void EquipChargeable() {
    auto item = std::make_shared<game::ChargeableItem>();
    item->FriendlyID = "charger";
    auto property = std::make_shared<game::ItemInstanceProperty>();
    property->InstanceID = 7;
    auto& data = *game::LocalDataStorage::Instance()->ServerData;
    data.Inventory->InventoryItems.push_back(std::make_shared<game::InventoryItemInstance>(false, item, 1, 7, property));
    game::EquippedItemTypes equipped;
    equipped.EquippedWeapons = game::EquippedItemType(2, std::vector<game::EquippedItemData>{{"charger", 7}});
    data.Player.EquippedItems() = equipped;
  }
  static std::string Path(const std::string& rest) { return std::string(kPopup) + "/" + rest; }

  engine::Ref<game::InGameCanvasController> canvas;
  engine::Ref<AlienPreFightPopUp> popup;
  std::vector<engine::Ref<game::Spaceship>> fightsStarted;
};

TEST_F(MapCanvasTest, AHubTappedInRangeOpensANewHubScreenEachTime) {
  auto hub = MakeHub("Near", 5, 0);
  Seconds(0.5);
  TapAt({5, 1, 0});
  const auto first = canvas->PlayerHubScreenInstantiated();
  ASSERT_TRUE(first);
  TapAt({5, 1, 0});
  EXPECT_TRUE(canvas->PlayerHubScreenInstantiated() == first) << "the open screen holds the touches off the map";
  // Calls the canvas directly, since the open screen keeps a real tap from getting this far.
  canvas->ShowHubPopup(true, hub);  // a tap that reached the map all the same
  EXPECT_FALSE(canvas->PlayerHubScreenInstantiated() == first);
  EXPECT_TRUE(log.ContainsPart("PlayerHubScreen already instantiated! Are you doing something wrong?"));
  // The canvas now gives out the second screen alone, so the first is closed through the reference
  // kept from before. Both have to go before a tap can reach the map again.
  first->Close();
  canvas->PlayerHubScreenInstantiated()->Close();
  Step(2);
  ASSERT_FALSE(canvas->PlayerHubScreenInstantiated());
  TapAt({5, 1, 0});
  EXPECT_TRUE(canvas->PlayerHubScreenInstantiated()) << "after closing, a tap opens a screen again";
}

TEST_F(MapCanvasTest, TapsOutOfRangeShowTheirNotices) {
  MakeHub("Far", 40, 0);
  Seconds(0.5);
  TapAt({40, 1, 0});
  EXPECT_FALSE(canvas->PlayerHubScreenInstantiated());
  EXPECT_EQ(canvas->_generalInfoPopup->Text(), "The hub is out of range.\nPlease get closer.");
  EXPECT_TRUE(canvas->_generalInfoPopup->gameObject().activeSelf());
  // Hubs and ships have separate notices. The hub's is closed and seen to be gone before the
  // ship's is called up.
  ASSERT_TRUE(ui::UiDriver::Press("MapCanvas/InGameCanvas/GeneralInfoPopup/Panel/CloseButton"));
  Step(2);
  EXPECT_FALSE(canvas->_generalInfoPopup->gameObject().activeSelf());
  // The ship idles 40 units south, as far off as the hub was, so the tap brings the notice and not
  // the pre-fight pop-up.
  TapIdleShip(0, -40);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_EQ(canvas->_spaceshipOutOfRangePopup->Text(), "Spaceship is out of range.\nPlease get closer.");
  EXPECT_TRUE(canvas->_spaceshipOutOfRangePopup->gameObject().activeSelf());
}

TEST_F(MapCanvasTest, AShipTappedInRangeOpensThePreFightPopUpAndClosingLetsTheShipLiveOn) {
  auto ship = TapIdleShip();
  ASSERT_TRUE(popup->gameObject().activeSelf());
  EXPECT_TRUE(popup->CurrentSpaceship() == ship);
  EXPECT_FALSE(ship->HasLifeTimeCoroutine()) << "the tap holds the ship while the pop-up is open";
  ASSERT_TRUE(ui::UiDriver::Press(Path("Panel/CloseButton"))) << "the close button is bound";
  Step(2);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_TRUE(popup) << "the shared pop-up is kept";
  // Closing gives the ship a life time again, so it will leave the map on its own. The stage check
  // below makes sure that this resumes at idle.
  EXPECT_TRUE(ship->HasLifeTimeCoroutine());
  EXPECT_EQ(ship->LifeStage, game::Spaceship::SpaceshipLifeStage::Idle) << "no second landing";
  EXPECT_TRUE(fightsStarted.empty());
}

TEST_F(MapCanvasTest, TheStartButtonStartsTheFightWithTheShipOnceTheLoadoutPasses) {
  auto ship = TapIdleShip();
  // No weapon is equipped yet, so this press must stop at the loadout check and send no fight
  // start.
  ASSERT_TRUE(ui::UiDriver::Press(Path("Panel/StartFightButton")));
  Step(2);
  EXPECT_TRUE(fightsStarted.empty());
  EXPECT_EQ(popup->_errorPopup->Text(), "You need a weapon to enter a fight");
  EXPECT_TRUE(popup->gameObject().activeSelf()) << "a failed check keeps the pop-up open";

  // The weapon is equipped while the pop-up is closed, and the next tap opens it again on the same
  // ship. The slot sprites are thus read from an opening that already knows the new loadout.
  popup->Hide();
  EquipChargeable();
  TapAt({0, 0, 8});
  ASSERT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(ui::UiDriver::ReadSprite(Path("Panel/WeaponOneButton")).value(), "TransitionSlotFull");
  EXPECT_EQ(ui::UiDriver::ReadSprite(Path("Panel/WeaponTwoButton")).value(), "TransitionSlotEmpty");
  // The open pop-up holds the ship, so the wait cannot use up its idle time.
  Seconds(3.5);  // the error notice hides itself
  ASSERT_TRUE(ui::UiDriver::Press(Path("Panel/StartFightButton")));
  Step(2);
  // One entry in total: the refused press added none and the accepted one added exactly one.
  ASSERT_EQ(fightsStarted.size(), 1u);
  EXPECT_TRUE(fightsStarted[0] == ship);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_TRUE(ship->HasLifeTimeCoroutine()) << "the ship lives on until the map hands it over";
}

TEST_F(MapCanvasTest, WhileATutorialRunsTheStartAndCloseButtonsAreLeftToIt) {
  auto* tutorials = game::TutorialManager::Instance();
  tutorials->TutorialList.push_back(StubTutorial(game::TutorialID::OnMap));
  // The tutorial has to be running before the ship is tapped, because the buttons are checked as
  // they stand after the pop-up opens.
  tutorials->InstantiateTutorial(game::TutorialID::OnMap, false);
  ASSERT_TRUE(tutorials->CurrentTutorial());
  EquipChargeable();
  TapIdleShip();
  ASSERT_TRUE(popup->gameObject().activeSelf());
  // The listeners themselves are checked, not the effect of a press: the pop-up must leave both
  // buttons unbound, while without a tutorial it binds them.
  EXPECT_FALSE(popup->StartFightButton()->onClick.HasListeners());
  EXPECT_FALSE(popup->_closeButton->onClick.HasListeners());
}

// The two expected results part ways in the HubUnderAttack row. A hub around the ship is enough
// for the line, but the record also needs that hub to be in the Invasion state.
struct MapInvasionCase {
  std::string name;
  bool inArea;           // the ship sits in the hub's invasion area
  HubState state;
  bool lineShown;
  bool recorded;
};

void PrintTo(const MapInvasionCase& c, std::ostream* os) { *os << c.name; }

class PreFightInvasion : public MapCanvasTest, public ::testing::WithParamInterface<MapInvasionCase> {};

TEST_P(PreFightInvasion, TheLineFollowsTheShipsHubAndTheRecordItsInvasion) {
  const auto& c = GetParam();
  // Plants an old record first. The rows that expect none pass only if opening the pop-up clears
  // what an earlier ship left behind.
  game::RuntimeSharedVariables::UpdateLastInvasionInfo(true, "stale", 9);
  auto hub = MakeHub("Invaded", 0, 12, 6.0f);
  hub->Info.UniqueId = "u0000hub";
  hub->State = c.state;
  hub->NumberOfAliensRemaining = 3;
  // The hub stands at z = 12 with a radius of 6. A ship at 8 is 4 away and inside the area, one at
  // -8 is 20 away and outside. Both are 8 from the origin, so the tap is in range either way.
  TapIdleShip(0, c.inArea ? 8 : -8);
  ASSERT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(popup->_invasionEnemyText->gameObject().activeSelf(), c.lineShown);
  const auto& record = game::RuntimeSharedVariables::LastInvasionInfo();
  EXPECT_EQ(record.has_value(), c.recorded);
  if (c.recorded) EXPECT_EQ(record->HubInvasionId, "u0000hub");
}

INSTANTIATE_TEST_SUITE_P(Cases, PreFightInvasion,
                         ::testing::Values(MapInvasionCase{"NoHub", false, HubState::Invasion, false, false},
                                           MapInvasionCase{"HubInInvasion", true, HubState::Invasion, true, true},
                                           MapInvasionCase{"HubUnderAttack", true, HubState::UnderAttack, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MapCanvasTest, TheOpenPopUpFollowsOnlyItsOwnHubsStateChanges) {
  // The radius of 25 reaches the ship, which stands at z = 8 and so 22 away. The other hub is
  // about 79 away with a radius of 5, so the ship cannot belong to it.
  auto own = MakeHub("Own", 0, 30, 25.0f);
  own->Info.UniqueId = "u0000own";
  auto other = MakeHub("Other", 60, 60, 5.0f);
  other->Info.UniqueId = "u0000oth";
  TapIdleShip();
  // Starts from no record, so the one found at the end can come only from the state change of the
  // ship's own hub.
  ASSERT_FALSE(game::RuntimeSharedVariables::LastInvasionInfo());
  // The hub's field is set before the event is raised, so a listener that reads the hub finds the
  // state the event announces.
  other->State = HubState::Invasion;
  game::MapEvents::OnHubStateUpdatedInvoke(false, *other, HubState::Invasion);
  EXPECT_FALSE(game::RuntimeSharedVariables::LastInvasionInfo());
  own->State = HubState::Invasion;
  own->NumberOfAliensRemaining = 2;
  game::MapEvents::OnHubStateUpdatedInvoke(false, *own, HubState::Invasion);
  ASSERT_TRUE(game::RuntimeSharedVariables::LastInvasionInfo());
  EXPECT_EQ(game::RuntimeSharedVariables::LastInvasionInfo()->HubInvasionId, "u0000own");
}

TEST_F(MapCanvasTest, TheHudsInventoryButtonOpensTheInventoryAndHidesTheHudUntilItCloses) {
  ASSERT_TRUE(ui::UiDriver::Press("MapCanvas/InGameCanvas/Hud/InventoryButton"));
  Step(2);
  const auto inventory = canvas->AlienInventoryScreenInstantiated();
  ASSERT_TRUE(inventory);
  EXPECT_TRUE(inventory->IsOpened());
  EXPECT_FALSE(canvas->_inGameUI->activeSelf());
  // Closing the inventory must bring the HUD back without any call from the test.
  inventory->Close();
  Step(2);
  EXPECT_TRUE(canvas->_inGameUI->activeSelf());
}

TEST_F(MapCanvasTest, TheNearInvasionIconFollowsTheAvatarsInvasionArea) {
  // The avatar is 3 from the hub's centre, inside its radius of 5. At x = 50 it is 47 away and
  // outside.
  MakeHub("Hub", 3, 0, 5.0f);
  Step(5);
  EXPECT_TRUE(canvas->_nearInvasionIcon->enabled());
  MoveAvatarTo(50, 0);
  Step(5);
  EXPECT_FALSE(canvas->_nearInvasionIcon->enabled());
}

}  // namespace
