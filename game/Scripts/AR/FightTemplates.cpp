/*
 * Turns the server's item and alien definitions into engine templates, each a name with a function
 * that fills an empty root object. RegisterFightTemplates drives it: it registers the fixed
 * templates, then walks the title data and the catalog, and collects the names the fight scene
 * hands to the player and the fight controller. Weapons of the player and of the aliens pass
 * through the same MakeWeapon, with a flag telling which side holds them. The builder functions
 * hold their definitions by value, and the alien's looks its abilities up in the catalog when it
 * runs.
 */
#include "Scripts/AR/FightTemplates.h"

#include <functional>
#include <map>
#include <memory>

#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/CombatHUD/CombatHudTemplate.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/TypeName.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "Scripts/Scriptables/Items/ShieldItem.h"
#include "Scripts/Scriptables/Items/ThrowableItem.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Alien/AlienTemplateParts.h"
#include "Scripts/Units/Animation/WebAnimation.h"
#include "Scripts/Units/FightLayers.h"
#include "Scripts/Units/Shields/BaseShield.h"
#include "Scripts/Units/Weapons/BaseAoeWeapon.h"
#include "Scripts/Units/Weapons/Bullet.h"
#include "Scripts/Units/Weapons/ChargeableGun.h"
#include "Scripts/Units/Weapons/DamageField.h"
#include "Scripts/Units/Weapons/Grenade.h"
#include "Scripts/Units/Weapons/MeleeWeapon.h"
#include "Scripts/Units/Weapons/ProjectileGun.h"
#include "Scripts/Units/Weapons/ThrowableGun.h"
#include "Scripts/Units/Weapons/Web.h"
#include "anim/Animator.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace game {

namespace {

constexpr float kFirePointAhead = 0.3f;  // metres in front of the weapon the shots start
// One name serves the field's registration, the area weapon's ammo and the grenade's explosion, so
// the three cannot drift apart.
constexpr const char* kFieldTemplate = "DamageField";
constexpr const char* kThrowerTemplate = "ThrowableGun";

// A borrowed pointer into the local storage, null when the storage or its server data is absent,
// so callers test it before use.
ServerData* Mirror() {
  auto* storage = LocalDataStorage::Instance();
  return storage && storage->ServerData ? storage->ServerData.Get() : nullptr;
}

// Null when there is no server data or no catalog. Callers cast the result, and a null simply
// stays null through the cast.
std::shared_ptr<ItemBase> Definition(const std::string& friendlyId) {
  const ServerData* mirror = Mirror();
  return mirror && mirror->Catalog ? mirror->Catalog->GetItemByFriendlyID(friendlyId) : nullptr;
}

// What a weapon may hit: the other side's body.
physics::LayerMask OpponentOf(bool forAlien) {
  return physics::LayerBit(forAlien ? FightLayers::PLAYER : FightLayers::ALIEN);
}

// The weapon component of an item, by the item's class; a class without a line has no weapon yet.
using WeaponMaker = std::function<engine::Ref<BaseWeapon>(engine::GameObject&, bool forAlien)>;
// Built once, on the first call. The keys must match what PlainTypeName gives for the item's
// runtime class, and the match is exact: a class derived from a listed one needs its own line, and
// renaming an item class without its key here leaves that item without a weapon.
const std::map<std::string, WeaponMaker>& WeaponMakers() {
  static const std::map<std::string, WeaponMaker> makers = {
      {"ProjectileItem",
       [](engine::GameObject& root, bool forAlien) {
         auto gun = root.AddComponent<ProjectileGun>();
         // The side decides the pooled bullet: claws for an alien, water for the player. Both
         // types are registered in RegisterFightTemplates and so have a template.
         gun->_bulletType = forAlien ? PoolableBulletType::ClawShot : PoolableBulletType::WaterGun;
         return engine::Ref<BaseWeapon>(gun.Get());
       }},
      {"ChargeableItem",
       [](engine::GameObject& root, bool forAlien) {
         auto gun = root.AddComponent<ChargeableGun>();
         gun->_interactLayerMask = OpponentOf(forAlien);
         return engine::Ref<BaseWeapon>(gun.Get());
       }},
      {"AreaOfEffectItem",
       [](engine::GameObject& root, bool) {
         auto gun = root.AddComponent<BaseAoeWeapon>();
         gun->SelectedAmmoPrefab = kFieldTemplate;
         return engine::Ref<BaseWeapon>(gun.Get());
       }},
      {"MeleeItem",
       [](engine::GameObject& root, bool forAlien) {
         auto melee = root.AddComponent<MeleeWeapon>();
         melee->_interactLayer = OpponentOf(forAlien);
         return engine::Ref<BaseWeapon>(melee.Get());
       }},
  };
  return makers;
}

// The reference makes typeid yield the item's runtime class rather than ItemBase. This is the same
// lookup MakeWeapon does, so an item that passes here also gets a weapon there.
bool HasWeaponMaker(const ItemBase& item) { return WeaponMakers().contains(PlainTypeName(typeid(item))); }

// A weapon object for the item: the weapon, its fire point ahead and its visual; none when the
// item's class has no weapon.
engine::Ref<BaseWeapon> MakeWeapon(engine::GameObject& root, const std::shared_ptr<const WeaponItem>& item,
                                   bool forAlien) {
  if (!item) return {};
  const ItemBase& definition = *item;
  const auto maker = WeaponMakers().find(PlainTypeName(typeid(definition)));
  // Both early exits come before anything is added, so a root that gets no weapon is left as it
  // was and the caller can discard it.
  if (maker == WeaponMakers().end()) return {};
  const engine::Ref<engine::GameObject> self(&root);
  // The fire point and the visual are children of the weapon's root and so move and turn with it.
  auto firePoint = engine::GameObject::Create("FirePoint", self);
  firePoint->transform().SetLocalPosition({0.0f, 0.0f, kFirePointAhead});
  auto visual = engine::GameObject::Create("Visual", self);
  auto weapon = maker->second(root, forAlien);
  weapon->FirePoint(&firePoint->transform());
  weapon->Visual(visual);
  weapon->SetStats(item);
  return weapon;
}

// The body is a sphere of radius 0.5 centred 0.5 above the root, so it spans heights 0 to 1 and
// the root sits at the alien's feet. The guns hang from the same height as the centre.
engine::Template AlienTemplate(const AlienProperties& kind) {
  return {kind.FriendlyId, [kind](engine::GameObject& root) {
            root.SetTag("Alien");
            root.SetLayer(FightLayers::ALIEN);
            auto body = root.AddComponent<physics::SphereCollider>();
            body->SetRadius(0.5f);
            body->SetCenter({0.0f, 0.5f, 0.0f});
            auto alien = root.AddComponent<Alien>();
            alien->FriendlyId = kind.FriendlyId;
            alien->AlienType = AlienTypes::FullImplemented;
            const engine::Ref<engine::GameObject> self(&root);
            auto gunParent = engine::GameObject::Create("GunParent", self);
            gunParent->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
            alien->_gunParent = &gunParent->transform();
            // A kind without a list of secondary types counts as having none.
            AddAlienBody(root, *alien, kind.SecondaryType ? kind.SecondaryType->size() : 0);
            // The tutorial alien is told apart by its friendly ID alone and gets its own brain.
            // Other kinds get one made from their tier, with a mask of the plane and environment
            // layers.
            if (kind.FriendlyId == ARFightController::TUTORIAL_ALIEN_FRIENLY_ID)
              AddTutorialAlienBrain(root, *alien);
            else
              AddAlienBrain(root, *alien, kind.AlienTier,
                            physics::LayerBit(FightLayers::PLANES) | FightLayers::ENVIRONMENT_MASK);
            if (!kind.AbilityIds) return;
            for (const auto& abilityId : *kind.AbilityIds) {
              // An ability that is unknown or is not a weapon item becomes null here, which
              // MakeWeapon answers with an empty reference.
              const auto ability = std::dynamic_pointer_cast<const WeaponItem>(Definition(abilityId));
              auto object = engine::GameObject::Create(abilityId, gunParent);
              const auto gun = MakeWeapon(*object, ability, true);
              if (!gun) {
                // The holder object had to be created before MakeWeapon could try to fill it, so
                // it is removed again when no weapon came of it.
                engine::DestroyImmediate(*object);
                continue;
              }
              // The two lists grow together, so one index names the same ability in both. A
              // skipped ability enters neither: with three IDs of which the second has no weapon,
              // the third sits at index 1 in each.
              alien->BaseAbilityDamage.push_back(ability);
              alien->InstantiatedGuns.push_back(gun);
            }
          }};
}

// The captured shared pointer keeps the item alive as long as the template. The weapon returned is
// not checked, since RegisterFightTemplates makes gun templates only for items that pass
// HasWeaponMaker.
engine::Template GunTemplate(const std::shared_ptr<const WeaponItem>& item) {
  return {item->FriendlyID, [item](engine::GameObject& root) { MakeWeapon(root, item, false); }};
}

engine::Template ShieldTemplate(const std::shared_ptr<const ShieldItem>& item) {
  return {item->FriendlyID, [item](engine::GameObject& root) {
            auto shield = root.AddComponent<BaseShield>();
            shield->Stats(item);
            shield->ShieldUIPrefab = SHIELD_BAR_TEMPLATE;
          }};
}

// An area field: a trigger sphere that grows from half a metre, with the disappear animation.
engine::Template FieldTemplate() {
  return {kFieldTemplate, [](engine::GameObject& root) {
            root.SetLayer(FightLayers::BULLET);
            auto body = root.AddComponent<physics::SphereCollider>();
            body->SetRadius(0.5f);
            body->SetIsTrigger(true);
            // Kinematic, so forces and gravity do not push the field about.
            root.AddComponent<physics::Rigidbody>()->isKinematic = true;
            root.AddComponent<DamageField>();
            auto visual = engine::GameObject::Create("Visual", engine::Ref<engine::GameObject>(&root));
            visual->AddComponent<anim::Animator>()->LoadController("Animations/DamageField");
          }};
}

// A throwable's body: a small trigger sphere on a rigid body that floats until it is thrown.
template <class T>
engine::Ref<T> ThrowableBody(engine::GameObject& root, const std::shared_ptr<const ThrowableItem>& item) {
  root.SetLayer(FightLayers::BULLET);
  auto body = root.AddComponent<physics::SphereCollider>();
  body->SetRadius(0.1f);
  body->SetIsTrigger(true);
  auto rigidbody = root.AddComponent<physics::Rigidbody>();
  rigidbody->useGravity = false;
  auto throwable = root.AddComponent<T>();
  throwable->_rigidbody = rigidbody;
  throwable->Stats(item);
  // The curve has a single key at time 0 holding the item's speed. A speed of zero or less is
  // replaced by 10: an item with 15 gets the key (0, 15), one with 0 gets (0, 10).
  throwable->_speedCurve.Keys = {{0.0f, item->ProjectileSpeed > 0.0f ? item->ProjectileSpeed : 10.0f}};
  return throwable;
}

// The web's net with its capture and break animations, or the grenade with its field; the kind is
// the item's.
engine::Template ThrowableTemplateOf(const std::shared_ptr<const ThrowableItem>& item) {
  return {item->FriendlyID, [item](engine::GameObject& root) {
            // Explosive is the only kind tested for, so an item of any other kind is built as a
            // web.
            if (item->ThrowableType == ThrowableType::Explosive) {
              ThrowableBody<Grenade>(root, item)->_explosionPrefab = kFieldTemplate;
              return;
            }
            auto web = ThrowableBody<Web>(root, item);
            // ThrowableBody has already put the sphere on the root, so it can be fetched here
            // through its base type.
            web->_collider = root.GetComponent<physics::Collider>();
            auto net = engine::GameObject::Create("Net", engine::Ref<engine::GameObject>(&root));
            // The net starts out inactive; the web holds it as its visual.
            net->SetActive(false);
            net->AddComponent<anim::Animator>()->LoadController("Animations/Web");
            web->_webVisual = net;
            web->_webAnim = net->AddComponent<WebAnimation>();
          }};
}

// The thrower: its drag plane is the fight's pointer layer; it helps a throw that lands near the alien.
engine::Template ThrowerTemplate() {
  return {kThrowerTemplate, [](engine::GameObject& root) {
            auto thrower = root.AddComponent<ThrowableGun>();
            thrower->_pointColliderLayer = physics::LayerBit(FightLayers::POINTER);
            thrower->_helpInfluence = glm::vec3(1.0f);
          }};
}

engine::Template BulletTemplate(PoolableBulletType type) {
  return {BulletTemplateName(type), [](engine::GameObject& root) {
            root.SetLayer(FightLayers::BULLET);
            auto body = root.AddComponent<physics::SphereCollider>();
            body->SetRadius(0.05f);
            body->SetIsTrigger(true);
            auto rigidbody = root.AddComponent<physics::Rigidbody>();
            rigidbody->isKinematic = true;
            rigidbody->useGravity = false;
            root.AddComponent<Bullet>();
          }};
}

}  // namespace

// The enum's number forms the name, so a type with value 3 would be "Bullet3". The registration
// below and the scene's bullet pool both call this, which keeps their names equal.
std::string BulletTemplateName(PoolableBulletType type) {
  return "Bullet" + std::to_string(static_cast<int>(type));
}

// The bullets, the field and the thrower need no server data and are registered first. The early
// returns below therefore still give a usable thrower name, with the lists that could not be
// filled left empty.
FightTemplateNames RegisterFightTemplates() {
  FightTemplateNames names;
  for (const auto type : {PoolableBulletType::WaterGun, PoolableBulletType::ClawShot})
    engine::Templates::Register(BulletTemplate(type));
  engine::Templates::Register(FieldTemplate());
  engine::Templates::Register(ThrowerTemplate());
  names.thrower = kThrowerTemplate;
  const ServerData* mirror = Mirror();
  if (!mirror) return names;
  // Missing title data only leaves the alien list empty; the catalog is still read.
  if (mirror->Title.AlienTitleData && mirror->Title.AlienTitleData->Aliens)
    for (const auto& kind : *mirror->Title.AlienTitleData->Aliens) {
      engine::Templates::Register(AlienTemplate(kind));
      names.aliens.push_back(kind.FriendlyId);
    }
  if (!mirror->Catalog) return names;
  for (const auto& definition : mirror->Catalog->CatalogItems) {
    // Aliens in the catalog are passed over because their templates come from the title data
    // above.
    if (!definition || definition->CatalogItemType == CatalogItemType::Alien) continue;
    // The first matching branch takes the item, so it lands in at most one list. A weapon whose
    // class has no maker is neither registered nor named, and so is not offered to the player as a
    // gun.
    if (const auto throwable = std::dynamic_pointer_cast<const ThrowableItem>(definition)) {
      engine::Templates::Register(ThrowableTemplateOf(throwable));
      names.throwables.push_back({throwable->FriendlyID, throwable->ThrowableType, throwable});
    } else if (const auto shield = std::dynamic_pointer_cast<const ShieldItem>(definition)) {
      engine::Templates::Register(ShieldTemplate(shield));
      names.shields.push_back(shield->FriendlyID);
    } else if (const auto weapon = std::dynamic_pointer_cast<const WeaponItem>(definition);
               weapon && HasWeaponMaker(*weapon)) {
      engine::Templates::Register(GunTemplate(weapon));
      names.guns.push_back(weapon->FriendlyID);
    }
  }
  return names;
}

}  // namespace game
