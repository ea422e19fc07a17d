#pragma once
// What the parts below the interface (the map, the fitness counter, the backend manager) ask of the
// screens: the shared pop-ups and the pending reward screens, and the start of a level-up. The
// screen manager answers while it lives, so that those parts never include the interface, which
// stands above them; with none alive nothing is shown (the first scene's canvas makes it).
#include <optional>
#include <string>

#include "engine/Event.h"

namespace engine {
class Component;
}

namespace game {

class Screens {
 public:
  enum class PopUpType { ErrorPopup = 0, NewVersionAvailablePopup = 1, GeoLocationNotEnabledPopUp = 2, Loading = 3 };

  // Raised when a level-up sequence begins, before its screens.
  engine::Event<> OnLevelUpStart;

  // The error and loading pop-ups are one each, shown again on every request (with the new text
  // when one is given, and the auto-hide restarted); the other types are made anew each time.
  virtual void OpenPopUp(PopUpType popUp, const std::optional<std::string>& popUpText, bool autoHide = false,
                         float timeToLive = 0.0f) = 0;
  // Hides the loading or the error pop-up; other types are ignored.
  virtual void HidePopUp(PopUpType popUp) = 0;
  // For the loading and error pop-ups, whether that pop-up is open; false for the other types.
  virtual bool IsPopupOpened(PopUpType popUp) const = 0;
  // The text the error pop-up shows while it lives; none without one.
  virtual std::optional<std::string> ErrorPopUpText() const = 0;
  // Drops every reward and level-up screen still waiting or queued and closes the one shown.
  virtual void ClearPendingScreens() = 0;

  // The manager that answers now; null while none lives (asking never makes one).
  static Screens* Live();

 protected:
  Screens() = default;
  ~Screens() = default;
  Screens(const Screens&) = delete;
  Screens& operator=(const Screens&) = delete;

  // The manager answers from now on, for as long as its component lives.
  void AnswerWhileAlive(engine::Component& owner);
};

}  // namespace game
