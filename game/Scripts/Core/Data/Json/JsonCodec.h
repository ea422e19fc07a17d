#pragma once
// The one JSON codec, the contract's (protocol/JsonCodec.h), as the game's records use it: the
// readers and writers of values, lists, maps, optionals and enumerations, and the visitors that
// read and write a record through its member list. The game adds readers of its own types beside
// them, in its namespace, where the codec's templates find them.
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "protocol/JsonCodec.h"

namespace game {

using protocol::FindMember;
using protocol::JsonObjectReader;
using protocol::JsonObjectWriter;
// Again here, for the readers and writers that the codec declares after the record header's.
using protocol::JsonRead;
using protocol::JsonWrite;

template <class T>
JsonOut ToJson(const T& value) {
  return JsonWrite(value);
}

}  // namespace game
