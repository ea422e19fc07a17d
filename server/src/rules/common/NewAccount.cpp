#include "rules/common/NewAccount.h"

#include "RequestReader.h"
#include "rules/common/Levelling.h"
#include "rules/common/PlayerKeys.h"
#include "protocol/DataKeys.h"

namespace server::rules {

using json = nlohmann::json;

bool EnsureSeeded(CloudFunctionContext& context) {
  auto& player = context.Player();
  if (ReadState(player, keys::kSeeded, false).get<bool>()) return false;
  const LevelCurve curve = LevelCurve::Of(context.Title());
  for (const char* key : keys::kAll) {
    const std::string name = key;
    if (name == keys::kInventoryInstances) continue;  // derived from the (empty) inventory
    // The store always derives "InventorySizes", so only the other keys can be found already set.
    if (name != keys::kInventorySizes && player.ReadOnlyData(name)) continue;
    json value = DefaultOf(key);
    if (name == keys::kPlayerStats) {
      value = AnswerJson(curve.Stats(0, curve.MaxHp(curve.BaseLevel())));
    } else if (name == keys::kInventorySizes) {
      const auto defaults = context.Title().Data(protocol::title_data::kDefaultInventorySizes);
      if (defaults && defaults->is_object() && defaults->contains("InventoryTypeSizes") &&
          (*defaults)["InventoryTypeSizes"].is_array())
        value["InventoryTypeSizes"] = (*defaults)["InventoryTypeSizes"];
    }
    WriteKey(player, key, value);
  }
  player.SetState(keys::kSeeded, true);
  return true;
}

}  // namespace server::rules
