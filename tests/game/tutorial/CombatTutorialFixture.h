#pragma once
// The fight scene of a new player's first fight: the combat tutorial is unplayed, so the fight
// controller spawns the tutorial alien (which spits ink at the player) and starts the Combat
// tutorial from a test's overlay of chosen steps. The player has potions and webs in the gallery;
// "GrantSpecialReward" answers with no items unless a test says otherwise.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/UI/Screens/ScreenManager.h"
#include "Scripts/Scriptables/Items/ThrowableItem.h"
#include "Scripts/Tutorial/TutorialAction.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/Tutorial/TutorialPlayer.h"
#include "Scripts/Units/Alien/States/IdleRotationState.h"
#include "Scripts/AR/PlayerMovement.h"
#include "ar/ARPoseDriver.h"
#include "game/ar/FightSceneFixture.h"
#include "game/backend_manager/SentCalls.h"
#include "input/Devices.h"
#include "ui/Text.h"
#include "ui/UiObject.h"

class CombatTutorialTest : public FightSceneTest {
 protected:
  using StepMaker = std::function<engine::Ref<game::TutorialAction>(engine::GameObject& step)>;

  static constexpr const char* kTutorialAlien = Fight::TUTORIAL_ALIEN_FRIENLY_ID;
  static constexpr const char* kWeb = "weapon_web_normal";

  void SetUp() override {
    FightSceneTest::SetUp();
    game::TutorialManager::Instance()->SetTutorialsEnabled(true);
    Mirror().Player.SetTutorialsPlayed({});
    game::ScreenManager::Instance();
    AnswerWith(PlayFabManager::FUNC_ONTUTORIALFINISHED, nlohmann::json::array({3}));
    AnswerWith(PlayFabManager::FUNC_GRANT_SPECIAL_REWARD, nlohmann::json{{"SaveTime", NextSaveTime()}});

    game::AlienProperties kind;
    kind.FriendlyId = kTutorialAlien;
    kind.AlienTier = 1;
    kind.Health = 60;
    kind.WeakenedAt = 0.3f;
    kind.AbilityIds = std::vector<std::string>{"alienweapon_ink_spit"};
    Mirror().Title.AlienTitleData->Aliens->push_back(kind);

    auto spit = std::make_shared<game::ProjectileItem>();
    spit->FriendlyID = "alienweapon_ink_spit";
    spit->ID = "cat-alienweapon_ink_spit";
    spit->CatalogItemType = game::CatalogItemType::Alien;
    spit->InventoryItemType = game::InventoryItemType::Projectile;
    spit->Damage = 5;
    spit->WeaponRange = 20;
    spit->ProjectileSpeed = 8;
    spit->ProjectileLifeTime = 3;
    spit->ShootTime = 0.2f;
    spit->MaxMagBullets = 100;
    auto web = std::make_shared<game::ThrowableItem>();
    web->FriendlyID = kWeb;
    web->ID = "cat-weapon_web_normal";
    web->InventoryItemType = game::InventoryItemType::Throwable;
    web->ThrowableType = game::ThrowableType::Web;
    web->CatchChance = 0.5f;
    Mirror().Catalog->CatalogItems.push_back(spit);
    Mirror().Catalog->CatalogItems.push_back(web);
    Mirror().Inventory->InitializeInventory(
        {{"cat-item_large_potion", 3}, {"cat-weapon_web_normal", 5}, {"cat-ammo_small-bore", 60}});
    auto equipped = *Mirror().Player.EquippedItems();
    equipped.EquippedItems = game::EquippedItemType(
        3, std::vector<game::EquippedItemData>{{"item_large_potion", 0}, {kWeb, 0}});
    Mirror().Player.SetEquippedItems(equipped);
  }

  // The Combat tutorial of these steps, each on its own object ("Step1", ...), then the fight
  // started 3 m ahead of the player; the first step starts in the frame after.
  void StartTutorialFight(std::vector<StepMaker> steps, std::vector<std::string> mainTexts,
                          std::vector<std::string> optionalTexts) {
    game::TutorialManager::Instance()->TutorialList = {{game::TutorialID::Combat,
        {"CombatTutorial", [steps, mainTexts, optionalTexts](engine::GameObject& root) {
           ui::EnsureRectTransform(root)->FillParent();
           auto player = root.AddComponent<game::TutorialPlayer>();
           player->TutorialID = game::TutorialID::Combat;
           player->DarkenBackground = false;
           auto background = ui::CreateUiObject("Background", engine::RefTo(&root));
           background->GetComponent<ui::RectTransform>()->FillParent();
           player->BgImage = background->AddComponent<ui::Image>();
           for (std::size_t i = 0; i < steps.size(); ++i) {
             auto object = ui::CreateUiObject("Step" + std::to_string(i + 1), engine::RefTo(&root));
             player->TutorialSteps.push_back({game::ChosenActionType::Custom, steps[i](*object)});
           }
           auto frame = ui::CreateUiObject("NarratorFrame", engine::RefTo(&root));
           player->NarratorFrame = frame->AddComponent<game::UINarratorFrame>();
           player->NarratorFrame->Text = ui::CreateUiObject("Text", frame)->AddComponent<ui::Text>();
           player->MainTexts = {"CombatTexts", "", mainTexts};
           player->OptionalTexts = {"CombatOptionalTexts", "", optionalTexts};
         }}}};
    BuildScene();
    engine::FindObjectOfType<game::ARScanningController>()->InstantlyStartFight({0.0f, 0.9f, 3.0f});
    tutorial = game::TutorialManager::Instance()->CurrentTutorial();
    ASSERT_TRUE(tutorial) << "the spawn started the Combat tutorial";
    // The player stands where the test puts them, looking ahead at the alien (not where the phone's
    // sensors would turn the view).
    if (auto movement = engine::FindObjectOfType<game::PlayerMovement>()) movement->SetEnabled(false);
    if (auto pose = engine::FindObjectOfType<ar::ARPoseDriver>()) pose->SetEnabled(false);
    MovePlayerTo({0.0f, 1.4f, 0.0f});
    Frames(3);
  }

  template <class Action>
  static StepMaker Step(std::function<void(Action&)> design = {}) {
    return [design](engine::GameObject& object) {
      auto action = object.AddComponent<Action>();
      if (design) design(*action);
      return engine::Ref<game::TutorialAction>(action.Get());
    };
  }
  template <class Action>
  engine::Ref<Action> StepAction(int number) {
    for (const auto& child : tutorial->gameObject().children())
      if (child->name() == "Step" + std::to_string(number)) return child->GetComponent<Action>();
    return {};
  }

  std::string Shown() const { return tutorial ? tutorial->NarratorFrame->Text->text() : std::string("(no tutorial)"); }
  bool TutorialGone() const { return !game::TutorialManager::Instance()->CurrentTutorial(); }
  engine::Ref<game::IdleRotationState> AlienIdle() const { return engine::FindObjectOfType<game::IdleRotationState>(); }

  // A finger's quick tap on the screen: down in one frame, up in the next.
  void Tap() {
    input::Devices::TouchDown(7, {540.0f, 300.0f});
    Frames(1);
    input::Devices::TouchUp(7);
    Frames(1);
  }
  // Moves the player (the fight's camera) to that place, looking ahead.
  void MovePlayerTo(const glm::vec3& position) {
    fight->Player()->transform().SetPosition(position);
    fight->Player()->transform().SetRotation(glm::quat(1, 0, 0, 0));
  }

  engine::Ref<game::TutorialPlayer> tutorial;
};
