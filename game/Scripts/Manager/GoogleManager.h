#pragma once
// Signs the player in to the phone's games service and then logs in to the backend with the
// one-time server authentication code the service hands out (never logged). No screen calls it:
// the game's own logins are the backend manager's, and a login here starts no download.
// Both an existing and a newly made account end in the success callback; NewlyCreated() tells
// which, so that the caller can ask for a name as after a registration.
#include <functional>
#include <string>

#include "engine/All.h"

namespace game {

class GoogleManager : public engine::Component {
 public:
  using Callback = std::function<void()>;
  using MessageCallback = std::function<void(const std::string&)>;

  // The one scene instance, or nothing.
  static GoogleManager* Instance() { return s_instance; }

  void LoginWithGoogle(Callback onSuccess, MessageCallback onError);
  // Whether the last successful login made a new account.
  bool NewlyCreated() const { return _newlyCreated; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline GoogleManager* s_instance = nullptr;
  bool _newlyCreated = false;
};

}  // namespace game
