#pragma once
// The sizes in which the icon storages keep a sprite.
#include "Scripts/Core/Data/Json/EnumInfo.h"

namespace game {

enum class SpriteSize { Default = 0, Thumbnail = 1, Unique = 2 };

}  // namespace game

template <>
struct protocol::EnumInfo<game::SpriteSize> {
  static constexpr std::string_view TypeName = "SpriteSize";
  static constexpr std::array<std::string_view, 3> Names{"Default", "Thumbnail", "Unique"};
};

