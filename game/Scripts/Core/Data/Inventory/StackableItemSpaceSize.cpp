#include "Scripts/Core/Data/Inventory/StackableItemSpaceSize.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include <utility>

namespace game {

StackableItemSpaceSize::StackableItemSpaceSize(std::string friendlyID, int numOfOwned, int maximum, bool newItem,
                                               bool favourite, engine::UtcTime timeObtained)
    : FriendlyId(std::move(friendlyID)),
      Space(numOfOwned, maximum),
      NewItem(newItem),
      Favourite(favourite),
      TimeObtained(timeObtained) {}

ORBITSNARE_JSON_RECORD_CODEC(StackableItemSpaceSize)

}  // namespace game
