#pragma once
// What a record's header needs to take part in the JSON codec, without the JSON library itself.
// The game's records use the contract's codec (protocol/JsonRecord.h): one member list per record,
// in a `Members` function beside it, read and written through that list:
//
//   struct PlayerStats { int Level = 0; float MaxHP = 0; };
//   void Members(auto& visit, RecordOf<PlayerStats> auto& r) {
//     visit("Level", r.Level);
//     visit("MaxHP", r.MaxHP);
//   }
//   ORBITSNARE_JSON_RECORD(PlayerStats)         // in the header, in the record's namespace
//   ORBITSNARE_JSON_RECORD_CODEC(PlayerStats)   // in its .cpp (JsonRecordCodec.h), same namespace
#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "protocol/JsonRecord.h"

namespace game {

using protocol::AsBase;
using protocol::JsonOut;
using protocol::JsonRead;
using protocol::JsonReadError;
using protocol::JsonValue;
using protocol::JsonWrite;
using protocol::NullKeepsDefault;
using protocol::NullKeepsDefaultMember;
using protocol::RecordOf;
using protocol::ToJsonText;

}  // namespace game
