#pragma once
// The reader and writer of a record made from its member list: the contract's
// (protocol/JsonRecordCodec.h). Included by the record's .cpp, which says
// ORBITSNARE_JSON_RECORD_CODEC(Type) in the record's namespace.
#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "protocol/JsonRecordCodec.h"
