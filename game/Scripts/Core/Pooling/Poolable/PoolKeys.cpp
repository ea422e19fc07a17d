#include "Scripts/Core/Pooling/Poolable/PoolKeys.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

namespace {

template <class E, std::size_t N>
std::string NameIn(const std::array<std::pair<E, std::string_view>, N>& names, E key) {
  for (const auto& [value, name] : names)
    if (value == key) return std::string(name);
  return std::to_string(static_cast<int>(key));
}

}  // namespace

std::string PoolKeyName(MapTapPoolType key) {
  return NameIn(std::array<std::pair<MapTapPoolType, std::string_view>, 1>{{{MapTapPoolType::MapTap, "MapTap"}}}, key);
}

std::string PoolKeyName(PoolableMapEntity key) {
  return NameIn(std::array<std::pair<PoolableMapEntity, std::string_view>, 1>{{{PoolableMapEntity::Ship, "Ship"}}}, key);
}

std::string PoolKeyName(PoolableBulletType key) {
  using B = PoolableBulletType;
  static constexpr std::array<std::pair<B, std::string_view>, 8> kNames{{{B::WaterGun, "WaterGun"},
                                                                          {B::PoisonGun, "PoisonGun"},
                                                                          {B::ClawShot, "ClawShot"},
                                                                          {B::WaterStream, "WaterStream"},
                                                                          {B::ChirChipKick, "ChirChipKick"},
                                                                          {B::Ricinox, "Ricinox"},
                                                                          {B::Flasher, "Flasher"},
                                                                          {B::Bazooka, "Bazooka"}}};
  return NameIn(kNames, key);
}

std::string PoolKeyName(PoolableVfxType key) {
  using V = PoolableVfxType;
  static constexpr std::array<std::pair<V, std::string_view>, 13> kNames{{{V::None, "None"},
                                                                           {V::MuzzleFlashWater, "MuzzleFlashWater"},
                                                                           {V::MuzzleFlashPoison, "MuzzleFlashPoison"},
                                                                           {V::MuzzleFlashKnife, "MuzzleFlashKnife"},
                                                                           {V::MuzzleFlashLightningRod, "MuzzleFlashLightningRod"},
                                                                           {V::HitEffectWater, "HitEffectWater"},
                                                                           {V::HitEffectPoison, "HitEffectPoison"},
                                                                           {V::HitEffectKnife, "HitEffectKnife"},
                                                                           {V::HitEffectLightningRod, "HitEffectLightningRod"},
                                                                           {V::MuzzleFlashFlasher, "MuzzleFlashFlasher"},
                                                                           {V::MuzzleChirChip, "MuzzleChirChip"},
                                                                           {V::HitEffectBazooka, "HitEffectBazooka"},
                                                                           {V::MuzzleBazooka, "MuzzleBazooka"}}};
  return NameIn(kNames, key);
}

}  // namespace game
