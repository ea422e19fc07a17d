#pragma once
// The short-lived bubble that names a pressed stat: its text and the offset and sprite of its side,
// gone after its lifetime.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

enum class SpawnPos { Left = 0, Right = 1, Middle = 2 };

class PopupInfo : public engine::Component {
 public:
  // Designer-set, indexed by SpawnPos.
  std::vector<glm::vec3> _transforms;
  std::vector<std::string> _sprites;
  engine::Ref<ui::Text> _text;
  engine::Ref<ui::Image> _image;

  void Init(const std::string& text, SpawnPos spawnPos, float lifetime, const glm::vec3& localPosition);
};

}  // namespace game
