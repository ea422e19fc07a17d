// The alien bag: one cell per caught alien on its tier's background, and the information screen
// of the alien tapped with its types, tier, health and the player's counts.
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/UI/AlienBag/AlienBagGridAdapter.h"
#include "Scripts/UI/AlienBag/AlienBagScreen.h"
#include "Scripts/UI/AlienBag/AlienInfoScreen.h"
#include "Scripts/UI/AlienBag/AlienInstanceViewsHolder.h"
#include "Scripts/UI/ItemInfo/Bubbles/InteractableUIElement.h"
#include "helpers/EngineTest.h"

namespace {

using game::AlienProperties;

// Sets up title data with three aliens, each for a case of its own: grub with a tier sprite and an
// encounter record, wisp with a sprite but no record, and odd on tier 7, which has no sprite.
class AlienBagTest : public EngineTest {
 protected:
  AlienBagTest() {
    BootEmpty();
    auto& mirror = *game::LocalDataStorage::Instance()->ServerData;
    mirror.Title.AlienTitleData = game::AlienTitleData{std::vector<AlienProperties>{
        Alien("grub", "Grub", 1, 80), Alien("wisp", "Wisp", 3, 250.5f), Alien("odd", "Odd", 7, 10)}};
    // The numbers are caught 2, killed 1 and met 5, as the last test reads them back from the
    // information screen.
    mirror.Player.SetEncounteredAliens({{"grub", 2, 1, 5}});
  }
  // Each alien gets one primary and one secondary type, so on the information screen the first
  // secondary element is shown and the second is hidden.
  static AlienProperties Alien(const std::string& id, const std::string& name, int tier, float health) {
    AlienProperties alien;
    alien.FriendlyId = id;
    alien.DisplayName = name;
    alien.AlienTier = tier;
    alien.Health = health;
    alien.BaseType = game::DamageType::Fire;
    alien.SecondaryType = std::vector<game::DamageType>{game::DamageType::Water};
    return alien;
  }
  // Replaces the whole list of caught aliens. Instance IDs count up from 1, so the same kind given
  // twice still makes two distinct catches: grub, grub become instances 1 and 2. The tests call it
  // before Open.
  void Catch(const std::vector<std::string>& ids) {
    std::vector<game::AlienInstance> caught;
    for (std::size_t i = 0; i < ids.size(); ++i) caught.emplace_back(ids[i], static_cast<int>(i) + 1, std::nullopt);
    game::LocalDataStorage::Instance()->ServerData->Player.SetCaughtAliens(caught);
  }
  // The frames run after showing give the grid time to build its cells before a test looks at
  // them.
  engine::Ref<game::AlienBagScreen> Open() {
    auto bag = game::AlienBagScreen::ShowAlienBag();
    Frames(3);
    return bag;
  }
  // Asks the list for a cell per data entry and leaves out those it has none for, so the result
  // can be shorter than the data. The cast relies on the grid making its cells of this one type.
  std::vector<game::AlienInstanceViewsHolder*> Cells(const engine::Ref<game::AlienBagScreen>& bag) {
    std::vector<game::AlienInstanceViewsHolder*> cells;
    for (int i = 0; i < static_cast<int>(bag->_alienScrollview->Data.size()); ++i)
      if (auto* cell = bag->_alienScrollview->_list->CellAt(i)) cells.push_back(static_cast<game::AlienInstanceViewsHolder*>(cell));
    return cells;
  }
  // The path is relative to the screen and must lead to an object with a Text component, as
  // neither step is checked.
  static std::string Text(const engine::Ref<game::AlienInfoScreen>& screen, const std::string& path) {
    return screen->gameObject().Find(path)->GetComponent<ui::Text>()->text();
  }
};

TEST_F(AlienBagTest, NoCaughtAlienGivesAnEmptyGridAndTheBagAnnouncesItself) {
  int opened = 0;
  // Connected before the bag is opened, since the event is raised during opening and a later
  // listener would miss it.
  game::GameplayEvents::OnAlienBagOpened().Connect([&](game::AlienBagScreen&) { ++opened; });
  auto bag = Open();
  ASSERT_TRUE(bag);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(bag->_alienScrollview->Data.empty());
  EXPECT_TRUE(Cells(bag).empty());
}

TEST_F(AlienBagTest, EachCaughtAlienHasACellOnItsTiersBackground) {
  Catch({"grub", "grub", "grub", "wisp"});
  auto bag = Open();
  const auto cells = Cells(bag);
  ASSERT_EQ(cells.size(), 4u) << "an alien caught three times has three cells";
  EXPECT_EQ(cells[0]->SlotIcon->sprite(), "tier_1");
  EXPECT_EQ(cells[2]->SlotIcon->sprite(), "tier_1");
  EXPECT_EQ(cells[3]->SlotIcon->sprite(), "tier_3");
}

TEST_F(AlienBagTest, AnAlienMissingFromTheTitleDataIsSkippedAndATierWithoutSpriteShowsNone) {
  // The unknown ghost comes first on purpose: skipping it must not leave a gap, so odd moves up to
  // cell 0 and grub to cell 1.
  Catch({"ghost", "odd", "grub"});
  auto bag = Open();
  const auto cells = Cells(bag);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_TRUE(log.Contains("[AlienBagScreen] No title data for the caught alien ghost; not shown"));
  EXPECT_EQ(cells[0]->SlotIcon->sprite(), "") << "tier 7 has no sprite";
  EXPECT_TRUE(log.Contains("[AlienBagGridAdapter] No tier sprite for tier 7"));
}

TEST_F(AlienBagTest, ATapShowsTheAliensDetailsAndALaterTapTheAlienTapped) {
  Catch({"grub", "wisp"});
  auto bag = Open();
  auto cells = Cells(bag);
  ASSERT_EQ(cells.size(), 2u);
  // Taps the second cell first, so a screen that simply showed the first alien would fail.
  cells[1]->SlotButton->onClick.Invoke();
  Frames(1);
  auto info = bag->_alienInfoScreenInstantiated;
  ASSERT_TRUE(info);
  EXPECT_EQ(Text(info, "Name"), "Wisp");
  EXPECT_EQ(Text(info, "Health/Text"), "250.5");
  EXPECT_EQ(Text(info, "AlreadyCaught/Text"), "0") << "no encounter record: zeros";
  EXPECT_TRUE(log.Contains("[AlienInfoScreen] - Could not find relevant alien met data alien wisp"));
  EXPECT_EQ(info->_alienTier->sprite(), "tier_3");
  EXPECT_EQ(info->_tierElement->ParseEnum(), "Tier 3");
  EXPECT_EQ(info->_types.PrimaryElement->ParseEnum(), "Fire");
  EXPECT_TRUE(info->_types.Secondary[0]->gameObject().activeSelf());
  EXPECT_FALSE(info->_types.Secondary[1]->gameObject().activeSelf());

  info->Close();
  Frames(1);
  cells[0]->SlotButton->onClick.Invoke();
  Frames(1);
  // As the same screen object is used again, each text must be written anew: the counts shown as 0
  // for wisp have to become grub's 2, 1 and 5.
  EXPECT_EQ(bag->_alienInfoScreenInstantiated, info) << "the kept screen opens again";
  EXPECT_TRUE(info->gameObject().activeSelf());
  EXPECT_EQ(Text(info, "Name"), "Grub");
  EXPECT_EQ(Text(info, "AlreadyCaught/Text"), "2");
  EXPECT_EQ(Text(info, "AlreadyKilled/Text"), "1");
  EXPECT_EQ(Text(info, "AlreadyMet/Text"), "5");
}

}  // namespace
