/*
 * Builds the item screens in code: each template is a name plus a lambda that adds components and
 * child objects to a root and links them to the screen's fields. ScreenTemplate runs BuildCommon
 * for the shared parts and then a fill function for one kind of item, and Install gives the
 * results to the handler. The bubble, transfer, compare and popup templates are stored inside the
 * screens as recipes, so their objects appear only when something instantiates them.
 */
#include "Scripts/UI/ItemInfo/ItemInfoScreenTemplates.h"

#include <string>

#include "Scripts/UI/Extentions/UiBuilders.h"
#include "Scripts/UI/Compare/CompareScreenTemplates.h"
#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "Scripts/UI/Extentions/Widgets/UIMinMaxProgressBar.h"
#include "Scripts/UI/ItemInfo/Bubbles/InteractableUIElement.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreenHandler.h"
#include "Scripts/UI/ItemInfo/ItemOutfitScreen.h"
#include "Scripts/UI/ItemInfo/ItemPotionsScreen.h"
#include "Scripts/UI/ItemInfo/ItemResourcesScreen.h"
#include "Scripts/UI/ItemInfo/TransferScreen.h"
#include "Scripts/UI/ItemInfo/WeaponChargeableScreen.h"
#include "Scripts/UI/ItemInfo/WeaponMeleeScreen.h"
#include "Scripts/UI/ItemInfo/WeaponProjectileScreen.h"
#include "Scripts/UI/ItemInfo/WeaponShieldScreen.h"
#include "Scripts/UI/ItemInfo/WeaponThrowableScreen.h"
#include "Scripts/UI/Popups/SimplePopup.h"
#include "ui/UiObject.h"

namespace game {

namespace {

using ObjectRef = engine::Ref<engine::GameObject>;

using uibuild::Place;

engine::Ref<ui::Text> AddLabel(const std::string& name, const ObjectRef& parent, float x, float y, float width,
                               float height, const std::string& text = {}) {
  auto label = Place(name, parent, x, y, width, height)->AddComponent<ui::Text>();
  label->SetText(text);
  // Labels take no raycasts, so a press on a button's caption reaches the button under it.
  label->SetRaycastTarget(false);
  return label;
}

// The name doubles as the caption, so renaming a button also changes the text on it.
engine::Ref<ui::Button> AddButton(const std::string& name, const ObjectRef& parent, float x, float y, float width,
                                  float height) {
  auto object = Place(name, parent, x, y, width, height);
  // ItemInfoScreen::SetButtonLook and the togglers below fetch this image from the button's object
  // to change its look.
  object->AddComponent<ui::Image>();
  AddLabel("Text", object, 0, 0, width, height, name);
  return object->AddComponent<ui::Button>();
}

// A pressable stat: its icon names it in a bubble under the screen.
engine::Ref<InteractableUIElement> AddElement(const std::string& name, const ObjectRef& parent, const ObjectRef& screen,
                                              float x, float y, InteractableUIType type,
                                              engine::Ref<ui::Image>* icon = nullptr) {
  auto object = Place(name, parent, x, y, 90, 90);
  auto image = object->AddComponent<ui::Image>();
  // The element's _button stays unset, so it listens to this button on its own object.
  object->AddComponent<ui::Button>();
  auto element = object->AddComponent<InteractableUIElement>();
  element->_type = type;
  // The screen root, not the row, is the spawn transform. All stats then share one bubble, and
  // ItemInfoScreen::DestroyPopupInfo finds it among the screen's children.
  element->_spawnTransform = screen;
  element->_popupInfoPrefab = ItemInfoScreenTemplates::PopupInfo();
  // Passed only by callers that keep the image, such as the type and ammo icons; the fixed stat
  // icons leave it null.
  if (icon) *icon = image;
  return element;
}

// A stat row: its element at the left, its value as text beside it.
engine::Ref<ui::Text> AddStat(const std::string& name, const ObjectRef& root, float y, InteractableUIType type) {
  // Across the 920 wide row the icon takes 0 to 90 and the text 120 to 920.
  auto row = Place(name, root, 80, y, 920, 90);
  AddElement("Icon", row, root, 0, 0, type);
  return AddLabel("Text", row, 120, 0, 800, 90);
}

engine::Ref<ui::Image> AddBar(const std::string& name, const ObjectRef& root, float y, engine::Ref<ui::Text>* text,
                              InteractableUIType type) {
  // The icon takes 0 to 90, the bar 120 to 720 and the text 740 to 920. With a null text the row
  // has no label, as for the shield's two mitigation bars.
  auto row = Place(name, root, 80, y, 920, 90);
  AddElement("Icon", row, root, 0, 0, type);
  auto fill = Place("Fill", row, 120, 20, 600, 50)->AddComponent<ui::Image>();
  // The image type and method make the fill amount act as a width: 0.25 shows 150 of the 600.
  fill->SetType(ui::ImageType::Filled);
  fill->SetFillMethod(ui::FillMethod::Horizontal);
  if (text) *text = AddLabel("Text", row, 740, 0, 180, 90);
  return fill;
}

ItemTypeIconViews AddTypes(const ObjectRef& root, int secondaryCount) {
  ItemTypeIconViews views;
  auto types = Place("Types", root, 80, 1050, 920, 90);
  views.PrimaryElement = AddElement("Primary", types, root, 0, 0, InteractableUIType::Type, &views.Primary);
  // Secondary icons start at 120 and step by 110, so two of them sit at 120 and 230 with 20
  // between. A count of 0 leaves just the primary icon.
  for (int i = 0; i < secondaryCount; ++i) {
    engine::Ref<ui::Image> icon;
    views.SecondaryElements.push_back(
        AddElement("Secondary" + std::to_string(i + 1), types, root, 120.0f + 110.0f * static_cast<float>(i), 0,
                   InteractableUIType::Type, &icon));
    // Secondary icons start hidden. Each is pushed together with its element, so one index names
    // both in the two lists.
    icon->gameObject().SetActive(false);
    views.Secondary.push_back(icon);
  }
  return views;
}

// What every information screen has: picture, badges, texts and the action buttons.
void BuildCommon(ItemInfoScreen& screen, bool equip, bool transfer, bool compare) {
  auto& root = screen.gameObject();
  const ObjectRef self(&root);
  ui::EnsureRectTransform(root)->FillParent();
  root.AddComponent<ui::Image>()->SetRaycastTarget(true);  // nothing behind the screen is pressed
  // The shared parts take separate bands along y: types 1050 to 1140, description 1160 to 1280,
  // picture 1300 to 1700, title 1740 to 1840. The stat rows of each kind use 900 and less.
  auto slot = Place("ItemImage", self, 340, 1300, 400, 400);
  screen._slotImage = slot->AddComponent<ui::Image>();
  // The picture leaves 20 of the 400 slot free on each side, 20 + 360 + 20, so the slot's own
  // background shows around it.
  screen._itemImage = Place("Image", slot, 20, 20, 360, 360)->AddComponent<ui::Image>();
  screen._equippedImage = Place("Equipped", slot, 300, 300, 100, 100)->AddComponent<ui::Image>();
  // Hidden until ItemInfoScreen::Init finds the item equipped or Equip is pressed.
  screen._equippedImage->gameObject().SetActive(false);
  screen._rarity = Place("Rarity", self, 760, 1600, 200, 100)->AddComponent<ui::Image>();
  screen._itemTitle = AddLabel("Title", self, 80, 1740, 920, 100);
  screen._itemDescription = AddLabel("Description", self, 80, 1160, 920, 120);
  screen._favouriteItemButton = AddButton("FavouriteButton", self, 80, 1600, 140, 140);
  auto toggler = screen._favouriteItemButton->gameObject().AddComponent<UIElementToggler>();
  toggler->_toggleImage = toggler->_toggleSprite = true;
  // The toggler works on the button's own image, so the favourite mark is the button's sprite.
  toggler->_image = screen._favouriteItemButton->GetComponent<ui::Image>();
  toggler->_active = "favourite_on";
  toggler->_inactive = "favourite_off";
  screen._favouriteItemToggler = toggler;
  // Without this the field stays empty, and ItemInfoScreen skips an empty button when it connects
  // and fills; the resources screen relies on that.
  if (equip) screen._equipButton = AddButton("EquipButton", self, 80, 80, 300, 120);
  if (transfer) {
    screen._transferButton = AddButton("TransferButton", self, 700, 80, 300, 120);
    screen._transferScreenPrefab = ItemInfoScreenTemplates::Transfer();
  }
  screen._closeButton = AddButton("CloseButton", self, 920, 1850, 140, 60);
  if (compare) {
    // The bottom row has three places 300 wide with gaps of 10: equip at 80, this one at 390,
    // transfer at 700. The potions screen puts its use button in the middle place, so it must not
    // ask for compare as well.
    screen._compareButton = AddButton("CompareButton", self, 390, 80, 300, 120);
    screen._compareScreenPrefab = CompareScreenTemplates::Screen();
    // The compare screen covers the information screen; its own buttons hide under it.
    screen._thingsToHideWhileComparing = {ObjectRef(&screen._closeButton->gameObject())};
  }
}

// Adds the amount bar that potions, resources and throwables share. It occupies the row at 900, so
// their own stats have to start lower.
void BuildStackable(StackableItemInfoScreen& screen) {
  const ObjectRef self(&screen.gameObject());
  auto bar = Place("AmountBar", self, 80, 900, 920, 90);
  auto progress = bar->AddComponent<UIMinMaxProgressBar>();
  // With no icon at the left, the fill runs from 0 to 700 and the label from 720 to 920.
  progress->_fillBarImage = Place("Fill", bar, 0, 20, 700, 50)->AddComponent<ui::Image>();
  progress->_fillBarImage->SetType(ui::ImageType::Filled);
  progress->_fillBarImage->SetFillMethod(ui::FillMethod::Horizontal);
  progress->_fillBarText = AddLabel("Text", bar, 720, 0, 200, 90);
  screen._progressBar = progress;
}

// Screen has to derive from ItemInfoScreen, because BuildCommon takes it as that base; fill
// receives the concrete type and so reaches its own fields.
template <class Screen, class Fill>
engine::Template ScreenTemplate(const std::string& name, bool equip, bool transfer, Fill fill, bool compare = false) {
  // The flags and fill are captured by value, so the template still works after this function has
  // returned. The fill runs after BuildCommon and can add to or replace what that set.
  return {name, [equip, transfer, fill, compare](engine::GameObject& root) {
            auto screen = root.AddComponent<Screen>();
            BuildCommon(*screen, equip, transfer, compare);
            fill(*screen, ObjectRef(&root));
          }};
}

using IT = InteractableUIType;

engine::Template Potions() {
  // Equipped into an item slot (the first equip's tutorial fills them; the fight drinks them), or used.
  return ScreenTemplate<ItemPotionsScreen>("ItemPotionsScreen", true, true, [](ItemPotionsScreen& s, const ObjectRef& root) {
    BuildStackable(s);
    // Takes the middle place of the bottom row, which is free because compare is left at its
    // default of false.
    s._useButton = AddButton("UseButton", root, 390, 80, 300, 120);
    auto toggler = s._useButton->gameObject().AddComponent<UIElementToggler>();
    toggler->_toggleImage = toggler->_toggleAlpha = true;
    toggler->_image = s._useButton->GetComponent<ui::Image>();
    s._useButtonToggler = toggler;
    // Only the recipe is stored here; the popup's label covers its whole 700 by 160 area.
    s._healPopup = {"HealPopup", [](engine::GameObject& popupRoot) {
                      auto rect = ui::EnsureRectTransform(popupRoot);
                      rect->SetSizeDelta({700, 160});
                      popupRoot.AddComponent<ui::Image>();
                      auto popup = popupRoot.AddComponent<SimplePopup>();
                      popup->_autoHide = true;
                      popup->_timeToLive = 3;
                      popup->_text = AddLabel("Text", ObjectRef(&popupRoot), 0, 0, 700, 160);
                    }};
  });
}

// The one kind with neither equip nor compare: a resource can be viewed, marked as favourite and
// transferred.
engine::Template Resources() {
  return ScreenTemplate<ItemResourcesScreen>("ItemResourcesScreen", false, true,
                                            [](ItemResourcesScreen& s, const ObjectRef&) { BuildStackable(s); });
}

engine::Template Throwable() {
  return ScreenTemplate<WeaponThrowableScreen>("WeaponThrowableScreen", true, true,
                                              [](WeaponThrowableScreen& s, const ObjectRef& root) {
                                                BuildStackable(s);
                                                s._types = AddTypes(root, 0);
                                                // Placed at 800 because BuildStackable already uses
                                                // the row at 900.
                                                s._damageText = AddStat("DamageStat", root, 800, IT::Damage);
                                              });
}

engine::Template Outfit() {
  // The equip button is built here too, but ItemInfoScreen::Init makes it non-interactable for an
  // OutfitItem and gives it the disabled look.
  return ScreenTemplate<ItemOutfitScreen>("ItemOutfitScreen", true, true, [](ItemOutfitScreen& s, const ObjectRef& root) {
    s._types = AddTypes(root, 0);
    s._text = AddStat("DefenseStat", root, 900, IT::Defense);
    s._progressBarDurability = AddBar("Durability", root, 800, &s._durabilityText, IT::Durability);
  }, true);
}

engine::Template Melee() {
  return ScreenTemplate<WeaponMeleeScreen>("WeaponMeleeScreen", true, true, [](WeaponMeleeScreen& s, const ObjectRef& root) {
    s._types = AddTypes(root, 2);
    s._damageText = AddStat("DamageStat", root, 900, IT::Damage);
    s._cooldownText = AddStat("CooldownStat", root, 800, IT::FireRate);
    s._progressBar = AddBar("Durability", root, 700, &s._durabilityText, IT::Durability);
  }, true);
}

engine::Template Projectile() {
  return ScreenTemplate<WeaponProjectileScreen>(
      "WeaponProjectileScreen", true, true, [](WeaponProjectileScreen& s, const ObjectRef& root) {
        // The rows step down by 100, from damage at 900 to durability at 400. Each is 90 high,
        // which leaves a gap of 10, so a further stat needs a step of its own.
        s._types = AddTypes(root, 2);
        s._damageText = AddStat("DamageStat", root, 900, IT::Damage);
        s._reloadText = AddStat("ReloadStat", root, 800, IT::ReloadTime);
        s._cooldownText = AddStat("CooldownStat", root, 700, IT::FireRate);
        s._magazineText = AddStat("MagazineStat", root, 600, IT::MagazineSize);
        // Built by hand with the measures of AddStat, because the screen keeps the element and the
        // icon as well as the text, and AddStat returns the text alone.
        auto ammo = Place("AmmoStat", root, 80, 500, 920, 90);
        s._ammoElement = AddElement("Icon", ammo, root, 0, 0, IT::AmmoGroup, &s._ammo);
        s._ammoText = AddLabel("Text", ammo, 120, 0, 800, 90);
        s._progressBarDurability = AddBar("Durability", root, 400, &s._durabilityText, IT::Durability);
      }, true);
}

engine::Template Chargeable() {
  return ScreenTemplate<WeaponChargeableScreen>(
      "WeaponChargeableScreen", true, true, [](WeaponChargeableScreen& s, const ObjectRef& root) {
        s._types = AddTypes(root, 2);
        s._damageText = AddStat("DamageStat", root, 900, IT::Damage);
        // Here the cooldown row names itself as ReloadTime in its bubble, while melee and
        // projectile weapons use FireRate for theirs.
        s._cooldownText = AddStat("CooldownStat", root, 800, IT::ReloadTime);
        s._progressBarCharging = AddBar("Charge", root, 700, &s._chargeText, IT::ChargeAmount);
        s._progressBarDurability = AddBar("Durability", root, 600, &s._durabilityText, IT::Durability);
        // These refer to the same two images as the fields above, so a fill set through one name
        // shows through the other.
        s.ProgressBarChargeFull = s._progressBarCharging;
        s.ProgressBarDurabilityFull = s._progressBarDurability;
      }, true);
}

engine::Template Shield() {
  return ScreenTemplate<WeaponShieldScreen>("WeaponShieldScreen", true, true, [](WeaponShieldScreen& s, const ObjectRef& root) {
    // The shield has no type icons and no stat rows, so its three bars take the rows from 900 down
    // to 700.
    s._progressBarED = AddBar("EnergyMitigation", root, 900, nullptr, IT::EnergyMitigation);
    s._progressBarPhD = AddBar("PhysicalMitigation", root, 800, nullptr, IT::PhysicalMitigation);
    s._progressBarDurability = AddBar("Durability", root, 700, &s._durabilityText, IT::Durability);
  }, true);
}

}  // namespace

engine::Template ItemInfoScreenTemplates::PopupInfo() {
  return {"PopupInfo", [](engine::GameObject& root) {
            auto rect = ui::EnsureRectTransform(root);
            rect->SetSizeDelta({400, 100});
            auto popup = root.AddComponent<game::PopupInfo>();
            popup->_image = root.AddComponent<ui::Image>();
            // The bubble and its label let presses through, so a stat covered by the bubble can
            // still be pressed.
            popup->_image->SetRaycastTarget(false);
            popup->_text = AddLabel("Text", ObjectRef(&root), 0, 0, 400, 100);
            // Both lists follow the order of SpawnPos, which PopupInfo::Init uses as the index:
            // Left 0 gives x -220, Right 1 gives 220, Middle 2 gives 0 and y 80. AddElement leaves
            // _spawnPos at its default of Middle, so these screens get the third entry.
            popup->_transforms = {{-220, 60, 0}, {220, 60, 0}, {0, 80, 0}};
            popup->_sprites = {"bubble_left", "bubble_right", "bubble_middle"};
          }};
}

engine::Template ItemInfoScreenTemplates::Transfer() {
  return {"TransferScreen", [](engine::GameObject& root) {
            const ObjectRef self(&root);
            ui::EnsureRectTransform(root)->FillParent();
            // Covers the information screen and takes the presses, so nothing behind the transfer
            // screen reacts.
            root.AddComponent<ui::Image>()->SetRaycastTarget(true);
            auto screen = root.AddComponent<TransferScreen>();
            // The four sets fill the same 920 by 400 area, so just one should be active at a time.
            // This one starts active and the other three are switched off below.
            auto main = Place("Main", self, 80, 700, 920, 400);
            screen->_objectsToSetMain = {main};
            // Three mode buttons of 280 with gaps of 40 fill the width: 0 to 280, 320 to 600, 640
            // to 920.
            screen->_deleteSetButton = AddButton("DeleteMode", main, 0, 0, 280, 120);
            screen->_shelterSetButton = AddButton("ShelterMode", main, 320, 0, 280, 120);
            screen->_recycleSetButton = AddButton("RecycleMode", main, 640, 0, 280, 120);
            auto del = Place("DeleteSet", self, 80, 700, 920, 400);
            // The slider runs from 160 to 760 between minus, 0 to 120, and plus, 800 to 920. All
            // three are centred on y 230: 200 + 30 and 190 + 40.
            auto slider = Place("AmountSlider", del, 160, 200, 600, 60);
            slider->AddComponent<ui::Image>();
            screen->_slider = slider->AddComponent<ui::Slider>();
            screen->_subtractAmountButton = AddButton("Minus", del, 0, 190, 120, 80);
            screen->_addAmountButton = AddButton("Plus", del, 800, 190, 120, 80);
            screen->_itemAmountText = AddLabel("Amount", del, 360, 300, 200, 80);
            screen->_deleteItemButton = AddButton("ConfirmDelete", del, 310, 0, 300, 120);
            screen->_objectsToSetDelete = {del};
            del->SetActive(false);
            auto shelter = Place("ShelterSet", self, 80, 700, 920, 400);
            AddLabel("Text", shelter, 0, 0, 920, 400, "Shelter");
            screen->_objectsToSetShelter = {shelter};
            shelter->SetActive(false);
            auto recycle = Place("RecycleSet", self, 80, 700, 920, 400);
            AddLabel("Text", recycle, 0, 0, 920, 400, "Recycle");
            screen->_objectsToSetRecycle = {recycle};
            recycle->SetActive(false);
            screen->_closeScreenButton = AddButton("CloseButton", self, 920, 1850, 140, 60);
            screen->_transferSuccessPopup = {"TransferSuccessPopup", [](engine::GameObject& popupRoot) {
                                               ui::EnsureRectTransform(popupRoot)->SetSizeDelta({700, 160});
                                               popupRoot.AddComponent<ui::Image>();
                                               auto popup = popupRoot.AddComponent<SimplePopup>();
                                               popup->_autoHide = true;
                                               // The lifetime is the transfer screen's own
                                               // constant, so a change there reaches this popup
                                               // too.
                                               popup->_timeToLive = TransferScreen::POPUP_LIFETIME;
                                               popup->_text = AddLabel("Text", ObjectRef(&popupRoot), 0, 0, 700, 160,
                                                                       "Item removed");
                                             }};
          }};
}

// Only recipes are stored here, and the objects are built when one is instantiated, so this has to
// run before the handler opens its first item.
void ItemInfoScreenTemplates::Install(ItemInfoScreenHandler& handler) {
  handler.ItemPotionsScreen = Potions();
  handler.ItemResourcesScreen = Resources();
  handler.ItemOutfitScreen = Outfit();
  handler.WeaponProjectileScreen = Projectile();
  handler.WeaponChargeableScreen = Chargeable();
  handler.WeaponThrowableScreen = Throwable();
  handler.WeaponMeleeScreen = Melee();
  handler.WeaponShieldScreen = Shield();
}

}  // namespace game
