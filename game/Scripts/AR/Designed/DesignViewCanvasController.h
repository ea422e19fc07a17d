#pragma once
// The design view's panel: the model to place, the rotation, scale and height sliders, the day or
// night lighting, the pointer at the screen centre, and the modifier's results shown for a while.
#include <string>

#include "Scripts/AR/Designed/DesignViewModifier.h"
#include "engine/All.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace game {

class DesignViewCanvasController : public engine::Component {
 public:
  static constexpr const char* ERROR_NO_OPTIONS = "There were no models to select from";
  static constexpr const char* SUCCESS_LIGHTING_CHANGED = "Light has changed to {0}";

  // Designer-set.
  engine::Ref<ui::Button> _openPanelButton, _toggleLightButton, _spawnButton, _MoveButton, _DeleteButton,
      _pointHelperButton, _resetDefault;
  engine::Ref<engine::GameObject> _designViewSettingsParent;
  engine::Ref<engine::GameObject> _pointHelper;
  float _statusDisplayDuration = 2.0f;
  engine::Ref<ui::Text> _statusText;
  engine::Ref<ui::Dropdown> _modelChoiceDropDown;
  engine::Ref<ui::Slider> _rotationSlider, _scaleSlider, _yOffsetSlider;
  engine::Ref<engine::GameObject> _dayLighting, _nightLight;
  bool _isPannelOpen = false;
  bool _isPointerActive = true;
  bool _isDayActive = true;
  int _chosenIndex = 0;

  void ToggleSettingsPannel();
  void TogglePointer();
  void ChangeIndexNumber(int index);
  void ChangeRotation(float value);
  void ChangeScale(float value);
  void ChangeOffset(float value);
  void ToggleLighting();
  void SpawnSelectedModel();
  void ResetSliders();
  void OnActionFinished(const StatusResponse& response);

 protected:
  void OnEnable() override;

 private:
  void ShowLighting();
  void MoveSpawnPoint();
  void RemoveSpawnedModel();

  engine::Ref<DesignViewModifier> _modifier;
  engine::Connection _results;  // kept while the canvas is disabled too
};

}  // namespace game
