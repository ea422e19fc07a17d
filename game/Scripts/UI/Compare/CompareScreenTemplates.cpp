/*
 * Builds the compare screen and its three card kinds in code. Each public function returns a
 * template, a name with a builder that fills an empty root object when the template is
 * instantiated. The cards share CardBase and add their own bars and rows through the helpers above
 * them; Screen assembles the chooser, headers, list and empty notice and wires them into the
 * CompareScreen component. Child names matter throughout, because the card's view holder finds its
 * views by those exact paths.
 */
#include "Scripts/UI/Compare/CompareScreenTemplates.h"

#include <string>

#include "Scripts/UI/Extentions/UiBuilders.h"
#include "Scripts/UI/Compare/ChooseTypeScreen.h"
#include "Scripts/UI/Compare/CompareScreen.h"
#include "Scripts/UI/Compare/CompareScreenListAdapter.h"
#include "Scripts/UI/Compare/DifferenceUIElement.h"
#include "Scripts/UI/Compare/UpperCompareScreen.h"
#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "Scripts/UI/Inventory/InventoryButtonMain.h"
#include "Scripts/UI/ItemInfo/Bubbles/InteractableUIElement.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreenTemplates.h"
#include "ui/RectMask.h"
#include "ui/ScrollRect.h"
#include "ui/UiObject.h"

namespace game {

namespace {

using ObjectRef = engine::Ref<engine::GameObject>;
// Shared by the card root, the visible card area and the list's cell size, which have to agree for
// a card to fill its cell.
constexpr float kCardHeight = 1300;

using uibuild::Place;

engine::Ref<ui::Image> AddImage(const std::string& name, const ObjectRef& parent, float x, float y, float w, float h) {
  return Place(name, parent, x, y, w, h)->AddComponent<ui::Image>();
}

engine::Ref<ui::Text> AddText(const std::string& name, const ObjectRef& parent, float x, float y, float w, float h) {
  auto text = Place(name, parent, x, y, w, h)->AddComponent<ui::Text>();
  // Texts don't take taps, so a tap on one reaches the button or card beneath it.
  text->SetRaycastTarget(false);
  return text;
}

engine::Ref<ui::Button> AddButton(const std::string& name, const ObjectRef& parent, float x, float y, float w, float h) {
  auto object = Place(name, parent, x, y, w, h);
  // The image shares the object with the button; the list adapter fetches it from there to swap
  // the arrow sprites.
  object->AddComponent<ui::Image>();
  return object->AddComponent<ui::Button>();
}

// A marker: its arrow, its difference text, and the stat icon and text it recolours.
engine::Ref<DifferenceUIElement> AddMarker(const std::string& name, const ObjectRef& parent, float x, float y,
                                           const engine::Ref<ui::Image>& icon, const engine::Ref<ui::Text>& text) {
  auto object = Place(name, parent, x, y, 160, 60);
  auto marker = object->AddComponent<DifferenceUIElement>();
  marker->_rectTransform = object->GetComponent<ui::RectTransform>();
  marker->_image = object->AddComponent<ui::Image>();
  marker->_text = AddText("Text", object, 40, 0, 120, 60);
  marker->_imageToChange = icon;
  marker->_textToChange = text;
  // A marker changes an icon or a text only if it was given one, so those built with empty
  // references affect nothing but themselves.
  marker->_changeSprite = icon.Get() != nullptr;
  marker->_changeTextColor = text.Get() != nullptr;
  // Starts hidden, because there is no difference to show until a card has been compared.
  marker->SetUIElementsVisibility(false);
  return marker;
}

// One row with its icon on the row object, plus "Text" and "DifferenceStat" children, the names
// the view holder looks for. The type takes effect only when element is true, which also makes the
// row tappable.
void AddStatRow(const std::string& name, const ObjectRef& card, float y, InteractableUIType type, bool element = false) {
  auto row = Place(name, card, 40, y, 700, 80);
  auto icon = row->AddComponent<ui::Image>();
  if (element) {
    row->AddComponent<ui::Button>();
    auto bubble = row->AddComponent<InteractableUIElement>();
    bubble->_type = type;
    // The bubble is spawned under the card rather than the row, which keeps it among the list's
    // children, where the adapter finds and removes it on the next bind.
    bubble->_spawnTransform = card;
    bubble->_popupInfoPrefab = ItemInfoScreenTemplates::PopupInfo();
  }
  auto text = AddText("Text", row, 100, 0, 300, 80);
  AddMarker("DifferenceStat", row, 420, 10, icon, text);
}

// A bar with a reference fill, a positive and a negative fill, a same-stats mark, a text and a marker.
ObjectRef AddBar(const std::string& name, const ObjectRef& card, float y) {
  auto bar = Place(name, card, 40, y, 700, 80);
  // The three fills cover the same 500 by 40 area and are filled horizontally, so a fill amount of
  // 0.5 shows 250 units of one.
  for (const char* fill : {"Fill", "Pos", "Neg"}) {
    auto image = AddImage(fill, bar, 0, 20, 500, 40);
    image->SetType(ui::ImageType::Filled);
    image->SetFillMethod(ui::FillMethod::Horizontal);
  }
  // Only the image component is switched off, not the object; the holder keeps a reference to that
  // component.
  AddImage("SameStats", bar, 510, 20, 40, 40)->SetEnabled(false);
  AddText("Text", bar, 560, 0, 140, 80);
  AddMarker("DifferencePopup", bar, 0, 25, {}, {});
  return bar;
}

// Builds what the three card kinds have in common: name, picture, rarity, arrows and durability
// bar. The returned reference is the root itself, ready for further children.
ObjectRef CardBase(engine::GameObject& root) {
  const ObjectRef card(&root);
  ui::EnsureRectTransform(root)->SetSizeDelta({1080, kCardHeight});
  root.AddComponent<ui::Image>();
  // The text sits one level down, giving the path "ItemName/Text".
  AddText("Text", Place("ItemName", card, 40, 1180, 1000, 100), 0, 0, 1000, 100);
  auto picture = Place("ItemImage", card, 340, 800, 400, 360);
  picture->AddComponent<ui::Image>();
  // The picture ignores taps so that they reach the button, which covers the whole 400 by 360
  // slot.
  AddImage("Image", picture, 20, 20, 360, 320)->SetRaycastTarget(false);
  AddImage("Equipped", picture, 300, 260, 100, 100)->gameObject().SetActive(false);
  AddButton("Button", picture, 0, 0, 400, 360);
  AddImage("Rarity", card, 800, 1080, 200, 80);
  AddButton("RightArrow", card, 960, 900, 100, 140);
  AddButton("LeftArrow", card, 20, 900, 100, 140);
  AddBar("ProgressBarDurability", card, 680);
  return card;
}

void AddTypes(const ObjectRef& card, bool secondary) {
  auto types = Place("Types", card, 40, 1080, 600, 90);
  auto primary = Place("Primary", types, 0, 0, 90, 90);
  auto type = Place("Type", primary, 0, 0, 90, 90);
  type->AddComponent<ui::Image>();
  type->AddComponent<ui::Button>();
  auto element = type->AddComponent<InteractableUIElement>();
  element->_type = InteractableUIType::Type;
  element->_spawnTransform = card;
  element->_popupInfoPrefab = ItemInfoScreenTemplates::PopupInfo();
  // Without secondary icons the "Secondary" object is not created at all, and the holder's two
  // secondary lists stay empty.
  if (!secondary) return;
  auto others = Place("Secondary", types, 120, 0, 220, 90);
  float x = 0;
  for (const char* name : {"Type", "Type1"}) {
    auto icon = Place(name, others, x, 0, 90, 90);
    icon->AddComponent<ui::Image>();
    icon->AddComponent<ui::Button>();
    auto bubble = icon->AddComponent<InteractableUIElement>();
    bubble->_type = InteractableUIType::Type;
    bubble->_spawnTransform = card;
    bubble->_popupInfoPrefab = ItemInfoScreenTemplates::PopupInfo();
    // Hidden at first, as an item need not have secondary types.
    icon->SetActive(false);
    // Icons are 90 wide, so a step of 110 leaves a gap of 20; the second one ends at 200, inside
    // the 220 wide parent.
    x += 110;
  }
}

engine::Ref<InventoryButtonMain> KindButton(const std::string& name, const ObjectRef& parent, float x) {
  auto object = Place(name, parent, x, 0, 300, 90);
  auto main = object->AddComponent<InventoryButtonMain>();
  // Image and button are put on the same object and handed to the component, which gets separate
  // sprites for its active and inactive state.
  main->_image = object->AddComponent<ui::Image>();
  main->Button = object->AddComponent<ui::Button>();
  main->_hasImageChange = true;
  main->_activeSprite = "button_active";
  main->_inactiveSprite = "button_inactive";
  return main;
}

engine::Ref<UpperCompareScreen> Header(const std::string& name, const ObjectRef& root) {
  auto object = Place(name, root, 0, 1700, 1080, 100);
  auto header = object->AddComponent<UpperCompareScreen>();
  header->_textList = {AddText("Counter", object, 0, 0, 1080, 100)};
  // The screen has one header for each of weapons, shields and outfits, so each starts hidden
  // until it is wanted.
  object->SetActive(false);
  return header;
}

}  // namespace

engine::Template CompareScreenTemplates::WeaponCard() {
  return {"WeaponCompareCard", [](engine::GameObject& root) {
            auto card = CardBase(root);
            AddTypes(card, true);
            auto charge = AddBar("ProgressBarCharge", card, 580);
            AddImage("ProgressBarType", charge, 0, 0, 500, 80)->SetRaycastTarget(false);
            // Added to the bar object itself, where the view holder looks for it. The bar must
            // already be built, because its "Fill" child is fetched two lines down.
            auto toggler = charge->AddComponent<UIElementToggler>();
            toggler->_toggleImage = toggler->_toggleAlpha = true;
            toggler->_image = charge->Find("Fill")->GetComponent<ui::Image>();
            // Rows are 80 high and placed 90 apart, from 480 down to 120, which leaves a gap of 10
            // between them.
            AddStatRow("DamageStat", card, 480, InteractableUIType::Damage);
            // The view holder reads this row as the cool-down value, in keeping with the fire rate
            // type given here; the "CooldownStat" row below holds the reload time.
            AddStatRow("ReloadStat", card, 390, InteractableUIType::FireRate);
            AddStatRow("CooldownStat", card, 300, InteractableUIType::ReloadTime);
            AddStatRow("MagazineStat", card, 210, InteractableUIType::MagazineSize);
            AddStatRow("AmmoStat", card, 120, InteractableUIType::AmmoGroup, true);
          }};
}

engine::Template CompareScreenTemplates::ShieldCard() {
  return {"ShieldCompareCard", [](engine::GameObject& root) {
            auto card = CardBase(root);
            auto bars = Place("ProgressBarShield", card, 40, 380, 1000, 260);
            // Two groups of three overlapping fills, at heights 180 and 60. Inside a group the
            // fills share one area, as in AddBar, but here both groups hang under a single parent.
            for (const auto& [name, y] : {std::pair{"EDFill", 180.0f}, {"PosED", 180.0f}, {"NegED", 180.0f},
                                          {"PhDFill", 60.0f}, {"PosPhD", 60.0f}, {"NegPhD", 60.0f}}) {
              auto image = AddImage(name, bars, 250, y, 500, 40);
              image->SetType(ui::ImageType::Filled);
              image->SetFillMethod(ui::FillMethod::Horizontal);
            }
            // One mark serves both shield bars, placed between them at height 120.
            AddImage("SameStats", bars, 800, 120, 40, 40)->SetEnabled(false);
            AddMarker("DifferencePopupED", bars, 0, 200, {}, {});
            AddMarker("DifferencePopupPhD", bars, 0, 80, {}, {});
          }};
}

engine::Template CompareScreenTemplates::OutfitCard() {
  return {"OutfitCompareCard", [](engine::GameObject& root) {
            auto card = CardBase(root);
            // Asks for the primary type icon only.
            AddTypes(card, false);
            AddStatRow("DefenseStat", card, 480, InteractableUIType::Defense);
          }};
}

engine::Template CompareScreenTemplates::Screen() {
  return {"CompareScreen", [](engine::GameObject& rootObject) {
            const ObjectRef root(&rootObject);
            ui::EnsureRectTransform(rootObject)->FillParent();
            rootObject.AddComponent<ui::Image>()->SetRaycastTarget(true);
            auto screen = rootObject.AddComponent<CompareScreen>();
            auto chooser = Place("ChooseType", root, 90, 700, 900, 400);
            screen->_chooseTypeScreen = chooser->AddComponent<ChooseTypeScreen>();
            // Three buttons of 280 with gaps of 30 fill the chooser's width exactly: the last
            // starts at 620 and ends at 900.
            screen->_chooseTypeScreen->_chargeableButton = AddButton("ChooseChargeable", chooser, 0, 0, 280, 120);
            screen->_chooseTypeScreen->_projectileButton = AddButton("ChooseProjectile", chooser, 310, 0, 280, 120);
            screen->_chooseTypeScreen->_meleeButton = AddButton("ChooseMelee", chooser, 620, 0, 280, 120);
            chooser->SetActive(false);
            screen->_upperScreen = Header("UpperWeapons", root);
            screen->_upperScreenShield = Header("UpperShields", root);
            screen->_upperScreenOutfit = Header("UpperOutfits", root);

            auto list = Place("List", root, 0, 200, 1080, 1480);
            // The kind buttons and the cards are both children of this object, so showing or
            // hiding it affects them together.
            screen->_compareScreen = list;
            screen->_chargeableButton = KindButton("Chargeable", list, 60);
            screen->_projectileButton = KindButton("Projectile", list, 390);
            screen->_meleeButton = KindButton("Melee", list, 720);
            auto cards = Place("Cards", list, 0, 120, 1080, kCardHeight);
            // Clips the cards to this area, since neighbours in the horizontal list extend past
            // it.
            cards->AddComponent<ui::RectMask>();
            auto content = ui::CreateUiObject("Content", cards);
            auto scroll = cards->AddComponent<ui::ScrollRect>();
            scroll->SetContent(content->GetComponent<ui::RectTransform>());
            auto virtualList = cards->AddComponent<ui::VirtualList>();
            auto adapter = cards->AddComponent<CompareScreenListAdapter>();
            adapter->_list = virtualList;
            adapter->Snapper = cards->AddComponent<ui::ListSnapper>();
            adapter->Snapper->SetList(virtualList);
            // Attached here already, so the adapter's Start finds itself in place and leaves the
            // list alone.
            virtualList->SetAdapter(adapter.Get());
            // Weapon cards at full width are the starting set-up. SetCellPrefab later swaps the
            // template and the width but keeps this height and the zero spacing.
            virtualList->Setup(scroll, WeaponCard(), {ui::Axis::Horizontal, 1, {1080, kCardHeight}, {0, 0}});
            screen->_adapter = adapter;
            list->SetActive(false);

            // Kept as templates, not built cards, so the screen can give the list whichever one
            // suits the selected item.
            screen->_weaponCompare = WeaponCard();
            screen->_shieldCompare = ShieldCard();
            screen->_outfitCompare = OutfitCard();
            auto empty = Place("Empty", root, 240, 800, 600, 200);
            empty->AddComponent<ui::Text>()->SetText("Nothing to compare");
            // Chooser, headers, list and this notice all start inactive, which leaves only the
            // background and the close button showing at first.
            empty->SetActive(false);
            screen->_emptyScreen = empty;
            screen->_closeButton = AddButton("CloseButton", root, 920, 1850, 140, 60);
          }};
}

}  // namespace game
