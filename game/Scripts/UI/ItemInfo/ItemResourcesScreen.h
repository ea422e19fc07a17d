#pragma once
// A resource's information screen: the stackable screen as it is.
#include "Scripts/UI/ItemInfo/StackableItemInfoScreen.h"

namespace game {

class ItemResourcesScreen : public StackableItemInfoScreen {};

}  // namespace game
