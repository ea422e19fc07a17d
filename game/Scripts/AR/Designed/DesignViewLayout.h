#pragma once
// The designer data of the design view (content/UI/DesignView.json): the models offered, each a
// box of a size standing on its point, the lighting objects, the sliders' ranges and the panel.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "Scripts/Scriptables/Vector3Json.h"
#include "Scripts/UI/TestScene/ToolControlLayout.h"

namespace game {

struct DesignViewModel {
  std::string Name;  // the template's name, as the model drop-down lists it
  glm::vec3 Size{1.0f, 1.0f, 1.0f};
};

void Members(auto& visit, RecordOf<DesignViewModel> auto& r) {
  visit("Name", r.Name);
  visit("Size", r.Size);
}
ORBITSNARE_JSON_RECORD(DesignViewModel)

struct DesignViewRange {
  float Min = 0.0f;
  float Max = 1.0f;
};

void Members(auto& visit, RecordOf<DesignViewRange> auto& r) {
  visit("Min", r.Min);
  visit("Max", r.Max);
}
ORBITSNARE_JSON_RECORD(DesignViewRange)

struct DesignViewLayout {
  std::string CanvasName = "DesignViewCanvas";
  std::vector<DesignViewModel> Models;
  std::string DayLighting = "DayLighting";
  std::string NightLight = "NightLight";
  DesignViewRange Rotation{0.0f, 360.0f};
  DesignViewRange Scale{0.1f, 3.0f};
  DesignViewRange Height{0.0f, 2.0f};
  float StatusDisplayDuration = 2.0f;
  // Keyed by the canvas's fields: its buttons, _designViewSettingsParent (a group), _pointHelper,
  // _statusText, _modelChoiceDropDown and the three sliders.
  std::vector<ToolControlLayout> Controls;
};

void Members(auto& visit, RecordOf<DesignViewLayout> auto& r) {
  visit("CanvasName", r.CanvasName);
  visit("Models", r.Models);
  visit("DayLighting", r.DayLighting);
  visit("NightLight", r.NightLight);
  visit("Rotation", r.Rotation);
  visit("Scale", r.Scale);
  visit("Height", r.Height);
  visit("StatusDisplayDuration", r.StatusDisplayDuration);
  visit("Controls", r.Controls);
}
ORBITSNARE_JSON_RECORD(DesignViewLayout)

}  // namespace game
