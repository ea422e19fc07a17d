#pragma once
// Step 1: the cell (0, 0) becomes the Start cell.
#include "Scripts/UI/MapUI/Crafting/Generation/NodeGeneratorBase.h"

namespace game::crafting {

class StartNodeGenerator : public NodeGeneratorBase {
 public:
  using NodeGeneratorBase::GenerateElement;
  using NodeGeneratorBase::NodeGeneratorBase;

 protected:
  bool GenerateElement() override {
    DefineNode(0, 0, NodeType::Start);
    return true;
  }
};

}  // namespace game::crafting
