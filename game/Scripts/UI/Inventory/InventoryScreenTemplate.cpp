// The inventory screen's layout on a 1080 x 1920 canvas, and the one way to open it.
#include <string>

#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "Scripts/UI/Extentions/ScrollingGrid.h"
#include "Scripts/UI/Extentions/UiBuilders.h"
#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "Scripts/UI/Inventory/Filtering/Controls/FilterElements.h"
#include "Scripts/UI/Inventory/Filtering/Controls/SortByElements.h"
#include "Scripts/UI/Inventory/Filtering/Controls/SortingArrows.h"
#include "Scripts/UI/Inventory/Filtering/Controls/SortingTypeSelection.h"
#include "Scripts/UI/Inventory/Filtering/Filtering.h"
#include "Scripts/UI/Inventory/Grid/InventoryGridAdapter.h"
#include "Scripts/UI/Inventory/Grid/InventoryItemViewsHolder.h"
#include "Scripts/UI/Inventory/InventoryAmmoBar.h"
#include "Scripts/UI/Inventory/InventoryButtonMain.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/UI/Inventory/ItemSection.h"
#include "Scripts/UI/Inventory/Search/SearchBar.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreenHandler.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreenTemplates.h"
#include "Scripts/UI/Screens/ScreenInstantiation.h"
#include "engine/Find.h"
#include "ui/InputField.h"
#include "ui/Toggle.h"
#include "ui/UiObject.h"

namespace game {

namespace {

using ObjectRef = engine::Ref<engine::GameObject>;

using uibuild::Place;

// The caller gets the InventoryButtonMain and reaches the clickable part through its Button field.
// The object's name doubles as its caption, so "Melee" is both what the object is called and what
// the player reads.
ButtonRef MakeButton(const std::string& name, const ObjectRef& parent, float x, float y, float width, float height) {
  auto object = Place(name, parent, x, y, width, height);
  auto image = object->AddComponent<ui::Image>();
  auto main = object->AddComponent<InventoryButtonMain>();
  main->Button = object->AddComponent<ui::Button>();
  main->_image = image;
  main->_hasImageChange = true;
  main->_activeSprite = "button_active";
  main->_inactiveSprite = "button_inactive";
  auto label = ui::CreateUiObject("Text", object);
  label->GetComponent<ui::RectTransform>()->FillParent();
  main->_text = label->AddComponent<ui::Text>();
  main->_text->SetText(name);
  main->_hasTextChange = true;
  // Comes last, when the image, both sprite names and the label are already assigned, so the
  // button starts out in its inactive state.
  main->SetActive(false);
  return main;
}

// Hands back two things: the toggle as the result and its amount label through amountText, which
// the callers point at a field of the bar. The label gets no text here. At 250 wide and placed
// every 260, four of them end at 780 + 250 = 1030, inside the bar's 1040.
engine::Ref<ui::Toggle> MakeAmmoToggle(const std::string& name, const ObjectRef& bar, float x,
                                       engine::Ref<ui::Text>& amountText) {
  auto object = Place(name, bar, x, 0, 250, 70);
  object->AddComponent<ui::Image>();
  auto toggle = object->AddComponent<ui::Toggle>();
  auto text = ui::CreateUiObject("Amount", object);
  text->GetComponent<ui::RectTransform>()->FillParent();
  amountText = text->AddComponent<ui::Text>();
  return toggle;
}

// A pressable toggler that shows "on" and "off" sprites.
engine::Ref<UIElementToggler> MakeToggler(const std::string& name, const ObjectRef& parent, float x, float y, float width,
                                          float height) {
  auto object = Place(name, parent, x, y, width, height);
  auto toggler = object->AddComponent<UIElementToggler>();
  toggler->_image = object->AddComponent<ui::Image>();
  toggler->_toggleImage = toggler->_toggleSprite = true;
  toggler->_active = "toggle_on";
  toggler->_inactive = "toggle_off";
  object->AddComponent<ui::Button>();
  auto label = ui::CreateUiObject("Text", object);
  label->GetComponent<ui::RectTransform>()->FillParent();
  label->AddComponent<ui::Text>()->SetText(name);
  // Follows the sprite names and flags above, so that the toggler's first state is set with
  // everything it needs in place.
  toggler->Toggle(false);
  return toggler;
}

// The panel's option buttons (one row each) and, beside them, the arrows and the two type choosers.
void BuildSortControls(Filtering& filtering, const ObjectRef& panel) {
  // Fills the left 480 of the 1000 wide panel; the sort column starts at 520, which leaves a gap
  // of 40.
  auto optionsObject = Place("Options", panel, 0, 0, 480, 1000);
  auto options = optionsObject->AddComponent<FilterElements>();
  const std::pair<SortType, const char*> names[] = {
      {SortType::New, "New"},         {SortType::Used, "Used"},         {SortType::Damage, "Damage"},
      {SortType::DamageType, "DamageType"}, {SortType::OutfitType, "OutfitType"}, {SortType::Alphabet, "Alphabet"},
      {SortType::Favourite, "Favourite"}};
  // Seven rows go down from here in steps of 130: 880, 750, 620 and so on to 100. An eighth would
  // land at -30, below the panel's bottom edge, so another option needs a smaller step.
  float y = 880;
  for (const auto& [type, name] : names) {
    auto element = Place(name, optionsObject, 0, y, 480, 110);
    // The row object is stored beside its toggler, so that an option can be handled as a whole row
    // and not only through its toggle.
    options->_options.push_back({type, MakeToggler("Select", element, 0, 0, 480, 110), element});
    y -= 130;
  }
  filtering._filterElements = options;

  auto sortByObject = Place("SortBy", panel, 520, 0, 480, 1000);
  auto sortBy = sortByObject->AddComponent<SortByElements>();
  auto arrowsObject = Place("Arrows", sortByObject, 0, 880, 480, 110);
  auto arrows = arrowsObject->AddComponent<SortingArrows>();
  arrows->_ascendingToggler = MakeToggler("Ascending", arrowsObject, 0, 0, 220, 110);
  arrows->_descendingToggler = MakeToggler("Descending", arrowsObject, 260, 0, 220, 110);
  sortBy->_sortingArrows = arrows;

  // Takes the same rectangle as the outfit chooser below, under the arrows at 880. Both are built
  // switched off, and they would cover each other if shown together.
  auto damageObject = Place("DamageTypes", sortByObject, 0, 0, 480, 860);
  auto damage = damageObject->AddComponent<SortingDamageType>();
  float x = 0;
  for (const auto type : {BasicDamageType::Physical, BasicDamageType::Energy}) {
    damage->_primaryTypes.emplace_back(MakeToggler(EnumName(type), damageObject, x, 740, 220, 100), type);
    x += 260;
  }
  int index = 0;
  // Two columns, filled row by row: index % 2 picks the column and index / 2 the row. Steel has
  // index 5, so it goes to x = 260 and y = 620 - 2 * 120 = 380. The first row is at 620 because
  // the two primary types occupy 740.
  for (const auto type : {DamageType::Light, DamageType::Dark, DamageType::Fire, DamageType::Water, DamageType::Plant,
                          DamageType::Steel, DamageType::Air, DamageType::Electric, DamageType::Toxic, DamageType::Mind}) {
    damage->_secondaryTypes.emplace_back(
        MakeToggler(EnumName(type), damageObject, static_cast<float>(index % 2) * 260.0f,
                    620.0f - static_cast<float>(index / 2) * 120.0f, 220, 100),
        type);
    ++index;
  }
  damageObject->SetActive(false);
  sortBy->_sortingDamageType = damage;

  auto outfitObject = Place("OutfitTypes", sortByObject, 0, 0, 480, 860);
  auto outfit = outfitObject->AddComponent<SortingOutfitType>();
  index = 0;
  // The same two-column layout, but starting at 740 since there is no primary row above it.
  // Accessories, index 6, stands alone in the fourth row at x = 0 and y = 740 - 3 * 120 = 380.
  for (const auto type : {OutfitType::Shoes, OutfitType::Legs, OutfitType::BodyFirst, OutfitType::BodySecond,
                          OutfitType::BodyEquipment, OutfitType::Head, OutfitType::Accessories}) {
    outfit->_types.emplace_back(MakeToggler(EnumName(type), outfitObject, static_cast<float>(index % 2) * 260.0f,
                                            740.0f - static_cast<float>(index / 2) * 120.0f, 220, 100),
                                type);
    ++index;
  }
  outfitObject->SetActive(false);
  sortBy->_sortingOutfitType = outfit;
  filtering._sortByElements = sortBy;
}

// Builds the whole object tree under root and stores each part the screen script works with in its
// Properties, reached here through p. The screen component is added first because the button
// handlers below capture it. Positions count upwards from the bottom: the tabs are at 1720, the
// type rows at 1620, the grid from 200 to 1610 and the count label at 120.
void Build(engine::GameObject& root) {
  const ObjectRef self(&root);
  ui::EnsureRectTransform(root)->FillParent();
  auto screen = root.AddComponent<InventoryScreen>();
  auto& p = screen->Properties;

  auto tabs = Place("Tabs", self, 0, 1720, 1080, 120);
  p.Buttons.WeaponButtonScript = MakeButton("WeaponsTab", tabs, 40, 0, 480, 120);
  p.Buttons.ItemButtonScript = MakeButton("ItemsTab", tabs, 560, 0, 480, 120);
  // Turns an existing tab button into a section header. The dot is a child of the tab, and at 440
  // + 40 = 480 and 80 + 40 = 120 it fits exactly into the tab's upper right corner. The types are
  // what decides later whether the dot shows.
  auto section = [](const ButtonRef& tab, std::vector<CatalogItemType> types) {
    auto dot = Place("Dot", engine::Ref<engine::GameObject>(&tab->gameObject()), 440, 80, 40, 40);
    auto header = tab->gameObject().AddComponent<ItemSection>();
    header->_notificationImage = dot->AddComponent<ui::Image>();
    header->_catalogItemTypes = std::move(types);
    return header;
  };
  // Shields are a catalog type of their own but belong to the weapons tab, as they do in the
  // weapon type row and in the filter's weapon list. The three places have to agree.
  p.Miscs.WeaponMenu = section(p.Buttons.WeaponButtonScript, {CatalogItemType::Weapon, CatalogItemType::Shield});
  p.Miscs.ItemMenu = section(p.Buttons.ItemButtonScript, {CatalogItemType::Item});

  p.Miscs.WeaponTypesMenu = Place("WeaponTypes", self, 0, 1620, 1080, 90);
  p.Buttons.WeaponChargeableButton = MakeButton("Chargeable", p.Miscs.WeaponTypesMenu, 20, 0, 190, 90);
  p.Buttons.WeaponProjectileButton = MakeButton("Projectile", p.Miscs.WeaponTypesMenu, 230, 0, 190, 90);
  p.Buttons.WeaponMeleeButton = MakeButton("Melee", p.Miscs.WeaponTypesMenu, 440, 0, 190, 90);
  p.Buttons.WeaponThrowableButton = MakeButton("Throwable", p.Miscs.WeaponTypesMenu, 650, 0, 190, 90);
  p.Buttons.WeaponShieldButton = MakeButton("Shield", p.Miscs.WeaponTypesMenu, 860, 0, 190, 90);
  // Lies on the same rectangle as the weapon types, so just one of the two rows should be active
  // at a time. Switching this one off makes the weapons row the one visible at the start.
  p.Miscs.ItemTypesMenu = Place("ItemTypes", self, 0, 1620, 1080, 90);
  p.Buttons.ItemOutfitButton = MakeButton("Outfit", p.Miscs.ItemTypesMenu, 20, 0, 320, 90);
  p.Buttons.ItemPotionButton = MakeButton("Potion", p.Miscs.ItemTypesMenu, 380, 0, 320, 90);
  p.Buttons.ItemResourceButton = MakeButton("Resource", p.Miscs.ItemTypesMenu, 740, 0, 320, 90);
  p.Miscs.ItemTypesMenu->SetActive(false);

  auto ammo = Place("AmmoBar", self, 20, 1540, 1040, 70);
  auto bar = ammo->AddComponent<InventoryAmmoBar>();
  bar->_smallBoreToggler = MakeAmmoToggle("SmallBore", ammo, 0, bar->_smallBoreAmmoText);
  bar->_largeBoreToggler = MakeAmmoToggle("LargeBore", ammo, 260, bar->_largeBoreAmmoText);
  bar->_specialToggler = MakeAmmoToggle("Special", ammo, 520, bar->_specialBulletsAmmoText);
  bar->_tankToggler = MakeAmmoToggle("Tank", ammo, 780, bar->_tanksAmmoText);
  // The handler copies both references. That matters for toggle, which is bound to an element of a
  // temporary list that is gone once the loop ends.
  for (const auto& toggle : {bar->_smallBoreToggler, bar->_largeBoreToggler, bar->_specialToggler, bar->_tankToggler})
    toggle->onValueChanged.Connect([bar, toggle](bool on) {
      // Only a toggle that goes on is reported to the bar. Moving from one ammunition type to
      // another therefore gives one call, for the new type, and the old toggle's change to off is
      // ignored.
      if (on && bar) bar->SetActive(toggle);
    }, bar.Get());
  p.Miscs.AmmoBar = bar;
  ammo->SetActive(false);

  // The grid's top edge sits under the type row; the ammunition bar lowers it when shown.
  auto grid = Place("Grid", self, 40, 200, 1000, 1410);
  grid->AddComponent<ui::Image>();
  // The numbers fill the grid's width exactly: 4 * 235 for the cells plus 3 * 20 for the gaps is
  // 1000. A change to the column count, the cell width or the gap has to keep that sum.
  auto adapter = uibuild::AddScrollingGrid<InventoryGridAdapter>(*grid, InventoryItemViewsHolder::CellTemplate(),
                                                                 {ui::Axis::Vertical, 4, {235, 280}, {20, 20}});
  // A child of the screen and not of the grid, so it stays out of the scrolled content. The
  // adapter holds the reference, and the object starts hidden.
  adapter->_params.IncreaseSpace = Place("IncreaseSpace", self, 440, 120, 200, 70);
  adapter->_params.IncreaseSpace->AddComponent<ui::Image>()->SetSprite(adapter->_params.IncreaseSpaceSprite);
  adapter->_params.IncreaseSpace->SetActive(false);
  p.Miscs.InventoryGridAdapter = adapter;
  p.Miscs.InventoryGrid = grid->GetComponent<ui::RectTransform>();

  p.Miscs.InventorySize = Place("Count", self, 40, 120, 300, 70)->AddComponent<ui::Text>();
  auto filterButton = Place("FilterButton", self, 760, 120, 280, 70);
  filterButton->AddComponent<ui::Image>();
  p.Buttons.FilterButton = filterButton->AddComponent<ui::Button>();
  p.Buttons.FilterButton->onClick.Connect([screen] {
    if (screen) screen->ToggleFiltering();
  }, screen.Get());

  // Starts at the grid's lower left corner and, being 1000 high, covers the lower part of the
  // grid's 1410 while it is open.
  auto filteringObject = Place("Filtering", self, 40, 200, 1000, 1000);
  filteringObject->AddComponent<ui::Image>();
  auto filtering = filteringObject->AddComponent<Filtering>();
  using T = InventoryItemType;
  const std::vector<T> weapons{T::Projectile, T::Chargeable, T::Melee, T::Throwable, T::Shield};
  const std::vector<T> items{T::Potion, T::Outfit, T::Resource};
  // The five weapon types followed by the three item types, for the sort types that suit any item.
  std::vector<T> everything = weapons;
  everything.insert(everything.end(), items.begin(), items.end());
  filtering->_weaponTypes = weapons;
  filtering->_itemTypes = items;
  // Maps each sort type to the item types it applies to. A potion is listed only under New,
  // Alphabet and Favourite, while a throwable also has Damage and DamageType but not Used. The
  // same seven sort types get their option rows in BuildSortControls, so a new one needs an entry
  // in both.
  filtering->_types = {{SortType::New, everything},
                       {SortType::Used, {T::Projectile, T::Chargeable, T::Melee, T::Shield, T::Outfit}},
                       {SortType::Damage, {T::Projectile, T::Chargeable, T::Melee, T::Throwable}},
                       {SortType::DamageType, {T::Projectile, T::Chargeable, T::Melee, T::Throwable}},
                       {SortType::OutfitType, {T::Outfit}},
                       {SortType::Alphabet, everything},
                       {SortType::Favourite, everything}};
  BuildSortControls(*filtering, filteringObject);
  p.Miscs.Filtering = filtering;
  filteringObject->SetActive(false);

  auto search = Place("SearchBar", self, 360, 120, 380, 70);
  search->AddComponent<ui::Image>();
  auto searchBar = search->AddComponent<SearchBar>();
  searchBar->SearchField = search->AddComponent<ui::InputField>();
  auto searchText = ui::CreateUiObject("Text", search);
  searchText->GetComponent<ui::RectTransform>()->FillParent();
  searchBar->SearchField->SetTextComponent(searchText->AddComponent<ui::Text>());
  // Sits at the right end of the bar, 310 + 70 = 380. It starts hidden because the field is empty;
  // the search bar shows it as soon as there is text.
  searchBar->_clearTextButton = Place("ClearText", search, 310, 0, 70, 70)->AddComponent<ui::Button>();
  searchBar->_clearTextButton->gameObject().AddComponent<ui::Image>();
  searchBar->_clearTextButton->gameObject().SetActive(false);
  p.Miscs.SearchBar = searchBar;

  // The information screens open under this object, over the grid.
  auto handler = ui::CreateUiObject("ItemInfoScreens", self);
  handler->GetComponent<ui::RectTransform>()->FillParent();
  screen->ItemInfoScreenHandler = handler->AddComponent<ItemInfoScreenHandler>();
  // Needs the handler component to exist already, since the handler is passed by reference.
  ItemInfoScreenTemplates::Install(*screen->ItemInfoScreenHandler);

  // Centred across the canvas, with 240 free on either side of its 600, and hidden at the start.
  p.Miscs.EmptySearchPopup = Place("EmptySearchPopup", self, 240, 800, 600, 200);
  p.Miscs.EmptySearchPopup->AddComponent<ui::Text>()->SetText("No items found");
  p.Miscs.EmptySearchPopup->SetActive(false);

  auto close = Place("CloseButton", self, 920, 1850, 140, 60);
  close->AddComponent<ui::Image>();
  close->AddComponent<ui::Button>()->onClick.Connect([screen] {
    if (screen) screen->Close();
  }, screen.Get());
}

}  // namespace

// Only pairs the name with the build function; nothing is created until the template is used.
engine::Template InventoryScreen::CreateTemplate() { return {TEMPLATE_NAME, Build}; }

engine::Ref<InventoryScreen> InventoryScreen::ShowInventory(const std::optional<std::vector<InventoryItemType>>& types,
                                                            int slotIndex) {
  // An inventory that is already open is returned as it is. The types and the slot index of this
  // call are then ignored, so an open normal inventory does not change to pre-fight mode.
  if (auto open = engine::FindObjectOfType<InventoryScreen>()) return open;
  auto screen = InstantiateScreen<InventoryScreen>("InventoryCanvas");
  // The result can be empty, so a caller has to test it before use.
  if (!screen) return {};
  // Init has to come before Open, so that the mode and its slot are settled by the time the screen
  // opens.
  screen->Init(types, slotIndex);
  screen->Open(true);
  return screen;
}

}  // namespace game
