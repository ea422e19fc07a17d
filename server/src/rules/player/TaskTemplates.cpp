#include "rules/player/TaskTemplates.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "RequestReader.h"
#include "protocol/Items.h"
#include "rules/common/Aliens.h"
#include "rules/common/Catalog.h"
#include "rules/common/Inventory.h"
#include "rules/common/Params.h"
#include "rules/common/Tasks.h"
#include "rules/player/Random.h"
#include "protocol/DataKeys.h"

namespace server::rules {

namespace {

constexpr int kMaxUnits = 1000;
constexpr int kMaxRewardAmount = 1000;

const json& ListOf(const json& tasks, const char* name) {
  static const json empty = json::array();
  const auto found = tasks.find(name);
  return found != tasks.end() && found->is_array() ? *found : empty;
}

json ItemReward(const CatalogEntry& item, int amount) {
  return AnswerJson(protocol::ItemInfo(item.Stackable(), amount, item.friendlyId, item.catalogId, std::nullopt));
}

std::optional<json> DropItem(const TitleStore& title, int amount) {
  std::vector<CatalogEntry> items;
  std::vector<double> weights;
  for (auto& item : OwnableCatalogItems(title))
    if (const double rate = item.Number("drop_rate"); rate > 0) {
      items.push_back(std::move(item));
      weights.push_back(rate);
    }
  if (items.empty()) return std::nullopt;
  std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
  return ItemReward(items[pick(Random())], amount);
}

std::optional<json> Weapon(const TitleStore& title) {
  std::vector<CatalogEntry> weapons;
  for (auto& item : OwnableCatalogItems(title))
    if (item.contentType == "Weapon" && !item.Stackable()) weapons.push_back(std::move(item));
  if (weapons.empty()) return std::nullopt;
  return ItemReward(weapons[static_cast<std::size_t>(UniformInt(0, static_cast<int>(weapons.size()) - 1))], 1);
}

std::optional<json> Alien(const TitleStore& title, int tier) {
  std::vector<AlienKind> kinds;
  for (auto& kind : AlienKinds(title))
    if (kind.tier == tier && kind.friendlyId.find("tutorial") == std::string::npos) kinds.push_back(std::move(kind));
  if (kinds.empty()) return std::nullopt;
  const auto& kind = kinds[static_cast<std::size_t>(UniformInt(0, static_cast<int>(kinds.size()) - 1))];
  // Its instance ID is given when the reward is paid.
  return AlienInstanceJson(
      0, kind.friendlyId,
      {{"HP", 1.0}, {"Defense", 1.0}, {"DPH", 1.0}, {"AttackAccuracy", 1.0}, {"AttackFrequency", 1.0}});
}

}  // namespace

std::optional<json> TaskTemplate(const TitleStore& title, int taskType) {
  const auto data = title.Data(protocol::title_data::kTasks);
  if (!data || !data->is_object()) return std::nullopt;
  const json& common = ListOf(*data, "Common");
  if (taskType == 0) {
    std::vector<const json*> choices;
    for (const auto& entry : common)
      if (const auto type = IntOf(entry, "Type"); type && *type >= 1 && *type <= 9) choices.push_back(&entry);
    if (choices.empty()) return std::nullopt;
    return *choices[static_cast<std::size_t>(UniformInt(0, static_cast<int>(choices.size()) - 1))];
  }
  for (const char* list : {"Common", "Super"}) {
    std::optional<json> found;
    for (const auto& entry : ListOf(*data, list))
      if (IntOf(entry, "Type") == taskType) found = entry;
    if (found) return found;
  }
  return std::nullopt;
}

json NewTask(CloudFunctionContext& context, const json& taskTemplate, int id) {
  const int unitMin = std::clamp(static_cast<int>(IntOf(taskTemplate, "UnitMin").value_or(1)), 1, kMaxUnits);
  const int unitMax =
      std::clamp(static_cast<int>(IntOf(taskTemplate, "UnitMax").value_or(unitMin)), unitMin, kMaxUnits);
  const int unitMid = std::clamp(static_cast<int>(IntOf(taskTemplate, "UnitMid").value_or(unitMin)), unitMin, unitMax);
  const json rewards = taskTemplate.contains("Rewards") && taskTemplate["Rewards"].is_object() ? taskTemplate["Rewards"]
                                                                                               : json::object();
  const int xpMin = std::max(0, static_cast<int>(IntOf(rewards, "XPMin").value_or(0)));
  const int xpMax = std::max(xpMin, static_cast<int>(IntOf(rewards, "XPMax").value_or(xpMin)));

  json items = json::array(), aliens = json::array();
  const auto options = rewards.find("RewardOptions");
  if (options != rewards.end() && options->is_array())
    for (const auto& option : *options) {
      if (!option.is_object()) continue;
      const std::string name = TextOf(option, "Reward").value_or("");
      const int amount = std::clamp(static_cast<int>(IntOf(option, "Amount").value_or(1)), 1, kMaxRewardAmount);
      std::optional<json> reward;
      if (name == "AlienT1" || name == "AlienT2") {
        for (int i = 0; i < amount; ++i)
          if (auto alien = Alien(context.Title(), name == "AlienT1" ? 1 : 2)) aliens.push_back(std::move(*alien));
        continue;
      }
      if (name == "Weapon")
        reward = Weapon(context.Title());
      else if (const auto item = FindCatalogItem(context.Title(), name); item && item->Ownable())
        reward = ItemReward(*item, amount);
      else
        reward = DropItem(context.Title(), amount);
      if (reward) items.push_back(std::move(*reward));
    }

  return {{"Id", id},
          {"TaskStatus", static_cast<int>(TaskStatus::InProgress)},
          {"Type", static_cast<int>(IntOf(taskTemplate, "Type").value_or(0))},
          {"TaskRewards",
           {{"XPMin", xpMin},
            {"XPMax", xpMax},
            {"TimedMultiplier", static_cast<int>(IntOf(rewards, "TimedMultiplier").value_or(1))},
            {"RewardItems", items},
            {"RewardAliens", aliens}}},
          {"UnitsCompleted", 0},
          {"UnitsNeeded", TriangularInt(unitMin, unitMid, unitMax)}};
}

}  // namespace server::rules
