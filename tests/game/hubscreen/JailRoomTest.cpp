// The jail room: free places per tier, picks within them, the offload to the room's own hub with
// its success and failure, and the clearing countdown.
#include <nlohmann/json.hpp>

#include "Scripts/UI/MapUI/Hub/JailAlienButton.h"
#include "Scripts/UI/MapUI/Hub/UIJailHubRoom.h"
#include "game/backend_manager/FunctionsFixture.h"
#include "game/backend_manager/SentCalls.h"
#include "ui/Canvas.h"
#include "ui/UiDriver.h"
#include "ui/UiObject.h"

namespace {

using game::AlienInstance;
using game::HubData;
using nlohmann::json;

// Holds one jail room wired by hand from the few widgets the tests read. SetUp fills the title
// data and the player's bag; room stays empty until a test calls MakeRoom or assigns it, and
// InfoText and InfoShown go straight through it, so they may be called only after that.
class JailRoomTest : public FunctionsTest {
 protected:
  void SetUp() override {
    FunctionsTest::SetUp();
    game::HubTitleData hubTitle;
    // The tests use 0 experience for level 1 and 150 for level 2, on either side of the first
    // bound of 100. The capacities after level 2 are left at their defaults, so a test that raises
    // the experience further has to fill them in.
    hubTitle.hubExperienceBrackets = game::HubExperienceBrackets(100, 200, 300, 400, 500);
    // Level 1 holds 2/1/1, level 2 holds 4/2/2.
    hubTitle.JailInfo = game::JailInfo(24, game::JailTierCapacity(2, 1, 1), game::JailTierCapacity(4, 2, 2), {}, {}, {});
    Mirror().Title.HubTitleData = hubTitle;
    game::AlienTitleData aliens;
    // One entry a tier, at index tier - 1, with the ids alien_t1 to alien_t3. Alien() builds the
    // same strings, and that id is what ties a caught alien to its tier, since an instance is not
    // given the tier itself.
    aliens.Aliens = std::vector<game::AlienProperties>(3);
    for (int tier = 1; tier <= 3; ++tier) {
      (*aliens.Aliens)[tier - 1].FriendlyId = "alien_t" + std::to_string(tier);
      (*aliens.Aliens)[tier - 1].AlienTier = tier;
    }
    Mirror().Title.AlienTitleData = aliens;
    // The order matters to the button test at the end: indexes 0 and 1 are tier one, index 2 is
    // tier two.
    Mirror().Player.SetCaughtAliens({Alien(1, 1), Alien(1, 2), Alien(2, 3)});
  }
  // Each call makes a new value, so RemoveAlien in the tests has to find a pick by its content,
  // not by its address.
  static AlienInstance Alien(int tier, int id) { return AlienInstance("alien_t" + std::to_string(tier), id, std::nullopt); }
  // The hub id is fixed, because the offload test looks for it in the sent call. t1 to t3 count
  // the aliens already jailed, which the room takes off its capacity.
  static HubData Record(int jailExp, int t1, int t2, int t3) {
    HubData data("room-hub");
    data.JailRoomExp = jailExp;
    data.NumTierOneAlien = t1;
    data.NumTierTwoAlien = t2;
    data.NumTierThreeAlien = t3;
    return data;
  }
  // Init comes last: it is what brings in the record, and it writes the tier-one count into the
  // text wired above it. The drop-off button is left out, so a test that presses it adds its own.
  engine::Ref<game::UIJailHubRoom> MakeRoom(const HubData& record) {
    auto root = ui::CreateUiObject("JailRoom");
    room = root->AddComponent<game::UIJailHubRoom>();
    room->_amountParent = ui::CreateUiObject("Amount", root);
    room->_selectionParent = ui::CreateUiObject("Selection", root);
    room->_confirmParent = ui::CreateUiObject("Confirm", root);
    room->_selection_capturedAliensView = ui::CreateUiObject("CapturedAliens", room->_selectionParent);
    room->_timerText = ui::CreateUiObject("Timer", root)->AddComponent<ui::Text>();
    auto counter = ui::CreateUiObject("TierOneCount", root);
    room->_amount_tierOneCount = counter->AddComponent<game::TierSlotCounter>();
    room->_amount_tierOneCount->_numberText = counter->AddComponent<ui::Text>();
    auto confirmSelection = ui::CreateUiObject("ConfirmSelectionButton", room->_selectionParent);
    confirmSelection->AddComponent<ui::Image>();
    room->_confirmSelectionButton = confirmSelection->AddComponent<ui::Button>();
    auto info = ui::CreateUiObject("GeneralInfo", root);
    // Hidden from the start, so InfoShown turning true means that something opened the popup.
    info->SetActive(false);
    room->_generalInfo = info->AddComponent<game::SimplePopup>();
    // One popup serves several messages and the tests read it at any moment, so closing it must
    // not destroy it.
    room->_generalInfo->SetDestroyOnClose(false);
    room->_generalInfo->_text = ui::CreateUiObject("Text", info)->AddComponent<ui::Text>();
    room->Init(record);
    return room;
  }
  std::string InfoText() const { return room->_generalInfo->_text->text(); }
  bool InfoShown() const { return room->_generalInfo->gameObject().activeSelf(); }

  // Turns false once the room's object is destroyed, which is how the offload tests tell a closed
  // room from an open one.
  engine::Ref<game::UIJailHubRoom> room;
};

// jailExp selects the level and t1 to t3 are the jailed aliens; the remaining numbers are the
// expected results.
struct FreeCase {
  std::string name;
  int jailExp, t1, t2, t3;
  int level;
  int free1, free2, free3;
};

// googletest finds this overload by the argument's type and prints the case name on failure
// instead of the bytes of the struct.
void PrintTo(const FreeCase& c, std::ostream* os) { *os << c.name; }
class JailFreePlaces : public JailRoomTest, public ::testing::WithParamInterface<FreeCase> {};

TEST_P(JailFreePlaces, AreTheLevelsCapacityLessTheJailedNeverBelowZero) {
  const auto& c = GetParam();
  MakeRoom(Record(c.jailExp, c.t1, c.t2, c.t3));
  EXPECT_EQ(room->roomLevel(), c.level);
  EXPECT_EQ(room->FreePlaces(1), c.free1);
  EXPECT_EQ(room->FreePlaces(2), c.free2);
  EXPECT_EQ(room->FreePlaces(3), c.free3);
  // The counter shows the free places, not the jailed ones, and must be right straight after Init,
  // without a frame in between.
  EXPECT_EQ(room->_amount_tierOneCount->_numberText->text(), std::to_string(c.free1));
  // Tiers run from 1 to 3. A number on either side has to be answered with no slot, not looked up.
  EXPECT_FALSE(room->HasSlot(0));
  EXPECT_FALSE(room->HasSlot(4));
}

// Level 2 holds 4/2/2, so 1/2/0 jailed leaves 3/0/2. In the overfull case level 1 holds 2/1/1
// against 5/0/3 jailed: 2 - 5 and 1 - 3 are cut to 0, while tier two keeps its 1.
INSTANTIATE_TEST_SUITE_P(Cases, JailFreePlaces,
                         ::testing::Values(FreeCase{"EmptyLevelOne", 0, 0, 0, 0, 1, 2, 1, 1},
                                           FreeCase{"PartlyFilledLevelTwo", 150, 1, 2, 0, 2, 3, 0, 2},
                                           FreeCase{"OverfullTierIsZero", 0, 5, 0, 3, 1, 0, 1, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(JailRoomTest, PicksStayWithinTheFreePlacesAndFollowTheConfirmButton) {
  MakeRoom(Record(0, 1, 0, 0));  // one free place in tier one, one in tier two
  EXPECT_FALSE(room->_confirmSelectionButton->interactable());
  // A pick uses up a place before anything is sent: the first tier-one alien takes the last place
  // and the second is refused with false. Tiers are counted apart, so the tier-two alien still
  // fits.
  EXPECT_TRUE(room->AddAlien(Alien(1, 1)));
  EXPECT_FALSE(room->AddAlien(Alien(1, 2)));
  EXPECT_TRUE(room->AddAlien(Alien(2, 3)));
  EXPECT_EQ(room->SelectedAliens().size(), 2u);
  EXPECT_TRUE(room->_confirmSelectionButton->interactable());
  // The button has to follow the picks down as well as up, or an empty selection could be
  // confirmed.
  room->RemoveAlien(Alien(1, 1));
  room->RemoveAlien(Alien(2, 3));
  EXPECT_TRUE(room->SelectedAliens().empty());
  EXPECT_FALSE(room->_confirmSelectionButton->interactable());
}

TEST_F(JailRoomTest, TheSelectionPageTellsOfAnEmptyBagBeforeAFullJail) {
  MakeRoom(Record(0, 2, 1, 1));
  room->SwapToAlienSelection();
  EXPECT_EQ(InfoText(), "The Hub is at full Capacity.\nPlease comeback Later!");
  // The jail is still full here, so both complaints apply, and the text shows that the bag is
  // checked first.
  Mirror().Player.SetCaughtAliens({});
  room->SwapToAlienSelection();
  EXPECT_EQ(InfoText(), "You do not have enough aliens in your bag.\nPlease collect more!");
  // The page changes even when there is nothing to pick: the selection page replaces the amount
  // page, and just the list of aliens stays hidden.
  EXPECT_FALSE(room->_selection_capturedAliensView->activeSelf());
  EXPECT_TRUE(room->_selectionParent->activeSelf());
  EXPECT_FALSE(room->_amountParent->activeSelf());
}

TEST_F(JailRoomTest, AnOffloadGoesToTheRoomsOwnHubThanksAndClosesFiveSecondsLater) {
  // A different last visited hub, so the id in the sent call reveals whether it came from the
  // room's record or from here.
  Mirror().Game.LastHubVisited = HubData("another-hub");
  AnswerWith("OnHubAlienOffload", json{{"XpGained", 40}, {"SaveTime", NextSaveTime()}});
  MakeRoom(Record(0, 0, 0, 0));
  int refreshed = 0;
  room->OnRefreshHubData.Connect([&] { ++refreshed; });
  room->AddAlien(Alien(1, 1));
  room->ConfirmToServer();
  // This text is set by ConfirmToServer itself, before any answer. The refresh signal then marks
  // the moment the success has been handled.
  EXPECT_EQ(InfoText(), "Sending Aliens off to jail!\n Thank you for your contribution");
  ASSERT_TRUE(Until([&] { return refreshed == 1; }));
  ASSERT_EQ(Received("OnHubAlienOffload").size(), 1u);
  // Searching the dumped text keeps the check independent of where in the call the id sits.
  EXPECT_NE(Received("OnHubAlienOffload")[0].dump().find("room-hub"), std::string::npos);
  EXPECT_EQ(Received("OnHubAlienOffload")[0].dump().find("another-hub"), std::string::npos);
  EXPECT_EQ(InfoText(), "Thanks for offloading aliens, you earned\n +40 xp.");
  // 4.5 seconds falls short of the five-second close and 5.5 goes past it, with half a second of
  // slack on both sides for the frames that Until has run. The popup goes with the room, so
  // InfoText must not be called after this.
  engine->RunFor(4.5);
  EXPECT_TRUE(room);
  engine->RunFor(1.0);
  EXPECT_FALSE(room);
}

// The confirm button is heard while the room is enabled: a room shown again sends one offload a press.
TEST_F(JailRoomTest, ARoomEnabledAgainSendsOneOffloadAPress) {
  AnswerWith("OnHubAlienOffload", json{{"XpGained", 40}, {"SaveTime", NextSaveTime()}});
  MakeRoom(Record(0, 0, 0, 0));
  // The room was enabled before this button existed, so it needs another enable to start listening
  // to it.
  auto confirm = ui::CreateUiObject("ConfirmDropOffButton", room->_confirmParent);
  confirm->AddComponent<ui::Image>();
  room->_confirmDropOffButton = confirm->AddComponent<ui::Button>();
  // Two rounds are needed. If disabling left the listener in place, the second enable would add
  // another and one press would send two offloads.
  for (int shown = 0; shown < 2; ++shown) {
    room->gameObject().SetActive(false);
    room->gameObject().SetActive(true);
  }
  room->AddAlien(Alien(1, 1));
  room->_confirmDropOffButton->onClick.Invoke();
  // Waits a fixed time instead of using Until, because a surplus second call needs time to turn
  // up. Three seconds also ends before the room closes itself.
  engine->RunFor(3.0);
  EXPECT_EQ(Received("OnHubAlienOffload").size(), 1u);
}

TEST_F(JailRoomTest, AFailedOffloadSaysSoAndKeepsThePicks) {
  // An answer of nullopt stands for a failed call.
  AnswerWith("OnHubAlienOffload", std::nullopt);
  MakeRoom(Record(0, 0, 0, 0));
  room->AddAlien(Alien(1, 1));
  room->ConfirmToServer();
  // The sending message comes first in the same popup, so the test waits for the text to change.
  ASSERT_TRUE(Until([&] { return InfoText() == "Something went wrong."; }));
  EXPECT_TRUE(InfoShown());
  EXPECT_EQ(room->SelectedAliens().size(), 1u);
  // Six seconds is longer than the delay after a success, so a room that still exists shows that a
  // failure starts no closing countdown.
  engine->RunFor(6);
  EXPECT_TRUE(room);
}

struct ClockCase {
  std::string name;
  double seconds;
  std::string text;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
class JailClearingText : public ::testing::TestWithParam<ClockCase> {};

// ClearingText is static and takes the seconds left, so no engine or room is needed.
TEST_P(JailClearingText, CountsWholeHoursAndStopsAtZero) {
  EXPECT_EQ(game::UIJailHubRoom::ClearingText(GetParam().seconds), GetParam().text);
}

// 125.7 loses its fraction and splits into 2 minutes and 5 seconds. 26 * 3600 + 61 stays at 26
// hours instead of wrapping into a day, with 61 giving 01:01. A negative rest, once the clearing
// time has passed, shows as zero.
INSTANTIATE_TEST_SUITE_P(Cases, JailClearingText,
                         ::testing::Values(ClockCase{"Minutes", 125.7, "00:02:05"},
                                           ClockCase{"PastADay", 26 * 3600 + 61, "26:01:01"},
                                           ClockCase{"PastTheClearing", -30, "00:00:00"}),
                         [](const auto& info) { return info.param.name; });

// The shipped layout: one button per caught alien (disabled when its tier has no free place), picks
// by pressing, the confirmation's slots on their tiers, and the way back.
TEST_F(JailRoomTest, TheShippedRoomPicksAliensByTheirButtonsAndConfirmsThemOnTheirTiers) {
  // The room comes from its own template here, not from MakeRoom, and sits under a canvas because
  // the press paths start there.
  auto canvas = ui::CreateUiObject("Canvas");
  canvas->AddComponent<ui::Canvas>();
  auto object = engine::Instantiate(game::UIJailHubRoom::CreateTemplate(), canvas);
  room = object->GetComponent<game::UIJailHubRoom>();
  room->Init(Record(0, 0, 1, 0));  // level 1: tier one 2 free, tier two none, tier three 1
  Frames(2);
  ASSERT_TRUE(ui::UiDriver::Press("Canvas/JailRoom/Panel/AmountPage/SelectButton"));
  Frames(2);
  const auto& buttons = room->AllSelectedAlienButtons();
  ASSERT_EQ(buttons.size(), 3u);
  const auto button = [&](std::size_t i) { return buttons[i]->GetComponent<game::JailAlienButton>(); };
  EXPECT_TRUE(button(0)->_actionButton->interactable());
  EXPECT_FALSE(button(2)->_actionButton->interactable()) << "tier two has no free place";
  EXPECT_EQ(button(2)->_contextIndicator->sprite(), "JailAlienDisabled");
  EXPECT_FALSE(room->_confirmSelectionButton->interactable());

  // Press the first alien twice (picked, let go), then pick both tier-one aliens.
  const std::string alien = "Canvas/JailRoom/Panel/SelectionPage/CapturedAliens/Content/JailAlienButton";
  ASSERT_TRUE(ui::UiDriver::Press(alien));
  EXPECT_TRUE(button(0)->IsSelected());
  EXPECT_EQ(button(0)->_contextIndicator->sprite(), "JailAlienSelected");
  ASSERT_TRUE(ui::UiDriver::Press(alien));
  EXPECT_FALSE(button(0)->IsSelected());
  EXPECT_TRUE(room->SelectedAliens().empty());
  // ToggleSelected does from code what the press did, which also reaches the second alien.
  // Together they fill both free tier-one places.
  button(0)->ToggleSelected();
  button(1)->ToggleSelected();
  EXPECT_EQ(room->SelectedAliens().size(), 2u);
  EXPECT_TRUE(room->_confirmSelectionButton->interactable());

  ASSERT_TRUE(ui::UiDriver::Press("Canvas/JailRoom/Panel/SelectionPage/ConfirmSelectionButton"));
  Frames(2);
  ASSERT_EQ(room->AllConfirmedAlienButtons().size(), 2u);
  const auto slot = room->AllConfirmedAlienButtons()[0]->GetComponent<game::TieredAlienSlot>();
  EXPECT_EQ(slot->_slotBackGround->sprite(), "AlienTierOne");
  // The slots keep the order of the picks, so the first slot holds the alien with instance id 1.
  EXPECT_EQ(slot->AssignedAlien()->InstanceId, 1);
  ASSERT_TRUE(ui::UiDriver::Press("Canvas/JailRoom/Panel/ConfirmPage/BackButton"));
  Frames(2);
  // The confirmation's slots are dropped on the way back and have to be built anew from the picks,
  // which outlive them.
  EXPECT_TRUE(room->AllConfirmedAlienButtons().empty());
  EXPECT_EQ(room->SelectedAliens().size(), 2u) << "back from the confirmation keeps the picks";
  ASSERT_TRUE(ui::UiDriver::Press("Canvas/JailRoom/Panel/SelectionPage/BackButton"));
  Frames(2);
  EXPECT_TRUE(room->AllSelectedAlienButtons().empty());
  EXPECT_TRUE(room->SelectedAliens().empty()) << "back from the selection drops them";
}

}  // namespace
