#pragma once
// The typed front of the device's settings store. Every read goes to the store again: the store is
// the only state that counts.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Local/RecordedHub.h"

namespace game {

class PersistentData {
 public:
  static constexpr const char* PLAY_FAB_PLAYER_ID = "Play_Fab_Player_ID";
  static constexpr const char* PREFKEY_DEVICE_TYPE = "Device_type";
  static constexpr const char* PREFKEY_DEVICE_ID = "DeviceID";
  static constexpr const char* PREFKEY_FITNESS_ENABLED = "Fitness_enabled";
  static constexpr const char* MUSIC_MASTER_TRACK = "music_master_valume";
  static constexpr const char* MUSIC_MUSIC_TRACK = "music_music_valume";
  static constexpr const char* MUSIC_SFX_TRACK = "music_sfx_valume";
  static constexpr const char* MUSIC_UI_TRACK = "music_ui_valume";
  static constexpr const char* HAS_TESTING_UI_OPEN = "hasTestingUIOpen";  // older stores only
  static constexpr const char* USE_AR_SCENE = "useARScene";
  static constexpr const char* PREFKEY_RECORDED_HUBS = "Recorded_Hubs";
  static constexpr const char* LAST_LEVEL_SEEN = "Last_level_seen";
  static constexpr const char* LAST_HEALTH_SEEN = "Last_health_seen";
  static constexpr float MASTER_TRACK_DEFAULT_VOLUMN = 1.0f;
  static constexpr float MUSIC_TRACK_DEFAULT_VOLUMN = 1.0f;
  static constexpr float SFX_TRACK_DEFAULT_VOLUMN = 1.0f;
  static constexpr float UI_TRACK_DEFAULT_VOLUMN = 1.0f;

  // Whether the device can run augmented reality: none while the check has not ended.
  using ArCompatibility = std::function<std::optional<bool>()>;
  explicit PersistentData(ArCompatibility arCompatibility = {});

  std::optional<std::string> PlayFabPlayerId() const;
  void SetPlayFabPlayerId(const std::string& value);
  std::optional<std::string> DeviceType() const;
  void SetDeviceType(const std::string& value);
  std::optional<std::string> DeviceID() const;
  void SetDeviceID(const std::string& value);
  bool FitnessEnabled() const;
  void SetFitnessEnabled(bool value);

  float MasterVolume() const;
  void SetMasterVolume(float value);
  float MusicVolume() const;
  void SetMusicVolume(float value);
  float SfxVolume() const;
  void SetSfxVolume(float value);
  float UiVolume() const;
  void SetUiVolume(float value);

  // Kept in memory for the run only; while unset, whether the test scene is loaded.
  bool IsTesting() const;
  void SetIsTesting(bool value);
  // Deletes the testing mark that older versions stored under HAS_TESTING_UI_OPEN, which nothing reads.
  static void ForgetStoredTestingMark();
  bool UseAR() const;
  void SetUseAR(bool value);

  std::optional<std::vector<RecordedHub>> RecordedHubs() const;
  void SetRecordedHubs(const std::vector<RecordedHub>& value);

  void DeleteDataOnLogOut();

 private:
  static std::optional<std::string> StringOrNone(const char* key);
  static float Volume(const char* key, float fallback);
  ArCompatibility _arCompatibility;
};

}  // namespace game
