#pragma once
// The pool keys: which template of a factory a pooled object comes from.
#include <string>

namespace game {

enum class MapTapPoolType { MapTap = 0 };
enum class PoolableMapEntity { Ship = 0 };
enum class PoolableBulletType { WaterGun = 0, PoisonGun = 1, ClawShot = 2, WaterStream = 3, ChirChipKick = 4, Ricinox = 5, Flasher = 6, Bazooka = 7 };
enum class PoolableVfxType {
  None = 0, MuzzleFlashWater = 1, MuzzleFlashPoison = 2, MuzzleFlashKnife = 3, MuzzleFlashLightningRod = 4,
  HitEffectWater = 5, HitEffectPoison = 6, HitEffectKnife = 7, HitEffectLightningRod = 8, MuzzleFlashFlasher = 9,
  MuzzleChirChip = 11, HitEffectBazooka = 12, MuzzleBazooka = 13
};

// The value's name, or its number for a value outside the enumeration.
std::string PoolKeyName(MapTapPoolType key);
std::string PoolKeyName(PoolableMapEntity key);
std::string PoolKeyName(PoolableBulletType key);
std::string PoolKeyName(PoolableVfxType key);

}  // namespace game
