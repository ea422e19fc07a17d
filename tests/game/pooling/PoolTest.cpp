// Object pools: set-up, taking and returning by key, growth past the pool size, refused double
// returns, the logged misses, and the effects that return themselves once their particles end.
#include <string>

#include "Scripts/Core/Pooling/Factory/MapTapFactory.h"
#include "Scripts/Core/Pooling/Factory/VFXFactory.h"
#include "helpers/EngineTest.h"

namespace {

using game::MapTapPoolType;
using game::PoolableVfxType;
using game::PoolKey;

const PoolKey kTap = PoolKey::Of(MapTapPoolType::MapTap);

engine::Template TapTemplate() {
  return {"MapTap", [](engine::GameObject& root) {
            auto particle = root.AddComponent<engine::ParticleSystem>();
            particle->duration = 0.5f;
            particle->startLifetime = 0.5f;
            root.AddComponent<game::PoolableMapTap>()->_particle = particle;
          }};
}

engine::Template VfxTemplate(PoolableVfxType type) {
  return {"Vfx", [type](engine::GameObject& root) {
            auto particle = root.AddComponent<engine::ParticleSystem>();
            auto vfx = root.AddComponent<game::PoolableVfx>();
            vfx->_particle = particle;
            vfx->_projectileType = type;
          }};
}

class PoolTest : public EngineTest {
 protected:
  PoolTest() {
    BootEmpty();
    auto go = engine::GameObject::Create("TapFactory");
    parent = engine::GameObject::Create("Taps");
    factory = go->AddComponent<game::MapTapFactory>();
    factory->_defaultParent = parent;
    factory->_objectPrefabs.push_back({TapTemplate(), {}});
    Frames(1);  // the factory sets up in its start
  }
  engine::Ref<game::MapTapFactory> factory;
  engine::Ref<engine::GameObject> parent;
};

TEST_F(PoolTest, SetUpMakesPoolSizeInactiveCopiesUnderTheParent) {
  EXPECT_TRUE(factory->IsInitialized());
  EXPECT_EQ(factory->GetCountInThePool(kTap), 20);
  EXPECT_EQ(parent->childCount(), 20);
  EXPECT_FALSE(parent->GetChild(0)->activeSelf());
  EXPECT_EQ(factory->GetCountInThePool(PoolKey::Of(PoolableVfxType::HitEffectWater)), -1);
}

TEST_F(PoolTest, TheTwentyFirstGetMakesACopyThatJoinsThePoolOnItsReturn) {
  std::vector<engine::Ref<game::PoolableMapTap>> out;
  for (int i = 0; i < 21; ++i) out.push_back(factory->Get(kTap));
  EXPECT_TRUE(out.back());
  EXPECT_EQ(factory->GetCountInThePool(kTap), 0);
  EXPECT_EQ(parent->childCount(), 21);
  for (auto& tap : out) tap->ReturnToPool();
  EXPECT_EQ(factory->GetCountInThePool(kTap), 21);
}

TEST_F(PoolTest, GetHandsOutTheCopyReturnedLastActive) {
  auto a = factory->Get(kTap);
  auto b = factory->Get(kTap);
  EXPECT_TRUE(a->gameObject().activeSelf());
  a->ReturnToPool();
  EXPECT_FALSE(a->gameObject().activeSelf());
  b->ReturnToPool();
  EXPECT_EQ(factory->Get(kTap), b);
}

TEST_F(PoolTest, ASecondReturnIsRefused) {
  auto tap = factory->Get(kTap);
  tap->ReturnToPool();
  tap->ReturnToPool();
  EXPECT_EQ(factory->GetCountInThePool(kTap), 20);
  EXPECT_TRUE(log.Contains("TapFactory, method Return(), MapTap is already back in its pool"));
  EXPECT_EQ(factory->Get(kTap), tap);
  EXPECT_NE(factory->Get(kTap), tap) << "handed out once, not twice";
}

TEST_F(PoolTest, ASecondInitIsAnErrorAndChangesNothing) {
  factory->Init();
  EXPECT_TRUE(log.Contains("Trying to create new pool dict, but it is already created!"));
  EXPECT_EQ(factory->GetCountInThePool(kTap), 20);
  EXPECT_EQ(parent->childCount(), 20);
}

TEST_F(PoolTest, AMarkerPlaysOncePlacedAndReturnsWhenItsParticlesStop) {
  auto tap = factory->Get(kTap);
  auto particle = tap->GetComponent<engine::ParticleSystem>();
  tap->OnPoolReturn();  // as if it came back unplaced: it waits for its position
  engine->RunFor(2.0);
  EXPECT_TRUE(tap->gameObject().activeSelf()) << "never back before it has been placed";
  EXPECT_FALSE(particle->isPlaying());
  tap->SetPosition({1, 0, 2}, glm::quat(1, 0, 0, 0));
  Frames(1);
  EXPECT_TRUE(particle->isPlaying());
  engine->RunFor(0.9);
  EXPECT_TRUE(tap->gameObject().activeSelf());
  engine->RunFor(0.2);
  EXPECT_FALSE(tap->gameObject().activeSelf());
  EXPECT_EQ(factory->GetCountInThePool(kTap), 20);
}

TEST_F(PoolTest, SpawnVfxPlacesAPooledEffectAndSkipsNone) {
  auto go = engine::GameObject::Create("VFX Factory");
  auto vfx = go->AddComponent<game::VFXFactory>();
  vfx->_poolSize = 2;
  vfx->_defaultParent = parent;
  vfx->_objectPrefabs.push_back({VfxTemplate(PoolableVfxType::MuzzleFlashWater), {}});
  Frames(1);
  const auto before = log.Entries().size();
  vfx->SpawnVFX(PoolableVfxType::None, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(log.Entries().size(), before) << "None does nothing and logs nothing";
  vfx->SpawnVFX(PoolableVfxType::MuzzleFlashWater, {3, 0, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(vfx->GetCountInThePool(PoolKey::Of(PoolableVfxType::MuzzleFlashWater)), 1);
  engine->RunFor(2.0);
  EXPECT_EQ(vfx->GetCountInThePool(PoolKey::Of(PoolableVfxType::MuzzleFlashWater)), 2) << "back once its particles died";
}

TEST_F(PoolTest, AKeyWithoutAPoolOrTemplateIsLoggedAndYieldsNothing) {
  auto go = engine::GameObject::Create("VFX Factory");
  auto vfx = go->AddComponent<game::VFXFactory>();
  vfx->_defaultParent = parent;
  vfx->_objectPrefabs.push_back({VfxTemplate(PoolableVfxType::MuzzleFlashWater), {}});
  Frames(1);
  EXPECT_FALSE(vfx->Get(PoolKey::Of(PoolableVfxType::HitEffectWater)));
  EXPECT_TRUE(log.Contains("VFX Factory, method Get(), trying to get object of type HitEffectWater, but it doesnt "
                           "exists! Please check!"));
}

TEST_F(PoolTest, TwoTemplatesOfOneKeyEndTheSetUp) {
  auto go = engine::GameObject::Create("VFX Factory");
  auto vfx = go->AddComponent<game::VFXFactory>();
  vfx->_poolSize = 1;
  vfx->_defaultParent = parent;
  vfx->_objectPrefabs = {{VfxTemplate(PoolableVfxType::HitEffectKnife), {}},
                         {VfxTemplate(PoolableVfxType::HitEffectKnife), {}},
                         {VfxTemplate(PoolableVfxType::MuzzleBazooka), {}}};
  Frames(1);
  EXPECT_TRUE(log.Contains("VFX Factory has two templates for the key HitEffectKnife"));
  EXPECT_EQ(vfx->GetCountInThePool(PoolKey::Of(PoolableVfxType::HitEffectKnife)), 1);
  EXPECT_EQ(vfx->GetCountInThePool(PoolKey::Of(PoolableVfxType::MuzzleBazooka)), -1);
}

TEST_F(PoolTest, APoolableRefusesAKeyOfAnotherEnumeration) {
  auto tap = factory->Get(kTap);
  EXPECT_FALSE(tap->SetType(PoolKey::Of(PoolableVfxType::HitEffectKnife)));
  EXPECT_EQ(tap->Type(), kTap);
  EXPECT_TRUE(tap->SetType(kTap));
}

}  // namespace
