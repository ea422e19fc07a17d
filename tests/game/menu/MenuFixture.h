#pragma once
// The menu scene as a player meets it: booted through the scene flow against an embedded backend
// seeded with the shipped content, on a scripted phone, and worked only through its widgets.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Core/Playfab/PlayfabAuthenticator.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Manager/LoadSceneManager.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Scriptables/DesignerAsset.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "device/LocationService.h"
#include "device/Permissions.h"
#include "engine/Assets.h"
#include "helpers/EngineTest.h"
#include "server/Service.h"
#include "ui/UiDriver.h"

class MenuTest : public EngineTest {
 protected:
  static constexpr const char* kEmail = "pilot@example.invalid";
  static constexpr const char* kPassword = "Str0ng!pass";
  static constexpr const char* kAndroidId = "00000000000000aa";
  static constexpr const char* kStatus = "MenuCanvas/StatusText";

  void SetUp() override {
    device::Device::Configure(Phone());
    server::ServiceOptions options;
    options.passwordCost = server::PasswordCost::Minimal;
    options.contentDir = engine::Assets::Root();
    service = std::make_shared<server::Service>(options);
    game::BackendConnection::Connect(std::make_unique<backend::EmbeddedTransport>(service));
    game::BackendConnection::Client().SetTitleId("ORBDEV");

    game::RegisterGameScenes();
    // Reaching the map is all these tests look for; what the map does is its own tests' business.
    engine::SceneManager::Register("Map", [](engine::Scene&) {});
    engine::SceneManager::Register("TestBoot", [](engine::Scene&) {
      auto manager = engine::GameObject::Create("PlayFabManager")->AddComponent<game::PlayFabManager>();
      manager->_gameSettings = game::LoadDesignerAsset<game::OrbitsnareSettings>("Settings/OrbitsnareSettings");
    });
    engine->Boot("TestBoot");
  }

  // A current phone with every permission still to be asked; the user's answers are set per test.
  static device::DeviceProfile Phone() {
    device::DeviceProfile profile;
    profile.androidId = kAndroidId;
    return profile;
  }
  // A phone on which the map can start at once: fitness counting agreed and permitted, location on.
  static device::DeviceProfile ReadyPhone() {
    device::DeviceProfile profile = Phone();
    for (auto& [name, permission] : profile.permissions) permission.granted = true;
    return profile;
  }

  // Loads the menu and waits for its start buttons: through the early-access screen, and past the
  // automatic login when one runs.
  void OpenMenu(const device::DeviceProfile& phone) {
    device::Device::Configure(phone);
    game::LoadSceneManager::Instance()->GoBootToMenu();
    ASSERT_TRUE(Until([] { return ui::UiDriver::IsActive("MenuCanvas/EarlyAccessScreen").value_or(false); }));
  }
  void OpenMenuAndContinue(const device::DeviceProfile& phone) {
    OpenMenu(phone);
    Press("MenuCanvas/EarlyAccessScreen/ContinueButton");
  }

  void Press(const std::string& path) {
    const ui::Outcome outcome = ui::UiDriver::Press(path);
    ASSERT_TRUE(outcome.ok()) << path << ": " << outcome.message();
  }
  void Type(const std::string& path, const std::string& text) {
    const ui::Outcome outcome = ui::UiDriver::Type(path, text);
    ASSERT_TRUE(outcome.ok()) << path << ": " << outcome.message();
  }
  static std::string Text(const std::string& path) { return ui::UiDriver::ReadText(path).value(); }
  static bool Shows(const std::string& path) { return ui::UiDriver::IsActive(path).value_or(false); }
  static bool Usable(const std::string& path) {
    return Shows(path) && ui::UiDriver::IsInteractable(path).value_or(false);
  }
  // Runs frames until done holds or ten seconds of game time pass.
  bool Until(const std::function<bool()>& done) { return engine->RunUntil(done, 10.0); }
  bool StatusBecomes(const std::string& text) {
    return Until([&] { return Text(kStatus) == text; });
  }

  void LogIn(const std::string& email, const std::string& password) {
    Press("MenuCanvas/LoginButton");
    Type("MenuCanvas/LoginScreen/EmailField", email);
    Type("MenuCanvas/LoginScreen/PasswordField", password);
    Press("MenuCanvas/LoginScreen/LoginButton");
  }
  void FillSignUp(const std::string& email, const std::string& password, const std::string& retyped) {
    Type("MenuCanvas/SignUpScreen/EmailField", email);
    Type("MenuCanvas/SignUpScreen/PasswordField", password);
    Type("MenuCanvas/SignUpScreen/RetypePasswordField", retyped);
    Press("MenuCanvas/SignUpScreen/SignUpButton");
  }
  // Through the sign-up screen and the privacy page, up to the name screen.
  void RegisterThroughTheMenu() {
    Press("MenuCanvas/SignUpButton");
    FillSignUp(kEmail, kPassword, kPassword);
    Press("MenuCanvas/SignUpScreen/PrivacyPolicyPage/AgreeButton");
    ASSERT_TRUE(Until([] { return Shows("MenuCanvas/NewPlayerNameScreen"); }));
  }

  // An account for kEmail made on the backend, as an earlier install would have; when linkDevice,
  // this phone's Android ID is linked and the identity stored, so the menu logs in by itself.
  void CreateAccount(bool linkDevice) {
    game::PlayfabAuthenticator auth;
    bool done = false;
    auth.RegisterUser(
        kEmail, kPassword,
        [&](const backend::RegisterPlayFabUserResult& result) {
          accountId = result.PlayFabId;
          if (linkDevice)
            auth.SetDeviceId([&] { done = true; }, {});
          else
            done = true;
        },
        {});
    ASSERT_TRUE(Until([&] { return done; }));
    // The backend manager stores the player's ID once a login has gone through.
    if (linkDevice) Settings().SetPlayFabPlayerId(accountId);
    game::BackendConnection::Client().ForgetAllCredentials();
  }

  // The user data the backend keeps for the logged-in player.
  std::optional<std::string> StoredUserData(const std::string& key) {
    std::optional<std::string> value;
    bool done = false;
    game::BackendConnection::Client().GetUserData(
        {}, [&](const backend::GetUserDataResult& result) {
          if (auto it = result.Data.find(key); it != result.Data.end()) value = it->second.Value;
          done = true;
        },
        [&](const backend::BackendError&) { done = true; });
    EXPECT_TRUE(Until([&] { return done; }));
    return value;
  }

  static bool MapLoaded() { return game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::Map); }
  static game::PersistentData& Settings() { return game::LocalDataStorage::Instance()->PersistentData; }
  static game::ServerData& Mirror() { return *game::LocalDataStorage::Instance()->ServerData; }
  static backend::FaultInjector& Faults() { return game::BackendConnection::Client().Faults(); }

  std::shared_ptr<server::Service> service;
  std::string accountId;
};
