#pragma once
// One control of a developer tool's layout (the test scene's pages, the design view's panel): it
// serves the field or action of its owner named by its Key; where it stands and what it reads is
// the designer's. A control without a key is a caption.
#include <string>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct ToolControlLayout {
  std::string Key;    // the owner's field ("_xpValueInput") or action ("Apply")
  std::string Name;   // the control's object, for scenario paths
  std::string Label;  // a button's or text's words, an input's placeholder
  float X = 0.0f;     // the centre, from the centre of its parent (the page, or its group)
  float Y = 0.0f;
  float Width = 0.0f;  // 0: the kind's own size
  float Height = 0.0f;
  std::string Group;  // the Name of the group control it lies in; empty: the page
};

void Members(auto& visit, RecordOf<ToolControlLayout> auto& r) {
  visit("Key", r.Key);
  visit("Name", r.Name);
  visit("Label", r.Label);
  visit("X", r.X);
  visit("Y", r.Y);
  visit("Width", r.Width);
  visit("Height", r.Height);
  visit("Group", r.Group);
}
ORBITSNARE_JSON_RECORD(ToolControlLayout)

}  // namespace game
