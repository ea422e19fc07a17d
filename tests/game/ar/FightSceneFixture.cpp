/*
 * Prepares the player's data and the backend's answers, then builds the fight scene and gathers
 * what it raises and sends. SetUp has to come first, because the scene reports its start soon
 * after it is built and needs the answer by then. BuildScene notes each end page in a list, and
 * EndReports returns the reports that arrived. Both wait for a call to reach the backend and then
 * run a few frames, in which its answer can take effect.
 */
#include "game/ar/FightSceneFixture.h"

#include "game/backend_manager/SentCalls.h"

void FightSceneTest::SetUp() {
  FunctionsTest::SetUp();
  game::TutorialManager::Instance()->SetTutorialsEnabled(false);
  auto& title = Mirror().Title;
  game::AlienProperties kind;
  kind.FriendlyId = "alien_gloop";
  kind.AlienTier = 1;
  kind.Health = 80;
  kind.WeakenedAt = 0.25f;
  title.AlienTitleData = game::AlienTitleData{};
  title.AlienTitleData->Aliens = std::vector<game::AlienProperties>{kind};
  title.AlienXPTitleData = game::AlienXPTitleData{};
  // The first value belongs to tier 1, the tier of this alien. The others differ, so a wrong tier
  // would show in the XP.
  title.AlienXPTitleData->Kill = game::TierXPData{20, 45, 90};
  title.AlienXPTitleData->Catch = game::TierXPData{30, 60, 120};

  auto gun = std::make_shared<game::ProjectileItem>();
  gun->FriendlyID = "weapon_poisongun";
  gun->ID = "cat-weapon_poisongun";
  gun->InventoryItemType = game::InventoryItemType::Projectile;
  gun->AmmoType = game::AmmoType::Small_bore;
  gun->WeaponRange = 25;
  auto shield = std::make_shared<game::ShieldItem>();
  shield->FriendlyID = "shield_basic";
  shield->InventoryItemType = game::InventoryItemType::Shield;
  shield->MaxDurability = 100;
  shield->BasicDamageType = game::BasicDamageType::Physical;
  shield->MitigationValues = {{game::BasicDamageType::Physical, 0.5f}};
  potion = std::make_shared<game::PotionItem>();
  potion->FriendlyID = "item_large_potion";
  potion->ID = "cat-item_large_potion";
  potion->InventoryItemType = game::InventoryItemType::Potion;
  potion->HealAmount = 30;
  auto ammo = std::make_shared<game::AmmoItem>();
  ammo->FriendlyID = "ammo_small-bore";
  ammo->ID = "cat-ammo_small-bore";
  ammo->InventoryItemType = game::InventoryItemType::Ammo;
  // The gun stays first: the test pages' set-up reaches it as entry 0.
  Mirror().Catalog->CatalogItems = {gun, shield, potion, ammo};

  // Health starts at 60 of 100, which leaves room for healing.
  Mirror().Player.SetPlayerStats(game::PlayerStats(1, 100, 0, 0, 100.0f, 60.0f, 0));
  game::EquippedItemTypes equipped;
  equipped.EquippedWeapons = game::EquippedItemType(2, std::vector<game::EquippedItemData>{{"weapon_poisongun", kGunInstance}});
  equipped.EquippedShields = game::EquippedItemType(1, std::vector<game::EquippedItemData>{{"shield_basic", kShieldInstance}});
  equipped.EquippedItems = game::EquippedItemType(3, std::vector<game::EquippedItemData>{});
  Mirror().Player.SetEquippedItems(equipped);
  // The shield's wear is kept in the inventory, tied to the equipped shield by the same instance
  // ID.
  auto shieldRecord = std::make_shared<game::ItemInstanceProperty>();
  shieldRecord->InstanceID = kShieldInstance;
  shieldRecord->Durability = kShieldDurability;
  game::PlayerInventoryInstances instances;
  instances.Items = std::vector<game::InventoryItemProperties>{
      {"shield_basic", std::vector<std::shared_ptr<game::ItemInstanceProperty>>{shieldRecord}}};
  Mirror().Player.SetInventoryInstances(instances);

  AnswerWith(PlayFabManager::FUNC_ONARSTART_NAME, SceneStartAnswer("alien_gloop"));
}

nlohmann::json FightSceneTest::SceneStartAnswer(const std::string& friendlyId) {
  nlohmann::json answer = {{"SaveTime", NextSaveTime()}};
  // Without an ID the member is left out altogether, not set to null. Scaling of 1.0 keeps the
  // alien at its 80 health.
  if (!friendlyId.empty())
    answer["NextAlienToFightWith"] = {{"InstanceId", kAlienInstance},
                                      {"FriendlyId", friendlyId},
                                      {"ScalingValues", {{"HP", 1.0}, {"Defense", 1.0}, {"DPH", 1.0},
                                                         {"AttackAccuracy", 1.0}, {"AttackFrequency", 1.0}}}};
  return answer;
}

void FightSceneTest::BuildScene() {
  game::BuildFightScene(*engine::SceneManager::GetActiveScene());
  fight = engine::FindObjectOfType<Fight>();
  ASSERT_TRUE(fight);
  // Connected before any frame runs, so no end page is missed. The button's callback is ignored.
  fight->OnFightEnd.Connect([this](bool isDead, Fight::EndPageType page, const std::string& status,
                                   const std::string& outcome, const std::string& button,
                                   const std::function<void()>&) {
    pages.push_back({isDead, page, status, outcome, button});
  });
  Until([this] { return !Received(PlayFabManager::FUNC_ONARSTART_NAME).empty(); });
  Frames(3);
}

std::vector<nlohmann::json> FightSceneTest::EndReports() {
  // The result is not checked, since no report is a valid outcome. The frames after it give a
  // second report time to show.
  Until([this] { return !Received(PlayFabManager::FUNC_ONAREND_NAME).empty(); }, 5);
  Frames(3);
  return Received(PlayFabManager::FUNC_ONAREND_NAME);
}
