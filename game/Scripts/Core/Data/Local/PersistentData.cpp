#include "Scripts/Core/Data/Local/PersistentData.h"

#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Core/Utils/PlayerPrefArrays.h"
#include "engine/RunState.h"

namespace game {

PersistentData::PersistentData(ArCompatibility arCompatibility) : _arCompatibility(std::move(arCompatibility)) {}

std::optional<std::string> PersistentData::StringOrNone(const char* key) {
  if (!PlayerPrefWrapper::HasKey(key)) return std::nullopt;
  return PlayerPrefWrapper::GetString(key);
}

std::optional<std::string> PersistentData::PlayFabPlayerId() const { return StringOrNone(PLAY_FAB_PLAYER_ID); }
void PersistentData::SetPlayFabPlayerId(const std::string& value) { PlayerPrefWrapper::SetString(PLAY_FAB_PLAYER_ID, value); }
std::optional<std::string> PersistentData::DeviceType() const { return StringOrNone(PREFKEY_DEVICE_TYPE); }
void PersistentData::SetDeviceType(const std::string& value) { PlayerPrefWrapper::SetString(PREFKEY_DEVICE_TYPE, value); }
std::optional<std::string> PersistentData::DeviceID() const { return StringOrNone(PREFKEY_DEVICE_ID); }
void PersistentData::SetDeviceID(const std::string& value) { PlayerPrefWrapper::SetString(PREFKEY_DEVICE_ID, value); }

bool PersistentData::FitnessEnabled() const { return PlayerPrefWrapper::GetBool(PREFKEY_FITNESS_ENABLED, false); }
void PersistentData::SetFitnessEnabled(bool value) { PlayerPrefWrapper::SetBool(PREFKEY_FITNESS_ENABLED, value); }

float PersistentData::Volume(const char* key, float fallback) {
  if (!PlayerPrefWrapper::HasKey(key)) PlayerPrefWrapper::SetFloat(key, fallback);
  return PlayerPrefWrapper::GetFloat(key, fallback);
}

float PersistentData::MasterVolume() const { return Volume(MUSIC_MASTER_TRACK, MASTER_TRACK_DEFAULT_VOLUMN); }
void PersistentData::SetMasterVolume(float value) { PlayerPrefWrapper::SetFloat(MUSIC_MASTER_TRACK, value); }
float PersistentData::MusicVolume() const { return Volume(MUSIC_MUSIC_TRACK, MUSIC_TRACK_DEFAULT_VOLUMN); }
void PersistentData::SetMusicVolume(float value) { PlayerPrefWrapper::SetFloat(MUSIC_MUSIC_TRACK, value); }
float PersistentData::SfxVolume() const { return Volume(MUSIC_SFX_TRACK, SFX_TRACK_DEFAULT_VOLUMN); }
void PersistentData::SetSfxVolume(float value) { PlayerPrefWrapper::SetFloat(MUSIC_SFX_TRACK, value); }
float PersistentData::UiVolume() const { return Volume(MUSIC_UI_TRACK, UI_TRACK_DEFAULT_VOLUMN); }
void PersistentData::SetUiVolume(float value) { PlayerPrefWrapper::SetFloat(MUSIC_UI_TRACK, value); }

namespace {
// The testing mark of this run; none until the test tools set it.
struct TestingMark {
  std::optional<bool> value;
};
}  // namespace

// Never stored: a run killed while testing would otherwise leave every later fight without its
// end reports.
bool PersistentData::IsTesting() const {
  const auto& mark = engine::RunState<TestingMark>().value;
  return mark ? *mark : SceneLoader::IsSceneLoaded(SceneLoader::Scenes::TestScene);
}
void PersistentData::SetIsTesting(bool value) { engine::RunState<TestingMark>().value = value; }

void PersistentData::ForgetStoredTestingMark() {
  if (PlayerPrefWrapper::HasKey(HAS_TESTING_UI_OPEN)) PlayerPrefWrapper::DeleteKey(HAS_TESTING_UI_OPEN);
}

// While compatibility is unknown the stored choice is neither trusted as true nor overwritten, so that
// a capable device never loses the player's choice to an unfinished check.
bool PersistentData::UseAR() const {
  const std::optional<bool> compatible = _arCompatibility ? _arCompatibility() : std::nullopt;
  const bool present = PlayerPrefWrapper::HasKey(USE_AR_SCENE);
  if (!compatible) return false;
  if (!present) {
    PlayerPrefWrapper::SetBool(USE_AR_SCENE, *compatible);
    return *compatible;
  }
  if (!*compatible) {
    PlayerPrefWrapper::SetBool(USE_AR_SCENE, false);
    return false;
  }
  return PlayerPrefWrapper::GetBool(USE_AR_SCENE);
}

void PersistentData::SetUseAR(bool value) {
  const std::optional<bool> compatible = _arCompatibility ? _arCompatibility() : std::nullopt;
  PlayerPrefWrapper::SetBool(USE_AR_SCENE, value && compatible.value_or(true));
}

std::optional<std::vector<RecordedHub>> PersistentData::RecordedHubs() const {
  return PlayerPrefWrapper::GetArray<RecordedHub>(PREFKEY_RECORDED_HUBS);
}
void PersistentData::SetRecordedHubs(const std::vector<RecordedHub>& value) {
  PlayerPrefWrapper::SetArray(PREFKEY_RECORDED_HUBS, value);
}

void PersistentData::DeleteDataOnLogOut() {
  PlayerPrefWrapper::DeleteKeys({PLAY_FAB_PLAYER_ID, PREFKEY_FITNESS_ENABLED, PREFKEY_DEVICE_ID, PREFKEY_DEVICE_TYPE,
                                 LAST_LEVEL_SEEN, LAST_HEALTH_SEEN});
}

}  // namespace game
