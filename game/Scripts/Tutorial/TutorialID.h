#pragma once
// The scripted tutorials, sent and stored as integers.
#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "protocol/Enumerations.h"

namespace game {

using TutorialID = protocol::TutorialID;

template <>
struct EnumInfo<TutorialID> {
  static constexpr std::string_view TypeName = "TutorialID";
  static constexpr std::array<std::string_view, 6> Names{"StarterPack", "FirstEquipScreen", "Scanning",
                                                         "Combat",      "OnMap",            "Hub"};
};

}  // namespace game
