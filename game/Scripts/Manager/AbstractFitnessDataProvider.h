#pragma once
// Where the game's steps and calories come from, as the game manager holds it. The boot scene gives
// it the phone's provider (Fitness) once; the map's fitness counter reads it every second.
namespace game {

class AbstractFitnessDataProvider {
 public:
  virtual ~AbstractFitnessDataProvider() = default;

  bool IsInitialized() const { return _isInitialized; }
  void SetIsInitialized(bool value) { _isInitialized = value; }
  // The player agreed to fitness counting ("Fitness_enabled"); false when never asked.
  bool IsEnabled() const;

  virtual bool IsPermissionAuthorized() const = 0;
  virtual void Init() = 0;
  // Steps since the provider was enabled; -1 when they cannot be read.
  virtual int GetNumberOfStepsWalked() = 0;
  virtual float GetDistanceWalked() = 0;
  virtual float GetCaloriesBurned(int steps) = 0;
  virtual void Enable() = 0;
  virtual void Disable() = 0;

 private:
  bool _isInitialized = false;
};

}  // namespace game
