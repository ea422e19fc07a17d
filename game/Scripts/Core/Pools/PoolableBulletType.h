#pragma once
// The keys of the scene's bullet pool.
namespace game {

enum class PoolableBulletType {
  WaterGun = 0,
  PoisonGun = 1,
  ClawShot = 2,
  WaterStream = 3,
  ChirChipKick = 4,
  Ricinox = 5,
  Flasher = 6,
  Bazooka = 7,
};

}  // namespace game
