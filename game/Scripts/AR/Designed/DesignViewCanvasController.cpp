/*
 * Connects the design view's widgets to the modifier that places the model. Buttons and sliders
 * call small handlers, which either switch something on the canvas itself or pass a value or an
 * action on to DesignViewModifier. Results come back through the modifier's event and end, like
 * the canvas's own messages, in OnActionFinished, which shows them on the status line. Widgets and
 * modifier may be unset, and the code that uses them checks for that.
 */
#include "Scripts/AR/Designed/DesignViewCanvasController.h"

#include "Scripts/UI/TestScene/StatusLine.h"

namespace game {

void DesignViewCanvasController::OnEnable() {
  _modifier = engine::FindObjectOfType<DesignViewModifier>();
  // This subscription outlives a disable, unlike the widget ones below, so without the check a
  // second enable would show each result twice.
  if (_modifier && !_results.connected())
    _results = _modifier->OnActionFinished.Subscribe(this, &DesignViewCanvasController::OnActionFinished);
  // The flags keep their values while the canvas is disabled, so the panel and pointer come back
  // as they were left.
  if (_designViewSettingsParent) _designViewSettingsParent->SetActive(_isPannelOpen);
  if (_pointHelper) _pointHelper->SetActive(_isPointerActive);
  if (_statusText) _statusText->gameObject().SetActive(false);
  if (_modelChoiceDropDown) {
    // OnEnable can run more than once; without clearing, the models would be listed again each
    // time.
    _modelChoiceDropDown->ClearOptions();
    if (_modifier) _modelChoiceDropDown->AddOptions(_modifier->ModelsToView);
  }
  ShowLighting();
  using Self = DesignViewCanvasController;
  // The table holds pointers to the fields, which avoids copying the references; unset buttons are
  // skipped in the loop.
  const std::pair<const engine::Ref<ui::Button>*, void (Self::*)()> buttons[] = {
      {&_openPanelButton, &Self::ToggleSettingsPannel}, {&_pointHelperButton, &Self::TogglePointer},
      {&_toggleLightButton, &Self::ToggleLighting},     {&_spawnButton, &Self::SpawnSelectedModel},
      {&_MoveButton, &Self::MoveSpawnPoint},            {&_DeleteButton, &Self::RemoveSpawnedModel},
      {&_resetDefault, &Self::ResetSliders}};
  for (const auto& [button, handler] : buttons)
    if (*button) ListenWhileEnabled((*button)->onClick.Subscribe(this, handler));
  if (_modelChoiceDropDown)
    ListenWhileEnabled(_modelChoiceDropDown->onValueChanged.Subscribe(this, &Self::ChangeIndexNumber));
  const std::pair<const engine::Ref<ui::Slider>*, void (Self::*)(float)> sliders[] = {
      {&_rotationSlider, &Self::ChangeRotation}, {&_scaleSlider, &Self::ChangeScale}, {&_yOffsetSlider, &Self::ChangeOffset}};
  for (const auto& [slider, handler] : sliders)
    if (*slider) ListenWhileEnabled((*slider)->onValueChanged.Subscribe(this, handler));
}

void DesignViewCanvasController::ToggleSettingsPannel() {
  _isPannelOpen = !_isPannelOpen;
  if (_designViewSettingsParent) _designViewSettingsParent->SetActive(_isPannelOpen);
}

void DesignViewCanvasController::TogglePointer() {
  _isPointerActive = !_isPointerActive;
  if (_pointHelper) _pointHelper->SetActive(_isPointerActive);
}

void DesignViewCanvasController::ChangeIndexNumber(int index) { _chosenIndex = index; }

// The three slider handlers only store the value. The modifier applies it in its next Update, so a
// value set before a model exists still counts once one is spawned.
void DesignViewCanvasController::ChangeRotation(float value) {
  if (_modifier) _modifier->ModelRotation = value;
}
void DesignViewCanvasController::ChangeScale(float value) {
  if (_modifier) _modifier->ModelScale = value;
}
void DesignViewCanvasController::ChangeOffset(float value) {
  if (_modifier) _modifier->ModelOffSet = value;
}

void DesignViewCanvasController::ShowLighting() {
  if (_dayLighting) _dayLighting->SetActive(_isDayActive);
  if (_nightLight) _nightLight->SetActive(!_isDayActive);
}

void DesignViewCanvasController::ToggleLighting() {
  _isDayActive = !_isDayActive;
  ShowLighting();
  std::string text = SUCCESS_LIGHTING_CHANGED;
  // The text must contain "{0}": if find fails, replace throws. With night chosen the result is
  // "Light has changed to Night".
  text.replace(text.find("{0}"), 3, _isDayActive ? "Day" : "Night");
  OnActionFinished(StatusResponse(true, text));
}

// Only the empty list is handled here; the modifier checks the index against its own models.
void DesignViewCanvasController::SpawnSelectedModel() {
  if (!_modelChoiceDropDown || _modelChoiceDropDown->options().empty()) {
    engine::Log::Error(std::string("[Design View Selector] ") + ERROR_NO_OPTIONS);
    OnActionFinished(StatusResponse(false, ERROR_NO_OPTIONS));
    return;
  }
  if (_modifier) _modifier->SpawnObject(_chosenIndex);
}

void DesignViewCanvasController::MoveSpawnPoint() {
  if (_modifier) _modifier->MoveSpawnPoint();
}

void DesignViewCanvasController::RemoveSpawnedModel() {
  if (_modifier) _modifier->RemoveSpawnedModel();
}

void DesignViewCanvasController::ResetSliders() {
  // Each slider goes to its lower end: with the layout's default ranges that is rotation 0, scale
  // 0.1 and height 0.
  for (const auto& slider : {_rotationSlider, _scaleSlider, _yOffsetSlider})
    if (slider) slider->SetValue(slider->minValue());
}

void DesignViewCanvasController::OnActionFinished(const StatusResponse& response) {
  ShowStatusLine(*this, _statusText, response, _statusDisplayDuration);
}

}  // namespace game
