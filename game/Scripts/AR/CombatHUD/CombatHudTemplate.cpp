/*
 * Builds the fight HUD's widget tree in code: small helpers make a placed rect, a bar with a fill
 * and an item view, and MakeCombatHud joins them and stores the results in the HUD's fields. The
 * widgets hang under the page, so they hide with it, while the HUD component sits on its own
 * object under the canvas. Views needed many times or later are passed on as templates, whose
 * builder functions set up a fresh root for each instance. The shield's large bar is the one
 * template registered by name.
 */
#include "Scripts/AR/CombatHUD/CombatHudTemplate.h"

#include "Scripts/UI/CombatHUD/UICrosshair.h"
#include "Scripts/UI/CombatHUD/UIFloatingCombatText.h"
#include "Scripts/UI/Extentions/UiBuilders.h"
#include "ui/Button.h"
#include "ui/GridLayoutGroup.h"
#include "ui/UiObject.h"

namespace game {

namespace {

constexpr glm::vec2 kItemButtonSize{160.0f, 160.0f};
constexpr glm::vec2 kBarSize{600.0f, 40.0f};

// Position and size are given in the parent's space, so moving a parent carries its areas along.
engine::Ref<engine::GameObject> AddArea(engine::GameObject& parent, const char* name, const glm::vec2& position,
                                        const glm::vec2& size) {
  auto object = ui::CreateUiObject(name, engine::RefTo(&parent));
  auto rect = object->GetComponent<ui::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

// The fill has the same size as the bar behind it and grows horizontally; it takes no raycasts, as
// it only displays a value.
engine::Ref<ui::Image> AddFill(engine::GameObject& bar) {
  auto fill = AddArea(bar, "Fill", {0.0f, 0.0f}, kBarSize)->AddComponent<ui::Image>();
  fill->SetType(ui::ImageType::Filled);
  fill->SetFillMethod(ui::FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  return fill;
}

// Bar must have _filledBar, _hasText and _fillTextAmount even where withText is false: the test is
// an ordinary if, so its branch is compiled for each type used.
template <class Bar>
engine::Ref<Bar> AddBar(engine::GameObject& parent, const char* name, const glm::vec2& position, bool withText) {
  auto object = AddArea(parent, name, position, kBarSize);
  object->AddComponent<ui::Image>()->SetColor({0.1f, 0.1f, 0.1f, 0.6f});
  auto bar = object->AddComponent<Bar>();
  bar->_filledBar = AddFill(*object);
  if (withText) {
    bar->_hasText = true;
    bar->_fillTextAmount = uibuild::AddText(*object, "Amount", "", 28, {0.0f, 0.0f}, kBarSize);
  }
  return bar;
}

// One weapon or item view: background, icon, selection, and the charges for items.
void BuildItemButton(engine::GameObject& root, bool usesCharges) {
  // The root comes from the template's instantiation, not from AddArea, so it may not have a rect
  // yet.
  ui::EnsureRectTransform(root)->SetSizeDelta(kItemButtonSize);
  auto background = root.AddComponent<ui::Image>();
  auto button = root.AddComponent<ui::Button>();
  auto view = root.AddComponent<UIItemButton>();
  view->BoundButton = button;
  view->_backGroundImage = background;
  view->WeaponIcon = AddArea(root, "Icon", {0.0f, 0.0f}, kItemButtonSize)->AddComponent<ui::Image>();
  // Icon and selection cover the full 160 by 160 button. They are left out of raycasts so that a
  // press reaches the background and its button.
  view->WeaponIcon->SetRaycastTarget(false);
  view->_selectedImage = AddArea(root, "Selected", {0.0f, 0.0f}, kItemButtonSize)->AddComponent<ui::Image>();
  view->_selectedImage->SetRaycastTarget(false);
  view->_usesCharges = usesCharges;
  // Weapon views skip this, which leaves their _amountImage and _chargesText unset; _usesCharges
  // tells the view which case it is.
  if (usesCharges) {
    auto amount = AddArea(root, "Amount", {50.0f, -50.0f}, {60.0f, 60.0f});
    view->_amountImage = amount->AddComponent<ui::Image>();
    view->_chargesText = uibuild::AddText(*amount, "Charges", "0", 28, {0.0f, 0.0f}, {60.0f, 60.0f});
  }
}

engine::Template CombatTextTemplate() {
  return {"UIFloatingCombatText", [](engine::GameObject& root) {
            ui::EnsureRectTransform(root)->SetSizeDelta({200.0f, 80.0f});
            auto number = root.AddComponent<UIFloatingCombatText>();
            number->_displayAmount = root.AddComponent<ui::Text>();
            number->_displayAmount->SetFontSize(48);
            number->_displayAmount->SetRaycastTarget(false);
            // Material and feedback player are requested inside the builder, once for each number
            // shown, not once for the template.
            number->_material = anim::Material::Create("CombatText");
            number->_feedbacks = audio::FeedbackPlayer::Create({"Fx/UI/CombatText", 1.0, false}, audio::Track::UI);
            number->_feedbacks->AddFloatingText();
          }};
}

engine::Template ShieldBarTemplate() {
  return {SHIELD_BAR_TEMPLATE, [](engine::GameObject& root) {
            ui::EnsureRectTransform(root)->SetSizeDelta(kBarSize);
            root.AddComponent<ui::Image>()->SetColor({0.1f, 0.1f, 0.1f, 0.6f});
            auto bar = root.AddComponent<UIShieldProgressBar>();
            // The same fill serves two components: the bar sets its amount, and the toggler below
            // works on its look.
            bar->_filledBar = AddFill(root);
            auto look = root.AddComponent<UIElementToggler>();
            look->_toggleImage = true;
            look->_toggleSprite = true;
            // Pointing at the fill keeps the dark background out of the switch between the normal
            // and the low look.
            look->_image = bar->_filledBar;
            look->_active = "ShieldBarNormal";
            look->_inactive = "ShieldBarLow";
            bar->_uiElementToggler = look;
            // The template carries its own place, as an offset from whatever parent the instance
            // is given.
            root.transform().SetLocalPosition({0.0f, -600.0f, 0.0f});
          }};
}

}  // namespace

engine::Ref<CombatHud> MakeCombatHud(engine::GameObject& canvas, engine::GameObject& page) {
  // Registered before the HUD wakes, so that the name can already be found when a shield asks for
  // its bar.
  engine::Templates::Register(ShieldBarTemplate());
  // The HUD hears the player from the start, while its page is still hidden; it wakes once the whole
  // tree is set, wherever it is made.
  auto hudObject = AddArea(canvas, "CombatHud", {0.0f, 0.0f}, {0.0f, 0.0f});
  hudObject->SetActive(false);
  auto hud = hudObject->AddComponent<CombatHud>();
  auto root = engine::RefTo(&page);

  hud->_weaponButtonParent = AddArea(*root, "WeaponButtons", {380.0f, -700.0f}, {200.0f, 400.0f});
  // One above the other, so that each weapon's button can be pressed (stacked, the second hid the first).
  auto weaponColumn = hud->_weaponButtonParent->AddComponent<ui::GridLayoutGroup>();
  // Two cells and one gap take 160 + 40 + 160 = 360 of the column's 400 units; a third weapon
  // would need 560.
  weaponColumn->cellSize = kItemButtonSize;
  weaponColumn->spacing = {0.0f, 40.0f};
  weaponColumn->childAlignment = ui::GridLayoutGroup::Alignment::MiddleCenter;
  // A fixed count of one column makes the grid grow downwards only, whatever the width of the
  // area.
  weaponColumn->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  weaponColumn->constraintCount = 1;
  hud->_uiWeaponPrefab = {"UIWeaponButton", [](engine::GameObject& button) { BuildItemButton(button, false); }};

  auto gallery = AddArea(*root, "ItemGallery", {-380.0f, -700.0f}, {200.0f, 400.0f});
  // One above the other too: each item's button can be pressed.
  auto itemColumn = gallery->AddComponent<ui::GridLayoutGroup>();
  itemColumn->cellSize = kItemButtonSize;
  // The gap is half that of the weapons: two items take 340 units, three take 520, which is more
  // than the area's 400.
  itemColumn->spacing = {0.0f, 20.0f};
  itemColumn->childAlignment = ui::GridLayoutGroup::Alignment::MiddleCenter;
  itemColumn->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  itemColumn->constraintCount = 1;
  hud->_galleryScrollImage = gallery->AddComponent<ui::Image>();
  // Both galleries sit on the grid's own object. The dynamic one gets the circular one as its
  // manager and this object as its spawn parent, so that new item buttons land in the column.
  hud->_circleScrollRectManager = gallery->AddComponent<CircularGallery>();
  hud->_dynamicGallery = gallery->AddComponent<DynamicGallery>();
  hud->_dynamicGallery->_galleryManager = hud->_circleScrollRectManager;
  hud->_dynamicGallery->_spawnTransform = gallery;
  hud->_dynamicGallery->_buttonPrefab = {"UIGalleryItemButton",
                                         [](engine::GameObject& button) { BuildItemButton(button, true); }};

  hud->PlayerhealthBar = AddBar<UIProgressBar>(*root, "HealthBar", {0.0f, 860.0f}, false);
  // Centred 100 units below the health bar, so the numbers start beside the value they explain.
  hud->_feedbackParent = AddArea(*root, "FloatingNumbers", {0.0f, 760.0f}, {400.0f, 100.0f});
  hud->_combatText = CombatTextTemplate();

  // Ammunition, charge and swing bars share the place {0, -880}, so they would overlap if shown
  // together; the HUD picks one by the weapon's kind. They are left active here because they must
  // be awake to hear the guns being given.
  hud->_ammoBarUI = AddBar<AmmoBarUI>(*root, "AmmoBar", {0.0f, -880.0f}, true);
  // The offset of 40 equals the bar's height, so this strip sits directly above the bar.
  hud->_ammoBarUI->_reloadUpperObject = AddArea(hud->_ammoBarUI->gameObject(), "Reloading", {0.0f, 40.0f}, kBarSize);
  hud->_ammoBarUI->_reloadUpperObject->SetActive(false);
  hud->_chargeBarUI = AddBar<ChargeBarUI>(*root, "ChargeBar", {0.0f, -880.0f}, false);
  hud->_chargeBarUI->_upperObject = AddArea(hud->_chargeBarUI->gameObject(), "Recharging", {0.0f, 40.0f}, kBarSize);
  // Not made with AddBar, since this bar works with the rects of a track and an arrow and has no
  // fill. The arrow is 60 high on a track of 40, so it stands out by 10 at both ends.
  auto swing = AddArea(*root, "MeleeSwingBar", {0.0f, -880.0f}, kBarSize);
  hud->_meleeSwingBar = swing->AddComponent<UIMeleeSwingBar>();
  hud->_meleeSwingBar->_swingBarImage = AddArea(*swing, "Bar", {0.0f, 0.0f}, kBarSize)->GetComponent<ui::RectTransform>();
  hud->_meleeSwingBar->_swingArrow = AddArea(*swing, "Arrow", {0.0f, 0.0f}, {20.0f, 60.0f})->GetComponent<ui::RectTransform>();

  hud->_shieldImage = AddArea(*root, "ShieldImage", {-380.0f, -380.0f}, {160.0f, 200.0f});
  hud->_shieldIcon = AddArea(*hud->_shieldImage, "Icon", {0.0f, 20.0f}, {120.0f, 120.0f})->AddComponent<ui::Image>();
  // A child of the page, not of _shieldImage, so switching the shield image off does not hide this
  // icon.
  hud->_shieldProgressBarIcon = AddArea(*root, "ShieldBarIcon", {-340.0f, -600.0f}, {80.0f, 80.0f})->AddComponent<ui::Image>();
  hud->_shieldDisabledFillBar = AddBar<UIProgressBar>(*hud->_shieldImage, "Durability", {0.0f, -80.0f}, false);
  // Hides the icon and the durability bar with it, as both are its children; a fight can start
  // without a shield.
  hud->_shieldImage->SetActive(false);

  auto crosshair = AddArea(*root, "Crosshair", {0.0f, 0.0f}, {120.0f, 120.0f});
  auto aim = crosshair->AddComponent<UICrosshair>();
  aim->_crossHair = crosshair->AddComponent<ui::Image>();
  // The crosshair lies in the middle of the page and would otherwise catch the touches meant for
  // the fight.
  aim->_crossHair->SetRaycastTarget(false);
  // Must stay last: OnEnable runs from here on and may rely on each field set above.
  hudObject->SetActive(true);
  return hud;
}

}  // namespace game
