// The fight page's HUD against a player's unit with real guns: the weapon buttons and what they
// select, the locks by cool-down, raised shield and firing beam, the gallery and its items, the
// web gate, the shield's bars, the health bar's floating numbers, the ammunition bar and the
// crosshair.
#include <string>
#include <vector>

#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/CombatHUD/CombatHudTemplate.h"
#include "Scripts/Input/PlayerInputManager.h"
#include "Scripts/Scriptables/Items/ChargeableItem.h"
#include "Scripts/Scriptables/Items/MeleeItem.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/UI/CombatHUD/UICrosshair.h"
#include "Scripts/UI/CombatHUD/UIFloatingCombatText.h"
#include "Scripts/Units/Weapons/ChargeableGun.h"
#include "Scripts/Units/Weapons/MeleeWeapon.h"
#include "Scripts/Units/Weapons/ProjectileGun.h"
#include "audio/FloatingText.h"
#include "game/catalog/CatalogTestContent.h"
#include "ui/Canvas.h"
#include "ui/UiObject.h"

namespace {

using namespace game;
using Lock = CombatHud::ButtonLock;

class CombatHudTest : public CatalogTestContent {
 protected:
  CombatHudTest() {
    Define("Items/Items", "PotionItem", "item_large_potion");
    Define("Items/Weapons", "ThrowableItem", "weapon_web_normal", R"("ThrowableType":0)");
    Define("Items/Weapons", "ThrowableItem", "weapon_grenade", R"("ThrowableType":1)");
    Define("Items/Ammo", "AmmoItem", "ammo_small-bore");
    Mirror().InitializeCatalog({Item("Item", "item_large_potion", R"(["Potion"])"),
                                Item("Weapon", "weapon_web_normal", R"(["Throwable"])"),
                                Item("Weapon", "weapon_grenade", R"(["Throwable"])"),
                                Item("Ammo", "ammo_small-bore", R"(["Ammo"])")});
    TutorialManager::Instance()->SetTutorialsEnabled(false);
  }

  // The player's unit with a projectile gun, a melee weapon (or a beam) and the equipped items.
  void Arm(std::vector<std::pair<std::string, int>> items, bool secondIsBeam = false, int ammo = 30,
           bool combatTutorialPlayed = true, bool withFight = false) {
    if (combatTutorialPlayed) Mirror().Player.SetTutorialsPlayed({TutorialID::Combat});
    std::vector<InventoryItem> owned{{"id-ammo_small-bore", ammo}};
    std::vector<EquippedItemData> equipped;
    for (const auto& [id, amount] : items) {
      if (amount > 0) owned.push_back({"id-" + id, amount});
      equipped.emplace_back(id, 0);
    }
    Mirror().Inventory->InitializeInventory(owned);
    EquippedItemTypes groups;
    groups.EquippedItems = EquippedItemType(3, equipped);
    Mirror().Player.EquippedItems() = groups;

    auto camera = engine::GameObject::Create("ARCamera");
    camera->SetTag("MainCamera");
    player = camera->AddComponent<PlayerEntity>();
    player->MaxHealth(100.0f);
    player->CurrentHealth(100.0f);
    gun = engine::GameObject::Create("PoisonGun", camera)->AddComponent<ProjectileGun>();
    auto gunItem = std::make_shared<ProjectileItem>();
    gunItem->FriendlyID = "weapon_poisongun";
    gunItem->AmmoType = AmmoType::Small_bore;
    gunItem->ShootTime = 0.1f;
    gunItem->CoolDownTime = 1.4f;  // a use locks the buttons for 1.5 s
    gun->SetHolder(camera);
    gun->SetStats(gunItem);
    gun->SetWeaponInstanceID(11);
    if (secondIsBeam) {
      auto beamGun = engine::GameObject::Create("HeatGun", camera)->AddComponent<ChargeableGun>();
      auto beamItem = std::make_shared<ChargeableItem>();
      beamItem->FriendlyID = "weapon_heatgun";
      beamItem->RechargeRate = 50.0f;
      beamItem->DepleteRate = 50.0f;
      beamItem->ReadyCharge = 50.0f;
      beamItem->MaxCharge = 100.0f;
      beamGun->SetHolder(camera);
      beamGun->SetStats(beamItem);
      second = beamGun;
    } else {
      auto knife = engine::GameObject::Create("Knife", camera)->AddComponent<MeleeWeapon>();
      auto knifeItem = std::make_shared<MeleeItem>();
      knifeItem->FriendlyID = "weapon_knife";
      knifeItem->SwingTime = 0.5f;
      knifeItem->CoolDownTime = 1.0f;
      knife->SetStats(knifeItem);
      second = knife;
    }
    second->SetWeaponInstanceID(12);
    player->InstantiatedGuns = {gun, second};
    if (withFight) {
      PlayerInputManager::Instance();
      canvas = engine::GameObject::Create("ARGameCanvas")->AddComponent<ARGameCanvasController>();
      fight = engine::GameObject::Create("ARFightController")->AddComponent<ARFightController>();
    }

    auto canvasObject = ui::CreateUiObject("ARSceneCanvas");
    canvasObject->AddComponent<ui::Canvas>();
    auto page = ui::CreateUiObject("GameUI", canvasObject);
    hud = MakeCombatHud(*canvasObject, *page);
    Frames(1);  // the HUD starts: only the active weapon's bar is shown
    player->OnWeaponsInstantiated.Invoke(player->InstantiatedGuns);
    player->SetActiveGun(0);
    Frames(1);
  }

  // Whether the weapon buttons and the gallery buttons of the given items can be pressed.
  bool WeaponButtonsOn() const {
    for (const auto& b : hud->SwapWeaponButtons())
      if (!b->BoundButton->interactable()) return false;
    return !hud->SwapWeaponButtons().empty();
  }
  engine::Ref<UIItemButton> ItemButton(const std::string& friendlyId) const {
    for (const auto& b : hud->ItemButtons())
      if (b->InventoryItemInstance && b->InventoryItemInstance->ItemTemplate &&
          b->InventoryItemInstance->ItemTemplate->FriendlyID == friendlyId)
        return b;
    return {};
  }

  engine::Ref<PlayerEntity> player;
  engine::Ref<ProjectileGun> gun;
  engine::Ref<BaseWeapon> second;
  engine::Ref<CombatHud> hud;
  engine::Ref<ARGameCanvasController> canvas;
  engine::Ref<ARFightController> fight;
};

// ---- weapon buttons ----

TEST_F(CombatHudTest, AButtonPerGunInSlotOrderWithTheActiveOneSelected) {
  Arm({});
  ASSERT_EQ(hud->SwapWeaponButtons().size(), 2u);
  EXPECT_EQ(hud->SwapWeaponButtons()[0]->gameObject().parentObject(), hud->_weaponButtonParent.Get());
  player->SetActiveGun(1);
  EXPECT_EQ(hud->SwapWeaponButtons()[1]->_selectedImage->color().a, 1.0f);
  EXPECT_EQ(hud->SwapWeaponButtons()[0]->_selectedImage->color().a, 0.0f);
  EXPECT_TRUE(hud->MeleeSwingBar()->gameObject().activeSelf());
  EXPECT_FALSE(hud->AmmoBarUI()->gameObject().activeSelf());
  player->onWeaponRemoved.Invoke(0, 11);
  Frames(1);
  EXPECT_EQ(hud->SwapWeaponButtons().size(), 1u);
}

TEST_F(CombatHudTest, TheButtonInTheFirstPlaceSelectsSlotZeroAndEveryOtherSlotOne) {
  Arm({}, false, 30, true, true);
  hud->SwapWeaponButtons()[1]->BoundButton->onClick.Invoke();
  EXPECT_EQ(player->ActiveWeaponIndex(), 1);
  engine->RunFor(2.0);
  hud->SwapWeaponButtons()[0]->BoundButton->onClick.Invoke();
  EXPECT_EQ(player->ActiveWeaponIndex(), 0);
}

TEST_F(CombatHudTest, AHoldsEndStopsTheBeamWhenEveryOtherInputIsSwallowed) {
  Arm({}, true, 30, true, true);  // without a backend the fight ends at its start
  ASSERT_TRUE(fight->FightHasEnded());
  player->SetActiveGun(1);
  auto& beam = static_cast<ChargeableGun&>(*second);
  ASSERT_TRUE(engine->RunUntil([&] { return beam.CurrentChargeValue() >= 100.0f; }, 5.0));
  player->ShootChargeable(true);  // a hold that began before
  Frames(2);
  ASSERT_TRUE(beam.IsFiring());
  canvas->TurnOnRunAwayPage();
  PlayerInputManager::Instance()->OnHold.Invoke(false);
  Frames(1);
  EXPECT_FALSE(beam.IsFiring());
  EXPECT_FALSE(player->IsUsingChargeable());
}

// ---- locks ----

TEST_F(CombatHudTest, AMeleeCoolDownOfOneAndAHalfSecondsLocksTheButtonsThatLong) {
  Arm({{"item_large_potion", 2}});
  player->SetActiveGun(1);
  static_cast<MeleeWeapon&>(*second).Use();
  Frames(1);
  EXPECT_FALSE(WeaponButtonsOn());
  EXPECT_FALSE(ItemButton("item_large_potion")->BoundButton->interactable());
  engine->RunFor(1.4);
  EXPECT_FALSE(WeaponButtonsOn());
  engine->RunFor(0.2);
  EXPECT_TRUE(WeaponButtonsOn());
  EXPECT_TRUE(ItemButton("item_large_potion")->BoundButton->interactable());
}

TEST_F(CombatHudTest, ACoolDownEndingWhileTheShieldIsUpDoesNotUnlock) {
  Arm({});
  gun->Use();
  Frames(1);
  hud->OnShieldStateChanged(BaseShield::ShieldState::Active);
  engine->RunFor(2.0);  // the cool-down is over
  EXPECT_TRUE(hud->IsLocked(Lock::ShieldUp));
  EXPECT_FALSE(hud->IsLocked(Lock::CoolDown));
  EXPECT_FALSE(WeaponButtonsOn());
  hud->OnShieldStateChanged(BaseShield::ShieldState::Inactive);
  Frames(2);
  EXPECT_TRUE(WeaponButtonsOn());
}

TEST_F(CombatHudTest, TheFiringBeamLocksUntilItRechargesAndTheUnlockWaitsForTheGun) {
  Arm({}, true);
  player->SetActiveGun(1);
  hud->OnChargeableCharging(WeaponStates::Using);
  Frames(1);
  EXPECT_FALSE(WeaponButtonsOn());
  second->CanUse(false);
  hud->OnChargeableCharging(WeaponStates::Charging);
  Frames(3);
  EXPECT_FALSE(WeaponButtonsOn()) << "the gun cannot be used yet";
  second->CanUse(true);
  Frames(2);
  EXPECT_TRUE(WeaponButtonsOn());
}

// ---- gallery and items ----

struct GalleryCase {
  const char* name;
  std::vector<std::pair<std::string, int>> items;
  bool scrollable;
  bool imageShown;
};

void PrintTo(const GalleryCase& c, std::ostream* os) { *os << c.name; }

class Galleries : public CombatHudTest, public ::testing::WithParamInterface<GalleryCase> {};

TEST_P(Galleries, ScrollOnlyWithMoreThanOneItemAndHideWhenEmpty) {
  Arm(GetParam().items);
  EXPECT_EQ(hud->ItemButtons().size(), GetParam().items.size());
  EXPECT_EQ(hud->_circleScrollRectManager->Scrollable, GetParam().scrollable);
  EXPECT_EQ(hud->_galleryScrollImage->gameObject().activeSelf(), GetParam().imageShown);
}

INSTANTIATE_TEST_SUITE_P(
    Items, Galleries,
    ::testing::Values(GalleryCase{"none", {}, false, false},
                      GalleryCase{"one_potion", {{"item_large_potion", 1}}, false, true},
                      GalleryCase{"potion_and_web", {{"item_large_potion", 1}, {"weapon_web_normal", 1}}, true, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CombatHudTest, TheWebButtonWaitsForTheGateAndAnEmptyItemIsNeverEnabled) {
  Arm({{"weapon_web_normal", 1}, {"weapon_grenade", 1}, {"item_large_potion", 1}});
  hud->ChangeItemAmountUI("weapon_grenade", 0);  // used up during the fight
  hud->ChangeItemAmountUI("item_large_potion", 0);
  hud->ToggleWebButton(false);
  hud->ToggleItemAndWeaponButtons(true);
  Frames(2);
  EXPECT_FALSE(ItemButton("weapon_web_normal")->BoundButton->interactable()) << "the gate is shut";
  hud->ToggleWebButton(true);
  EXPECT_TRUE(ItemButton("weapon_web_normal")->BoundButton->interactable());
  EXPECT_TRUE(hud->IsWebEnabled());
  gun->Use();
  engine->RunFor(2.0);  // a cool-down's lock and release
  EXPECT_TRUE(ItemButton("weapon_web_normal")->BoundButton->interactable());
  EXPECT_FALSE(ItemButton("weapon_grenade")->BoundButton->interactable());
  EXPECT_FALSE(ItemButton("item_large_potion")->BoundButton->interactable());
}

TEST_F(CombatHudTest, AmountsGoToTheFirstButtonOfThatItem) {
  Arm({{"item_large_potion", 3}});
  hud->ChangeItemAmountUI("item_large_potion", 1);
  EXPECT_EQ(ItemButton("item_large_potion")->Charges, 1);
  hud->ChangeItemAmountUI("item_unknown", 5);  // nothing to change
}

// ---- shield ----

TEST_F(CombatHudTest, WithoutAShieldTheIconStaysHidden) {
  Arm({});
  hud->PlayerShieldInstantiated({});
  EXPECT_TRUE(log.Contains("[Shield] Player Has No Shield"));
  EXPECT_FALSE(hud->_shieldImage->activeSelf());
}

TEST_F(CombatHudTest, TheShieldsBarsFollowItAndABrokenShieldGoesAway) {
  Arm({{"item_large_potion", 1}});
  auto shieldObject = engine::GameObject::Create("Shield", engine::RefTo(&player->gameObject()));
  auto shield = shieldObject->AddComponent<BaseShield>();
  auto item = std::make_shared<ShieldItem>();
  item->FriendlyID = "shield_basic";
  item->BasicDamageType = BasicDamageType::Physical;
  item->MaxDurability = 20.0f;
  item->MitigationValues = {{BasicDamageType::Physical, 1.0f}};
  shield->Stats(item);
  shield->ShieldUIPrefab = SHIELD_BAR_TEMPLATE;
  shield->SetShieldDurability(20.0f);
  hud->PlayerShieldInstantiated(shield);
  EXPECT_TRUE(hud->_shieldImage->activeSelf());
  EXPECT_FLOAT_EQ(hud->_shieldDisabledFillBar->_filledBar->fillAmount(), 1.0f);

  shield->ActivateBlock();
  ASSERT_TRUE(hud->ShieldBar());
  EXPECT_TRUE(hud->ShieldBar()->gameObject().activeSelf());
  EXPECT_FALSE(hud->_shieldImage->activeSelf());
  EXPECT_FALSE(hud->_circleScrollRectManager->enabled());
  shield->CalculateMitigatedDamage(15.0f);
  EXPECT_FLOAT_EQ(hud->ShieldBar()->_filledBar->fillAmount(), 0.25f);
  EXPECT_FALSE(hud->ShieldBar()->_uiElementToggler->Active) << "the low look";

  shield->CalculateMitigatedDamage(15.0f);  // broken
  EXPECT_FLOAT_EQ(hud->ShieldBar()->_filledBar->fillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(hud->_shieldDisabledFillBar->_filledBar->fillAmount(), 0.0f);
  EXPECT_TRUE(hud->_circleScrollRectManager->enabled());
  engine->RunFor(0.1);
  EXPECT_TRUE(shield);
  engine->RunFor(0.2);
  EXPECT_FALSE(shield) << "destroyed 0.2 s after the break";
}

// ---- health ----

TEST_F(CombatHudTest, DamageShowsARedRoundedNumberAndAHealOfZeroShowsNone) {
  Arm({});
  player->TakeDamage(12.5f);
  EXPECT_FLOAT_EQ(hud->PlayerhealthBar->_filledBar->fillAmount(), 0.875f);
  ASSERT_EQ(audio::FloatingTexts::Current().shown().size(), 1u);
  EXPECT_EQ(audio::FloatingTexts::Current().shown()[0].value, "12");
  auto numbers = hud->_feedbackParent->GetComponentsInChildren<UIFloatingCombatText>();
  ASSERT_EQ(numbers.size(), 1u);
  EXPECT_EQ(numbers[0]->_color, (ui::Color{1, 0, 0, 1}));
  hud->UpdateHealthBarHeal(0.875f, 0.0f);
  EXPECT_EQ(audio::FloatingTexts::Current().shown().size(), 1u);
  player->Heal(3.5f);
  ASSERT_EQ(audio::FloatingTexts::Current().shown().size(), 2u);
  EXPECT_EQ(audio::FloatingTexts::Current().shown()[1].value, "4");
}

// ---- ammunition bar ----

TEST_F(CombatHudTest, TheFirstFightCountsItsOwnShotsAndStopsAtZero) {
  Arm({}, false, 2, false);
  auto& bar = *hud->AmmoBarUI();
  gun->Use();
  engine->RunFor(2.0);
  EXPECT_EQ(bar._fillTextAmount->text(), "1");
  EXPECT_EQ(Mirror().Inventory->GetInventoryItemCount("ammo_small-bore"), 2) << "nothing spent in the first fight";
  for (int i = 0; i < 3; ++i) {
    gun->Use();
    engine->RunFor(2.0);
  }
  EXPECT_EQ(bar._fillTextAmount->text(), "0") << "no refill from the inventory";
  EXPECT_FLOAT_EQ(bar._filledBar->fillAmount(), 0.0f);
}

TEST_F(CombatHudTest, AfterTheTutorialTheBarShowsTheInventoryAndARegisteredGunKeepsItsFirstRecord) {
  Arm({}, false, 30);
  auto& bar = *hud->AmmoBarUI();
  gun->Use();
  engine->RunFor(2.0);
  EXPECT_EQ(bar._fillTextAmount->text(), "29");
  EXPECT_NEAR(bar._filledBar->fillAmount(), 29.0f / 30.0f, 1e-6);
  player->OnWeaponsInstantiated.Invoke(player->InstantiatedGuns);  // given again
  ASSERT_EQ(bar.ProjectileGuns().size(), 1u);
  EXPECT_EQ(bar.ProjectileGuns().at(11).MaxAmmo, 30);
  bar.OnWeaponRemoved(0, 99);
  EXPECT_TRUE(log.Contains("[AmmoBar] instance wasnt found, doesnt need to remove anything"));
}

TEST_F(CombatHudTest, AGunRegisteredWithoutAmmunitionShowsAnEmptyBarNotNaN) {
  Arm({}, false, 0);
  auto& bar = *hud->AmmoBarUI();
  bar.OnUpdateBar(gun, false);
  EXPECT_FLOAT_EQ(bar._filledBar->fillAmount(), 0.0f);
  auto stranger = engine::GameObject::Create("Stranger")->AddComponent<ProjectileGun>();
  bar.OnUpdateBar(stranger, true);
  EXPECT_TRUE(log.Contains("[AmmoBar] Stranger is not registered"));
}

// ---- crosshair ----

TEST_F(CombatHudTest, TheCrosshairIsFaintUntilThePlayerAimsAndInvisibleWithoutASprite) {
  Arm({});
  auto crosshair = hud->_weaponButtonParent->parent()->GetComponentInChildren<UICrosshair>();
  ASSERT_TRUE(crosshair);
  auto image = crosshair->_crossHair;
  gun->CrosshairImage = "CrosshairPoison";
  player->SetActiveGun(0);
  EXPECT_EQ(image->sprite(), "CrosshairPoison");
  EXPECT_FLOAT_EQ(image->color().a, 0.25f);
  player->OnTargetAlien.Invoke(true);
  EXPECT_FLOAT_EQ(image->color().a, 1.0f);
  player->OnTargetAlien.Invoke(false);
  EXPECT_FLOAT_EQ(image->color().a, 0.25f);
  player->SetActiveGun(1);  // the knife has no crosshair
  EXPECT_FLOAT_EQ(image->color().a, 0.0f);
  player->OnTargetAlien.Invoke(true);
  EXPECT_FLOAT_EQ(image->color().a, 0.0f);
}

}  // namespace
