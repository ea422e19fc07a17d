// The sort panel's on-screen controls: the option buttons, the direction arrows and the two type
// choosers, and what pressing them does to the shown list.
#include "InventoryScreenTestItems.h"
#include "Scripts/Scriptables/Items/ResourceItem.h"
#include "Scripts/UI/Inventory/Filtering/Controls/FilterElements.h"
#include "Scripts/UI/Inventory/Filtering/Controls/SortByElements.h"
#include "Scripts/UI/Inventory/Filtering/Controls/SortingArrows.h"
#include "Scripts/UI/Inventory/Filtering/Controls/SortingTypeSelection.h"
#include "Scripts/UI/Inventory/Filtering/Filtering.h"
#include "Scripts/UI/Inventory/InventoryEvents.h"
#include "ui/UiObject.h"

namespace {

using T = game::InventoryItemType;
using C = game::CatalogItemType;
using Toggler = engine::Ref<game::UIElementToggler>;

// The constructor wires a complete panel from bare objects and connects a listener, so a test
// needs only Init, a few presses and a look at `shown`. All three items are melee weapons, and
// every Init below asks for melee alone.
class SortPanelControlsTest : public InventoryScreenTestItems {
 protected:
  SortPanelControlsTest() {
    panel = ui::CreateUiObject("Filtering");
    filtering = panel->AddComponent<game::Filtering>();
    // Each entry pairs an option with the item types it is offered for. With melee alone
    // requested, DamageType qualifies through its Melee entry, while OutfitType, which lists only
    // Outfit, is hidden.
    filtering->_types = {{game::SortType::New, {T::Melee, T::Outfit}},
                         {game::SortType::Alphabet, {T::Melee, T::Outfit}},
                         {game::SortType::DamageType, {T::Melee}},
                         {game::SortType::OutfitType, {T::Outfit}},
                         {game::SortType::Favourite, {T::Melee, T::Outfit}}};
    auto optionsObject = ui::CreateUiObject("Options", panel);
    options = optionsObject->AddComponent<game::FilterElements>();
    // One element per entry of _types, in the same order, so New comes first. The toggler sits on
    // a child of the element, which lets a test read the element's visibility and the toggler's
    // selection separately.
    for (const auto& option : filtering->_types) {
      auto element = ui::CreateUiObject("Option" + std::to_string(static_cast<int>(option.Type)), optionsObject);
      options->_options.push_back({option.Type, MakeToggler("Select", element), element});
    }
    auto sortBy = ui::CreateUiObject("SortBy", panel);
    elements = sortBy->AddComponent<game::SortByElements>();
    auto arrowsObject = ui::CreateUiObject("Arrows", sortBy);
    arrows = arrowsObject->AddComponent<game::SortingArrows>();
    arrows->_ascendingToggler = MakeToggler("Up", arrowsObject);
    arrows->_descendingToggler = MakeToggler("Down", arrowsObject);
    auto damageObject = ui::CreateUiObject("DamageTypes", sortBy);
    damage = damageObject->AddComponent<game::SortingDamageType>();
    damage->_primaryTypes = {{MakeToggler("Physical", damageObject), game::BasicDamageType::Physical}};
    damage->_secondaryTypes = {{MakeToggler("Fire", damageObject), game::DamageType::Fire}};
    auto outfitObject = ui::CreateUiObject("OutfitTypes", sortBy);
    outfit = outfitObject->AddComponent<game::SortingOutfitType>();
    outfit->_types = {{MakeToggler("Head", outfitObject), game::OutfitType::Head}};
    elements->_sortingArrows = arrows;
    elements->_sortingDamageType = damage;
    elements->_sortingOutfitType = outfit;
    filtering->_filterElements = options;
    filtering->_sortByElements = elements;
    panel->SetActive(false);  // enabled again with every part set, as a template's copy is
    panel->SetActive(true);
    // Connected only after the panel is enabled again, so `shown` records what the tests trigger.
    // The optional flag of the event is ignored here.
    game::InventoryEvents::OnItemsShown().Connect(
        [this](const game::InventoryItemList& list, std::optional<bool>) { shown = Names(list); }, panel.Get());

    // The three items give a different order for each sort. Their times 30, 20 and 10 make newest
    // first sword, torch, axe, while the alphabet gives axe, sword, torch. Only the sword is set
    // to Physical and only the torch has Fire, so each damage filter leaves exactly one item.
    auto sword = Define<game::MeleeItem>("sword", C::Weapon, T::Melee);
    sword->BasicDamageType = game::BasicDamageType::Physical;
    auto torch = Define<game::MeleeItem>("torch", C::Weapon, T::Melee);
    torch->DamageTypes = {game::DamageType::Fire};
    auto axe = Define<game::MeleeItem>("axe", C::Weapon, T::Melee);
    list = {Own(sword, 1, 30), Own(torch, 2, 20), Own(axe, 3, 10)};
  }
  // The button must be on the same object as the toggler, because Press reaches it from the
  // toggler with GetComponent.
  static Toggler MakeToggler(const std::string& name, const engine::Ref<engine::GameObject>& parent) {
    auto object = ui::CreateUiObject(name, parent);
    object->AddComponent<ui::Button>();
    return object->AddComponent<game::UIElementToggler>();
  }
  // Invokes the click event directly, with no pointer input involved.
  static void Press(const Toggler& toggler) { toggler->GetComponent<ui::Button>()->onClick.Invoke(); }
  // A type that is not among the options falls back to the first one, because a reference has to
  // be returned. This relies on the constructor having filled the list.
  const game::FilterElements::OptionView& Option(game::SortType type) const {
    for (const auto& option : options->_options)
      if (option.Type == type) return option;
    return options->_options.front();
  }

  engine::Ref<engine::GameObject> panel;
  engine::Ref<game::Filtering> filtering;
  engine::Ref<game::FilterElements> options;
  engine::Ref<game::SortByElements> elements;
  engine::Ref<game::SortingArrows> arrows;
  engine::Ref<game::SortingDamageType> damage;
  engine::Ref<game::SortingOutfitType> outfit;
  game::InventoryItemList list;
  // Names of the latest list shown, each as id#instance. It keeps its old content until the next
  // event, so a test that expects no event must clear it first.
  std::vector<std::string> shown;
};

TEST_F(SortPanelControlsTest, TheOptionsOfferedForTheTypeAreShownWithTheFirstSelected) {
  filtering->Init(list, {T::Melee}, false, false);
  EXPECT_TRUE(Option(game::SortType::DamageType).Element->activeSelf());
  EXPECT_FALSE(Option(game::SortType::OutfitType).Element->activeSelf()) << "no outfits here";
  EXPECT_TRUE(Option(game::SortType::New).Selection->Active);
  EXPECT_FALSE(Option(game::SortType::Alphabet).Selection->Active);
  EXPECT_TRUE(Option(game::SortType::Favourite).Selection->Active) << "favourites first by default";
  EXPECT_TRUE(arrows->gameObject().activeSelf());
  EXPECT_TRUE(arrows->_descendingToggler->Active) << "newest first";
  EXPECT_EQ(shown, (std::vector<std::string>{"sword#1", "torch#2", "axe#3"}));
}

TEST_F(SortPanelControlsTest, PressingAnOptionSortsAndTheArrowsFlipTheDirection) {
  filtering->Init(list, {T::Melee}, false, false);
  // New starts descending and Alphabet ascending, so choosing an option sets the direction as well
  // as the sort key.
  Press(Option(game::SortType::Alphabet).Selection);
  EXPECT_EQ(shown, (std::vector<std::string>{"axe#3", "sword#1", "torch#2"}));
  EXPECT_TRUE(Option(game::SortType::Alphabet).Selection->Active);
  EXPECT_FALSE(Option(game::SortType::New).Selection->Active);
  EXPECT_TRUE(arrows->_ascendingToggler->Active) << "A to Z";
  // Without the clear, a press that did nothing and a press that showed the same list again would
  // look alike.
  shown.clear();
  Press(arrows->_ascendingToggler);
  EXPECT_TRUE(shown.empty()) << "the arrow of the current direction does nothing";
  Press(arrows->_descendingToggler);
  // The alphabet reversed. It differs from newest first, which starts with the sword, so the arrow
  // changed only the direction and kept the chosen option.
  EXPECT_EQ(shown, (std::vector<std::string>{"torch#2", "sword#1", "axe#3"}));
  EXPECT_TRUE(filtering->IsCurrentlyDescending);
}

TEST_F(SortPanelControlsTest, TheDamageTypeOptionShowsItsChooserWhosePicksFilter) {
  filtering->Init(list, {T::Melee}, false, false);
  // The chooser takes the place of the arrows: while one is active the other is not.
  Press(Option(game::SortType::DamageType).Selection);
  EXPECT_TRUE(damage->gameObject().activeSelf());
  EXPECT_FALSE(arrows->gameObject().activeSelf());
  Press(damage->_secondaryTypes[0].first);
  EXPECT_EQ(shown, (std::vector<std::string>{"torch#2"}));
  EXPECT_TRUE(damage->_secondaryTypes[0].first->Active);
  // The new pick replaces the earlier one instead of adding to it. No item here is both Physical
  // and Fire, so the two filters combined would have left an empty list.
  Press(damage->_primaryTypes[0].first);
  EXPECT_EQ(shown, (std::vector<std::string>{"sword#1"}));
  EXPECT_FALSE(damage->_secondaryTypes[0].first->Active) << "one type at a time";
  // Reset undoes both parts: the arrows return in place of the chooser, and the picked type is no
  // longer marked.
  filtering->Reset();
  EXPECT_FALSE(damage->gameObject().activeSelf());
  EXPECT_TRUE(arrows->gameObject().activeSelf());
  EXPECT_FALSE(damage->_primaryTypes[0].first->Active);
}

}  // namespace
