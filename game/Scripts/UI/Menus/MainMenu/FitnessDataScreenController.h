#pragma once
// The fitness consent screen: the player's weight and height for the calorie estimate, and the
// permission the step sensor needs. Agreeing uploads the measures and turns fitness counting on;
// disagreeing turns it off; either way the menu goes on.
#include <string>

#include "Scripts/Manager/AndroidPermisionChecker.h"
#include "Scripts/UI/Extentions/StatusText.h"
#include "backend/BackendError.h"
#include "engine/All.h"
#include "ui/Button.h"
#include "ui/InputField.h"

namespace game {

class MainMenuController;

class FitnessDataScreenController : public engine::Component {
 public:
  static constexpr const char* STATUS_TEXT_NO_PERMISSIONS = "Please allow permissions in order to continue!";
  static constexpr const char* STATUS_TEXT_INCORRECT_FORMAT = "Incorrect input format! Please enter only numbers";
  static constexpr const char* STATUS_TEXT_WEIGHT_OUT_OF_RANGE = "Weight should be between 40 and 160 kg";
  static constexpr const char* STATUS_TEXT_HEIGHT_OUT_OF_RANGE = "Height should be between 80 and 230 cm";
  static constexpr const char* STATUS_TEXT_SERVER_ERROR = "Server error occured, please try it again!";
  // Kilograms and centimetres, both ends allowed.
  static constexpr int MIN_WEIGHT = 40;
  static constexpr int MAX_WEIGHT = 160;
  static constexpr int MIN_HEIGHT = 80;
  static constexpr int MAX_HEIGHT = 230;

  // Designer-set.
  engine::Ref<MainMenuController> _mainMenuController;
  engine::Ref<ui::InputField> _weightInput;
  engine::Ref<ui::InputField> _heightInput;
  engine::Ref<StatusText> _statusText;
  engine::Ref<ui::Button> _agreeButton;
  engine::Ref<ui::Button> _disagreeButton;

  void OnAgreeClicked();
  void OnDisagreeClicked();
  void OnPermissionStatusChanged(const std::string& permission, AndroidPermisionChecker::PermissionStatus status);

 protected:
  void OnEnable() override;

 private:
  // The weight and height the player's data holds, into the fields.
  void FillMeasures();
  // Asks for the step sensor's permission when it is missing; false then, with the player told.
  bool HasFitnessPermission();
  void SetButtons(bool interactable);
  void ShowError(const std::string& text);
  void OnUploadFailed(const backend::BackendError& error);
  void Proceed();

  bool _agreeAwaitsPermission = false;  // an agree asked for the permission and waits for its answer
};

}  // namespace game
