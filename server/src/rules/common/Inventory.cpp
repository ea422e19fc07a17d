#include "rules/common/Inventory.h"

#include <algorithm>
#include <cmath>

#include "rules/common/Times.h"
#include "protocol/DataKeys.h"

namespace server::rules {

using json = nlohmann::json;

namespace {

constexpr int kUnlimited = 1'000'000;

std::optional<KindLimits> LimitsIn(const json& sizes, ItemKind kind) {
  const auto list = sizes.find("InventoryTypeSizes");
  if (list == sizes.end() || !list->is_array()) return std::nullopt;
  for (const auto& entry : *list) {
    if (!entry.is_object() || entry.value("ItemType", -1) != static_cast<int>(kind)) continue;
    KindLimits limits{kUnlimited, kUnlimited};
    if (const auto slots = entry.find("Slots"); slots != entry.end() && slots->is_object())
      limits.slots = slots->value("Max", kUnlimited);
    if (const auto spaces = entry.find("Spaces"); spaces != entry.end() && spaces->is_object())
      limits.stackSpace = spaces->value("Max", kUnlimited);
    return limits;
  }
  return std::nullopt;
}

double ChargeAt(const InstanceRecord& instance, const CatalogEntry& item, UtcTime now) {
  const double maxCharge = item.Number("MaxCharge");
  const auto end = instance.timeEnd ? protocol::ParseIsoDateTime(*instance.timeEnd) : std::nullopt;
  if (!end) return instance.chargePoints.value_or(maxCharge);
  if (*end <= now) return maxCharge;
  const double secondsLeft = std::chrono::duration<double>(*end - now).count();
  return std::clamp(maxCharge - secondsLeft * item.Number("RechargeRate"), 0.0, maxCharge);
}

}  // namespace

KindLimits LimitsOf(CloudFunctionContext& context, ItemKind kind) {
  // The view itself, not its stored text read back: the same limits without a write and a parse per grant.
  if (const auto own = LimitsIn(context.Player().SizesView(), kind)) return *own;
  if (const auto defaults = context.Title().Data(protocol::title_data::kDefaultInventorySizes); defaults && defaults->is_object())
    if (const auto limits = LimitsIn(*defaults, kind)) return *limits;
  return {kUnlimited, kUnlimited};
}

std::optional<protocol::ItemInfo> GrantItem(CloudFunctionContext& context, const std::string& friendlyId, int amount) {
  const auto item = FindCatalogItem(context.Title(), friendlyId);
  if (!item || !item->Ownable() || amount <= 0) return std::nullopt;
  auto& player = context.Player();
  const KindLimits limits = LimitsOf(context, item->kind);

  if (item->Stackable()) {
    auto stack = player.Stack(friendlyId);
    if (!stack) {
      const auto stacks = player.Stacks();
      const auto sameKind = std::count_if(stacks.begin(), stacks.end(), [&](const StackRecord& s) {
        const auto other = FindCatalogItem(context.Title(), s.friendlyId);
        return other && other->kind == item->kind;
      });
      if (sameKind >= limits.slots) return std::nullopt;
      stack = StackRecord{friendlyId, 0, limits.stackSpace, true, false, {}};
    }
    stack->maxAmount = limits.stackSpace;
    const int added = std::min(amount, std::max(0, limits.stackSpace - stack->amount));
    if (added <= 0) return std::nullopt;
    stack->amount += added;
    stack->isNew = true;
    player.PutStack(*stack);
    return protocol::ItemInfo(true, added, friendlyId, item->catalogId, std::nullopt);
  }

  const auto instances = player.Instances();
  auto owned = std::count_if(instances.begin(), instances.end(), [&](const InstanceRecord& r) {
    const auto other = FindCatalogItem(context.Title(), r.friendlyId);
    return other && other->kind == item->kind;
  });
  std::vector<int> ids;
  for (int i = 0; i < amount && owned < limits.slots; ++i, ++owned) {
    InstanceRecord fresh;
    fresh.friendlyId = friendlyId;
    fresh.durability = item->Number("MaxDurability");
    if (item->kind == ItemKind::Chargeable) {
      fresh.chargePoints = item->Number("MaxCharge");
      fresh.timeEnd = protocol::FormatIsoDateTime(context.Now());
    }
    ids.push_back(static_cast<int>(player.AddInstance(fresh).instanceId));
  }
  if (ids.empty()) return std::nullopt;
  return protocol::ItemInfo(false, static_cast<int>(ids.size()), friendlyId, item->catalogId, std::move(ids));
}

bool Unequip(json& equipped, const std::string& friendlyId, std::optional<std::int64_t> instanceId) {
  bool dropped = false;
  if (!equipped.is_object()) return false;
  for (auto& [group, slots] : equipped.items()) {
    if (!slots.is_object()) continue;
    const auto data = slots.find("EquippedItemData");
    if (data == slots.end() || !data->is_array()) continue;
    json kept = json::array();
    for (const auto& entry : *data) {
      const bool match = entry.is_object() && entry.value("FriendlyId", "") == friendlyId &&
                         (!instanceId || entry.value("InstanceId", std::int64_t{-1}) == *instanceId);
      if (match)
        dropped = true;
      else
        kept.push_back(entry);
    }
    *data = kept;
  }
  return dropped;
}

void BringChargeUpToNow(InstanceRecord& instance, const CatalogEntry& item, UtcTime now) {
  instance.chargePoints = ChargeAt(instance, item, now);
  if (!instance.timeEnd || !protocol::ParseIsoDateTime(*instance.timeEnd) || protocol::ParseIsoDateTime(*instance.timeEnd) < now)
    instance.timeEnd = protocol::FormatIsoDateTime(now);
}

void SpendCharge(InstanceRecord& instance, const CatalogEntry& item, double points, UtcTime now) {
  const double maxCharge = item.Number("MaxCharge");
  const double rate = item.Number("RechargeRate");
  const double left = std::clamp(ChargeAt(instance, item, now) - std::max(0.0, points), 0.0, maxCharge);
  instance.chargePoints = left;
  const double secondsToFull = rate > 0 ? (maxCharge - left) / rate : 0.0;
  instance.timeEnd =
      protocol::FormatIsoDateTime(now + std::chrono::microseconds(static_cast<long long>(std::llround(secondsToFull * 1e6))));
}

}  // namespace server::rules
