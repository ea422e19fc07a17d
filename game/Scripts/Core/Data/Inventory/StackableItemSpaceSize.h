#pragma once
// The state of one stackable item kind: how many the player owns, the most the stack may hold,
// and its marks.
#include <string>

#include "Scripts/Core/Data/Player/SizeConstrainsInt.h"
#include "engine/Time.h"

namespace game {

struct StackableItemSpaceSize {
  std::string FriendlyId;
  SizeConstrainsInt Space;  // Min = number owned, Max = the most the stack may hold
  bool NewItem = false;
  bool Favourite = false;
  engine::UtcTime TimeObtained{};

  StackableItemSpaceSize() = default;
  StackableItemSpaceSize(std::string friendlyID, int numOfOwned, int maximum, bool newItem, bool favourite,
                         engine::UtcTime timeObtained);
};

void Members(auto& visit, RecordOf<StackableItemSpaceSize> auto& r) {
  visit("FriendlyId", r.FriendlyId);
  visit("Space", r.Space);
  visit("NewItem", r.NewItem);
  visit("Favourite", r.Favourite);
  visit("TimeObtained", r.TimeObtained);
}
ORBITSNARE_JSON_RECORD(StackableItemSpaceSize)

}  // namespace game
