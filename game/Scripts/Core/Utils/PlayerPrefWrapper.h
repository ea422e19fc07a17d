#pragma once
// The only door to the device's settings store. Booleans are kept as the integers 1 and 0, arrays as
// one JSON text. The store belongs to the engine run: a file in the run's persistent data folder, or
// a store in memory while the run has no such folder; it is reopened when the folder changes.
// Values read with another kind than they were stored with give the default, as a missing key does.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

class PlayerPrefWrapper {
 public:
  PlayerPrefWrapper() = delete;

  // The store's file inside the persistent data folder.
  static constexpr const char* kFileName = "prefs.sqlite3";

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteKeys(const std::vector<std::string>& keys);  // in list order
  static void DeleteAll();

  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetBool(const std::string& key, bool value);
  // True exactly when the stored integer (or the default's, when missing) is 1.
  static bool GetBool(const std::string& key, bool defaultValue = false);

  // Stores the array as the game's JSON codec writes it, as one compact text. An array that has no
  // JSON text (a text that is not UTF-8) is logged and the stored value stays as it was.
  // Defined in PlayerPrefArrays.h, which holds the JSON library.
  template <class T>
  static void SetArray(const std::string& key, const std::vector<T>& array);

  // The stored text, or defaultText when the key is missing, read as an array of T; none for an
  // empty or "null" text. A stored text that is no array of T is logged and its key deleted, and
  // defaultText is read in its place, so that one bad value cannot break every later start. The text
  // is read by the game's JSON codec, with its rules and its error report.
  template <class T>
  static std::optional<std::vector<T>> GetArray(const std::string& key, const std::string& defaultText = "");

 private:
  static void StoreJson(const std::string& key, const JsonOut& json);
  static void ReadJson(const std::string& key, const std::string& defaultText,
                       const std::function<bool(const JsonValue&, JsonReadError&)>& decode);
};

}  // namespace game
