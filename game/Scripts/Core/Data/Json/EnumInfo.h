#pragma once
// The game's enumerations take their names from the contract's trait (protocol/EnumInfo.h):
// specialise protocol::EnumInfo beside each enumeration, outside the game's namespace.
#include "protocol/EnumInfo.h"

namespace game {

using protocol::EnumFromName;
using protocol::EnumInfo;
using protocol::EnumName;
using protocol::IsDefinedEnumValue;
using protocol::NamedEnum;

}  // namespace game
