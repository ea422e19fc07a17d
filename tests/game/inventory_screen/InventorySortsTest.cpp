// The sorts and filters of the sort and filter panel: each stable, in both directions, favourites
// first and empty slots last; the filters; the panel keeping the shown list for an option that is
// no sort.
#include <string>
#include <vector>

#include "InventoryScreenTestItems.h"
#include "Scripts/UI/Inventory/Filtering/Filtering.h"
#include "Scripts/UI/Inventory/Filtering/InventorySorts.h"
#include "Scripts/UI/Inventory/InventoryEvents.h"

namespace {

using game::InventoryItemList;
using game::SortType;
using NameList = std::vector<std::string>;

// One list serves all the sorts and filters. It mixes entries that a given sort can rate with ones
// it cannot, has two favourites, and ends with two empty slots.
class InventorySortsTest : public InventoryScreenTestItems {
 protected:
  InventorySortsTest() {
    auto weapon = [&](const std::string& id, float damage, float maxDurability, game::BasicDamageType basic,
                      std::vector<game::DamageType> types) {
      auto d = Define<game::ProjectileItem>(id, game::CatalogItemType::Weapon, game::InventoryItemType::Projectile);
      d->Damage = damage;
      d->MaxDurability = maxDurability;
      d->BasicDamageType = basic;
      d->DamageTypes = std::move(types);
      return d;
    };
    auto gunA = weapon("gun_a", 10, 100, game::BasicDamageType::Physical, {game::DamageType::Fire});
    // With a maximum durability of 0 there is no ratio to work out, so the sort by use must place
    // this gun among the unrated entries instead of dividing.
    auto gunB = weapon("gun_b", 30, 0, game::BasicDamageType::Energy, {game::DamageType::Water});
    auto web = Define<game::ThrowableItem>("web", game::CatalogItemType::Weapon, game::InventoryItemType::Throwable);
    web->Damage = 20;
    web->MaxDurability = 10;
    // The capital S matters: by plain bytes "Shield" would come before "gun_a", while without case
    // it belongs between "potion" and "web".
    auto guard = Define<game::ShieldItem>("Shield", game::CatalogItemType::Shield, game::InventoryItemType::Shield);
    guard->MaxDurability = 50;
    auto helmet = Define<game::OutfitItem>("helmet", game::CatalogItemType::Item, game::InventoryItemType::Outfit);
    helmet->MaxDurability = 10;
    helmet->OutfitType = game::OutfitType::Head;
    auto potion = Define<game::PotionItem>("potion", game::CatalogItemType::Item, game::InventoryItemType::Potion);
    // id, obtained second, favourite, durability
    list = {Own(gunA, 1, 100, false, false, 50),    // ratio 0.5
            Own(gunA, 2, 300, true, false, 100),    // ratio 1, favourite
            Own(gunB, 3, 200, false, false, 5),     // no maximum: unrated
            Own(web, 4, 400, false, false, 10),     // throwables are not rated by use
            Own(guard, 5, 50, false, false, 10),    // ratio 0.2
            Own(helmet, 6, 250, false, false, 9),   // ratio 0.9
            OwnStack(potion, 3, 150, true),          // favourite stack
            game::MakeEmptySlot(), game::MakeEmptySlot()};
  }
  InventoryItemList list;
};

// The favourite flag says whether favourites go first, and the expected names include the empty
// slots at the end.
struct SortCase {
  std::string name;
  SortType type;
  bool descending;
  bool favourite;
  NameList expected;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

// Adds the case to the fixture; each case gets a newly built fixture and therefore a fresh list.
class InventorySortTable : public InventorySortsTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(InventorySortTable, SortsStablyWithFavouritesFirstAndEmptySlotsLast) {
  const auto& c = GetParam();
  auto filtering = engine::GameObject::Create("Filtering")->AddComponent<game::Filtering>();
  // Favourites first is on in a new panel, and selecting the favourite option switches it off.
  // Cases that want favourites first therefore leave it alone.
  if (!c.favourite) filtering->SelectType(SortType::Favourite);
  const auto sorted = filtering->GetSortedItems(c.type, c.descending, list);
  // The result may hold no list, so this has to stop the test before the next line dereferences
  // it.
  ASSERT_TRUE(sorted);
  EXPECT_EQ(Names(*sorted), c.expected);
}

// Entries a sort cannot rate follow the rated ones in both directions and keep their list order:
// by use gun_b#3, web#4, potion; by damage Shield#5, helmet#6, potion. Ties keep their order when
// descending too, so gun_a#1 stays before gun_a#2 from Z to A. With favourites first, each group
// is sorted by itself: newest first gives gun_a#2 (300) and potion (150), then web#4 (400) and the
// rest. The crafted option returns the list unchanged, even with favourites first.
INSTANTIATE_TEST_SUITE_P(
    Cases, InventorySortTable,
    ::testing::Values(
        SortCase{"NewestFirst", SortType::New, true, false,
                 {"web#4", "gun_a#2", "helmet#6", "gun_b#3", "potion", "gun_a#1", "Shield#5", "-", "-"}},
        SortCase{"OldestFirst", SortType::New, false, false,
                 {"Shield#5", "gun_a#1", "potion", "gun_b#3", "helmet#6", "gun_a#2", "web#4", "-", "-"}},
        SortCase{"NewestFirstFavouritesFirst", SortType::New, true, true,
                 {"gun_a#2", "potion", "web#4", "helmet#6", "gun_b#3", "gun_a#1", "Shield#5", "-", "-"}},
        SortCase{"MostUsedLast", SortType::Used, true, false,
                 {"gun_a#2", "helmet#6", "gun_a#1", "Shield#5", "gun_b#3", "web#4", "potion", "-", "-"}},
        SortCase{"LeastDurableFirst", SortType::Used, false, false,
                 {"Shield#5", "gun_a#1", "helmet#6", "gun_a#2", "gun_b#3", "web#4", "potion", "-", "-"}},
        SortCase{"HighestDamageFirst", SortType::Damage, true, false,
                 {"gun_b#3", "web#4", "gun_a#1", "gun_a#2", "Shield#5", "helmet#6", "potion", "-", "-"}},
        SortCase{"LowestDamageFirstFavouritesFirst", SortType::Damage, false, true,
                 {"gun_a#2", "potion", "gun_a#1", "web#4", "gun_b#3", "Shield#5", "helmet#6", "-", "-"}},
        SortCase{"AToZWithoutCase", SortType::Alphabet, false, false,
                 {"gun_a#1", "gun_a#2", "gun_b#3", "helmet#6", "potion", "Shield#5", "web#4", "-", "-"}},
        SortCase{"ZToA", SortType::Alphabet, true, false,
                 {"web#4", "Shield#5", "potion", "helmet#6", "gun_b#3", "gun_a#1", "gun_a#2", "-", "-"}},
        SortCase{"CraftedKeepsTheOrder", SortType::Crafted, true, true,
                 {"gun_a#1", "gun_a#2", "gun_b#3", "web#4", "Shield#5", "helmet#6", "potion", "-", "-"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(InventorySortsTest, TheNameOrderFoldsOnlyAsciiCaseAndComparesOtherLettersByCodePoint) {
  // By bytes the capital B (0x42) would come before the small a (0x61), so this holds only if case
  // is folded.
  EXPECT_TRUE(game::SortByAlphabet::Less("apple", "Banana"));
  // In UTF-8 the letter starts with byte 0xC3, above all of ASCII. Compared as signed chars it
  // would be negative and come first, so the comparison must treat bytes as unsigned.
  EXPECT_TRUE(game::SortByAlphabet::Less("Zebra", "\xC3\x84pfel")) << "Ä (U+00C4) after every ASCII letter";
  // The fallback to bytes puts G (0x47) before g (0x67), so names that differ only in case still
  // have a fixed order.
  EXPECT_TRUE(game::SortByAlphabet::Less("Gun", "gun")) << "equal without case: by bytes";
  // A name must not be less than itself, because the standard sort algorithms require a strict
  // ordering.
  EXPECT_FALSE(game::SortByAlphabet::Less("gun", "gun"));
  EXPECT_TRUE(game::SortByAlphabet::Less("gun", "gun 2"));
}

TEST_F(InventorySortsTest, TheFiltersKeepWeaponsOfATypeOrOutfitsOfAType) {
  using F = game::FilterByDamageType;
  EXPECT_EQ(Names(F::Filter(list, game::DamageType::Water, false)), (NameList{"gun_b#3"}));
  // None asks for no particular damage type but still needs an entry to have some, so web#4, a
  // weapon without any, drops out.
  EXPECT_EQ(Names(F::Filter(list, game::DamageType::None, false)), (NameList{"gun_a#1", "gun_a#2", "gun_b#3"}))
      << "weapons with damage types only";
  // For the basic damage type, None does not narrow the weapons at all, so web#4 stays in although
  // the fixture sets no basic type for it. The enum of the second argument selects this overload.
  EXPECT_EQ(Names(F::Filter(list, game::BasicDamageType::None, true)),
            (NameList{"gun_a#2", "gun_a#1", "gun_b#3", "web#4"}))
      << "every weapon, no shield, favourites first";
  EXPECT_EQ(Names(F::Filter(list, game::BasicDamageType::Energy, false)), (NameList{"gun_b#3"}));
  EXPECT_EQ(Names(game::FilterByOutfitType::Filter(list, game::OutfitType::Head, false)), (NameList{"helmet#6"}));
  EXPECT_TRUE(game::FilterByOutfitType::Filter(list, game::OutfitType::Shoes, false).empty());
}

// Records what the panel announces. It is a component because it is registered as the event's
// listener, and the two vectors grow together, so equal indices belong to the same event.
class ShownLists : public engine::Component {
 public:
  void On(const InventoryItemList& shown, std::optional<bool> filter) {
    lists.push_back(shown);
    filters.push_back(filter);
  }
  std::vector<InventoryItemList> lists;
  std::vector<std::optional<bool>> filters;
};

TEST_F(InventorySortsTest, ThePanelSortsItsListFiltersTheSameListEachTimeAndKeepsItForAnOptionThatIsNoSort) {
  auto filtering = engine::GameObject::Create("Filtering")->AddComponent<game::Filtering>();
  // Each option lists the item types it is offered for. The outfit option does not name
  // projectiles, so opening the panel for projectiles below leaves three of the four options.
  filtering->_types = {{SortType::Alphabet, {game::InventoryItemType::Projectile}},
                       {SortType::DamageType, {game::InventoryItemType::Projectile}},
                       {SortType::OutfitType, {game::InventoryItemType::Outfit}},
                       {SortType::Favourite, {game::InventoryItemType::Projectile}}};
  auto shown = filtering->gameObject().AddComponent<ShownLists>();
  // The listener must be in place before Init, which sorts and announces its first list during the
  // call.
  game::InventoryEvents::OnItemsShown().Add(shown.Get(), &ShownLists::On);

  filtering->Init(list, {game::InventoryItemType::Projectile}, false, false);
  EXPECT_EQ(filtering->ShownOptions(), (std::vector<SortType>{SortType::Alphabet, SortType::DamageType, SortType::Favourite}));
  ASSERT_EQ(shown->lists.size(), 1u);
  EXPECT_EQ(shown->filters.back(), false) << "a sort result becomes the current list";
  EXPECT_EQ(Names(shown->lists.back()).front(), "gun_a#2") << "A to Z, the favourite first";
  EXPECT_FALSE(filtering->IsCurrentlyDescending);

  filtering->SelectType(SortType::DamageType);
  // Fire leaves the two gun_a instances. Had Water been applied to that result, nothing would
  // remain, so finding gun_b#3 shows that each filter starts from the full list.
  filtering->Filter(game::DamageType::Fire);
  filtering->Filter(game::DamageType::Water);
  EXPECT_EQ(Names(shown->lists.back()), (NameList{"gun_b#3"})) << "Water filters the list Fire filtered too";
  EXPECT_EQ(shown->filters.back(), true);
  // The filter results were announced with true and did not replace the current list, which still
  // has all nine entries, empty slots included.
  EXPECT_EQ(filtering->CurrentItems().size(), list.size());

  // Counting from here makes the check depend on the one event that Sort raises, whatever
  // selecting and filtering announced before.
  const auto before = shown->lists.size();
  filtering->Sort(true);  // the selected option is a filter: the list stays as it is
  ASSERT_EQ(shown->lists.size(), before + 1);
  EXPECT_EQ(shown->lists.back().size(), list.size()) << "an option that is no sort passes the list on, never none";
  // The event is reached through a static function and not owned by this test, so the listener is
  // taken off before its component goes away.
  game::InventoryEvents::OnItemsShown().Remove(shown.Get(), &ShownLists::On);
}

TEST_F(InventorySortsTest, AnEmptyListIsLoggedAndReturnedByTheNewestSort) {
  // Even with favourites first, an empty list must come back empty; the sort only logs a message
  // about it.
  EXPECT_TRUE(game::SortByNew::Sort({}, true, true).empty());
  EXPECT_TRUE(log.ContainsPart("[SortByNew] - unsorted items list is null or empty"));
}

}  // namespace
