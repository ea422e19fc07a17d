/*
 * Sets up a scene for trying out models on a detected floor: a camera moved by the AR pose, a
 * plane finder that looks through it, an AR session, a modifier holding the model names, and a
 * canvas of buttons and sliders. BuildDesignViewScene loads one layout and passes its parts to the
 * helpers. The camera must exist before the plane finder, which keeps a reference to it, and the
 * canvas comes last, once the models are registered.
 */
#include "Scripts/AR/Designed/DesignViewScene.h"

#include "Scripts/AR/ARPlaneFinder.h"
#include "Scripts/AR/Designed/DesignViewARSession.h"
#include "Scripts/AR/Designed/DesignViewCanvasController.h"
#include "Scripts/AR/Designed/DesignViewLayout.h"
#include "Scripts/AR/Designed/DesignViewModifier.h"
#include "Scripts/Scriptables/DesignerAsset.h"
#include "Scripts/UI/TestScene/ToolControls.h"
#include "ar/ARCameraManager.h"
#include "ar/ARPlaneManager.h"
#include "ar/ARPoseDriver.h"
#include "ar/ARRaycastManager.h"
#include "engine/Camera.h"
#include "engine/Template.h"
#include "physics/BoxCollider.h"
#include "ui/Canvas.h"
#include "ui/UiObject.h"

namespace game {

namespace {

constexpr float kEyeHeight = 1.4f;  // metres: where the camera stands until the AR pose moves it

// A model stands on its point: its box rises from the ground.
engine::Template ModelTemplate(const DesignViewModel& model) {
  // The size is captured by value because the registered template outlives the layout that the
  // model belongs to. Half the height as the centre puts the underside at zero: a box 2 high is
  // centred at 1 and spans 0 to 2.
  return {model.Name, [size = model.Size](engine::GameObject& root) {
            auto box = root.AddComponent<physics::BoxCollider>();
            box->SetSize(size);
            box->SetCenter({0.0f, size.y / 2.0f, 0.0f});
          }};
}

engine::Ref<engine::Camera> AddCamera() {
  auto camera = engine::GameObject::Create("ARCamera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0.0f, kEyeHeight, 0.0f});
  auto component = camera->AddComponent<engine::Camera>();
  camera->AddComponent<ar::ARPoseDriver>();
  camera->AddComponent<ar::ARCameraManager>();
  return component;
}

void AddPlaneFinder(const engine::Ref<engine::Camera>& camera) {
  auto origin = engine::GameObject::Create("XR Origin");
  origin->AddComponent<ar::ARPlaneManager>();
  origin->AddComponent<ar::ARRaycastManager>();
  auto finder = origin->AddComponent<ARPlaneFinder>();
  finder->_camera = camera;
  finder->_validPlaneSettings = LoadDesignerAsset<ValidPlaneCheck>("Settings/ValidPlaneCheck");
}

// The range goes in before the value, so the value is set against the limits it belongs to.
// Setting it without notifying keeps this set-up from looking like a designer's move of the
// slider. A missing slider is skipped.
void SetRange(const engine::Ref<ui::Slider>& slider, const DesignViewRange& range, float value) {
  if (!slider) return;
  slider->SetMinValue(range.Min);
  slider->SetMaxValue(range.Max);
  slider->SetValueWithoutNotify(value);
}

void AddCanvas(const DesignViewLayout& layout) {
  auto root = ui::CreateUiObject(layout.CanvasName);
  // Its controls are wired when it is enabled, so it wakes once they are in place.
  root->SetActive(false);
  root->AddComponent<ui::Canvas>();
  auto canvas = root->AddComponent<DesignViewCanvasController>();
  canvas->_statusDisplayDuration = layout.StatusDisplayDuration;
  ToolControls controls(*root, layout.Controls, "DesignViewCanvasController");
  canvas->_designViewSettingsParent = controls.Group("_designViewSettingsParent");
  canvas->_openPanelButton = controls.Button("_openPanelButton");
  canvas->_pointHelperButton = controls.Button("_pointHelperButton");
  canvas->_toggleLightButton = controls.Button("_toggleLightButton");
  canvas->_spawnButton = controls.Button("_spawnButton");
  canvas->_MoveButton = controls.Button("_MoveButton");
  canvas->_DeleteButton = controls.Button("_DeleteButton");
  canvas->_resetDefault = controls.Button("_resetDefault");
  canvas->_modelChoiceDropDown = controls.Dropdown("_modelChoiceDropDown");
  canvas->_rotationSlider = controls.Slider("_rotationSlider");
  canvas->_scaleSlider = controls.Slider("_scaleSlider");
  canvas->_yOffsetSlider = controls.Slider("_yOffsetSlider");
  // The lookup yields an image component, but the controller keeps the whole object; without the
  // image the field stays unset.
  if (const auto pointer = controls.Image("_pointHelper")) canvas->_pointHelper = engine::RefTo(&pointer->gameObject());
  canvas->_statusText = controls.Text("_statusText");
  controls.MakeCaptions();
  // This follows the last lookup on purpose: a new control has to be fetched above it to count as
  // used.
  controls.ReportUnused();
  SetRange(canvas->_rotationSlider, layout.Rotation, 0.0f);
  SetRange(canvas->_scaleSlider, layout.Scale, 1.0f);
  SetRange(canvas->_yOffsetSlider, layout.Height, 0.0f);
  // Both lights are created without a parent, so they stand in the scene itself and not under the
  // canvas.
  canvas->_dayLighting = engine::GameObject::Create(layout.DayLighting);
  canvas->_nightLight = engine::GameObject::Create(layout.NightLight);
  root->SetActive(true);
}

}  // namespace

void BuildDesignViewScene(engine::Scene&) {
  const auto layout = LoadDesignerAsset<DesignViewLayout>(DESIGN_VIEW_LAYOUT);
  const auto camera = AddCamera();
  AddPlaneFinder(camera);
  engine::GameObject::Create("DesignViewARSession")->AddComponent<DesignViewARSession>();
  auto modifier = engine::GameObject::Create("DesignViewModifier")->AddComponent<DesignViewModifier>();
  // The same name goes to the template and to the modifier's list, which is what ties a listed
  // entry to the object it stands for.
  for (const auto& model : layout.Models) {
    engine::Templates::Register(ModelTemplate(model));
    modifier->ModelsToView.push_back(model.Name);
  }
  AddCanvas(layout);
}

}  // namespace game
