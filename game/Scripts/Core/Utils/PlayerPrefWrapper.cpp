#include "Scripts/Core/Utils/PlayerPrefWrapper.h"

#include <filesystem>
#include <stdexcept>

#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "engine/All.h"
#include "engine/Json.h"
#include "kvstore/Store.h"

namespace game {

namespace {

struct RunStore {
  std::optional<kvstore::Store> store;
  std::string folder;  // the persistent data folder the store was opened for
};

kvstore::Store& Store() {
  auto& run = engine::RunState<RunStore>();
  const std::string& folder = engine::Application::persistentDataPath();
  if (!run.store || run.folder != folder) {
    run.store.reset();  // closed before the next one opens, should it be the same file
    const kvstore::Reporter report = [](const std::string& message) { engine::Log::Error(message); };
    run.store = folder.empty()
                    ? kvstore::Store::OpenInMemory(report)
                    : kvstore::Store::Open(std::filesystem::path(folder) / PlayerPrefWrapper::kFileName, report);
    run.folder = folder;
  }
  return *run.store;
}

// The reason text is not an array that decode accepts; none when it is, or when it holds no array.
std::optional<std::string> DecodeFailure(const std::string& text,
                                         const std::function<bool(const JsonValue&, JsonReadError&)>& decode) {
  if (text.empty()) return std::nullopt;
  auto parsed = engine::ParseJson(text);
  if (!parsed.value) return parsed.error;
  if (parsed.value->is_null()) return std::nullopt;
  JsonReadError error;
  if (!decode(*parsed.value, error)) return error.Text();
  return std::nullopt;
}

}  // namespace

bool PlayerPrefWrapper::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefWrapper::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefWrapper::DeleteKeys(const std::vector<std::string>& keys) {
  for (const auto& key : keys) DeleteKey(key);
}
void PlayerPrefWrapper::DeleteAll() { Store().DeleteAll(); }

void PlayerPrefWrapper::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
int PlayerPrefWrapper::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefWrapper::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
float PlayerPrefWrapper::GetFloat(const std::string& key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}
void PlayerPrefWrapper::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
std::string PlayerPrefWrapper::GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key, defaultValue);
}
void PlayerPrefWrapper::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
bool PlayerPrefWrapper::GetBool(const std::string& key, bool defaultValue) {
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefWrapper::StoreJson(const std::string& key, const JsonOut& json) {
  std::string text;
  try {
    text = json.dump();  // strict: a text that is not UTF-8 keeps the stored value rather than a mangled one
  } catch (const std::exception& e) {
    engine::Log::Error("[PlayerPrefWrapper] Cannot store " + key + " as JSON (" + e.what() + "); it keeps its value");
    return;
  }
  SetString(key, text);
}

void PlayerPrefWrapper::ReadJson(const std::string& key, const std::string& defaultText,
                                 const std::function<bool(const JsonValue&, JsonReadError&)>& decode) {
  const bool stored = HasKey(key);
  const auto failure = DecodeFailure(GetString(key, defaultText), decode);
  if (!failure) return;
  if (!stored) {
    engine::Log::Error("[PlayerPrefWrapper] The default of " + key + " is not a valid array (" + *failure + ")");
    return;
  }
  engine::Log::Error("[PlayerPrefWrapper] The value of " + key + " is not a valid array (" + *failure +
                     "); the key is deleted");
  DeleteKey(key);
  if (const auto defaultFailure = DecodeFailure(defaultText, decode))
    engine::Log::Error("[PlayerPrefWrapper] The default of " + key + " is not a valid array (" + *defaultFailure + ")");
}

}  // namespace game
