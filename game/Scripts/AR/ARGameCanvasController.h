#pragma once
// The fight canvas as the fight controller drives it: the end page's button, the run-away page, the
// web button, the item counts and the invasion widget. The pages themselves are built on this
// component; until then it keeps the state each call sets, so that the fight can be read and left.
#include <optional>
#include <string>

#include "engine/Component.h"

namespace game {

class ARGameCanvasController : public engine::Component {
 public:
  bool IsRunAwayPageOpen() const { return _runAwayPageOpen; }
  void TurnOnRunAwayPage() { _runAwayPageOpen = true; }
  void TurnOffRunAwayPage() { _runAwayPageOpen = false; }
  // The end page's button leads back to the map once it is enabled.
  void ToggleEndScreenButton(bool enabled) { _endScreenButtonEnabled = enabled; }
  bool EndScreenButtonEnabled() const { return _endScreenButtonEnabled; }
  void ToggleWebButton(bool enabled) { _webButtonEnabled = enabled; }
  bool WebButtonEnabled() const { return _webButtonEnabled; }
  void ChangeItemAmountUI(const std::string&, int) {}
  // None: refreshed with no outcome; true: the invasion was won; false: lost.
  void SetInvasionUI(std::optional<bool> outcome) { _invasionOutcome = outcome; }
  const std::optional<bool>& InvasionOutcome() const { return _invasionOutcome; }

 private:
  bool _runAwayPageOpen = false;
  bool _endScreenButtonEnabled = false;
  bool _webButtonEnabled = false;
  std::optional<bool> _invasionOutcome;
};

}  // namespace game
