// Bad or forged input for every player function: refused with the client's error object, and
// nothing the player can see changes.
#include "server_rules/player/PlayerRulesTest.h"

using nlohmann::json;

namespace {

struct PlayerBadCall {
  std::string function;
  std::string parameter;  // JSON text as the client would send it
  int httpCode;
  int code;
};

std::string Item(const char* id, bool stackable, int amount, const char* instanceIds) {
  return std::string(R"({"Stackable":)") + (stackable ? "true" : "false") + R"(,"Amount":)" + std::to_string(amount) +
         R"(,"Id":{"Type":"FriendlyId","Value":")" + id + R"("},"UniqueId":null,"InstancesIds":)" + instanceIds + "}";
}

}  // namespace

class BadInput : public PlayerRulesTest {};

TEST_F(BadInput, IsRefusedAndChangesNothing) {
  Login();
  Fn("GrantSpecialReward", "StarterPack");
  const int task = Fn("CreateTask", 1)["NewTask"]["Id"];
  const std::string unfinished = R"({"TaskId":)" + std::to_string(task) + R"(,"CanceledByClient":false})";
  const std::string potionTwice =
      "[" + Item("item_large_potion", true, 2, "[0]") + "," + Item("item_large_potion", true, 2, "[0]") + "]";
  const std::string fewPotions = Item("item_large_potion", true, 99, "[0]");
  const std::string strangers = "[" + Item("weapon_revolver", false, 1, "[424242]") + "]";
  const std::string lyingStack = "[" + Item("weapon_poisongun", true, 1, "[0]") + "]";
  const std::string favouriteForged =
      R"({"EquippedItems":{},"FavouriteItemsChanged":[)" + Item("weapon_revolver", false, 0, "[424242]") + "]}";
  const std::string favouriteUnsent =
      R"({"EquippedItems":{},"FavouriteItemsChanged":[)" + Item("item_large_potion", true, 0, "null") + "]}";

  const std::vector<PlayerBadCall> cases = {
      {"OnAfterLogin", "42", 400, 1001},
      {"OnAfterLogin", R"("1.0; DROP TABLE")", 400, 1001},
      {"OnAfterLogin", "null", 400, 1001},
      {"OnInventoryUpdated", "[]", 400, 1001},
      {"OnInventoryUpdated", "{}", 400, 1001},
      {"OnInventoryUpdated",
       R"({"EquippedItems":{"EquippedWeapons":{"EquippedItemData":[{"FriendlyId":5,"InstanceId":1}]}}})", 400, 1001},
      {"OnInventoryUpdated",
       R"({"EquippedItems":{"EquippedWeapons":{"EquippedItemData":[{"FriendlyId":"weapon_poisongun","InstanceId":-1}]}}})",
       400, 1001},
      {"OnInventoryUpdated", favouriteForged, 404, 1005},
      {"OnInventoryUpdated", favouriteUnsent, 400, 1001},
      {"RemoveItemFromInventory", "[]", 400, 1001},
      {"RemoveItemFromInventory", "{}", 400, 1001},
      {"RemoveItemFromInventory", ("[" + Item("item_large_potion", true, 0, "[0]") + "]"), 400, 1001},
      {"RemoveItemFromInventory", ("[" + fewPotions + "]"), 400, 1001},
      {"RemoveItemFromInventory", potionTwice, 400, 1001},
      {"RemoveItemFromInventory", strangers, 404, 1005},
      {"RemoveItemFromInventory", lyingStack, 400, 1001},
      {"RemoveItemFromInventory", ("[" + Item("no_such_item", true, 1, "[0]") + "]"), 404, 1005},
      {"OnHealthRefilled", R"("potion")", 400, 1001},
      {"OnHealthRefilled", Item("item_small_potion", true, 1, "null"), 404, 1005},
      {"OnHealthRefilled", Item("weapon_web_normal", true, 1, "null"), 400, 1001},
      {"OnHealthRefilled", Item("item_large_potion", true, 2, "null"), 400, 1001},
      {"OnHealthRefilled", R"({"Stackable":false,"Amount":0,"Id":{"Type":"FriendlyId","Value":null}})", 409, 1006},
      {"CreateTask", R"("0")", 400, 1001},
      {"CreateTask", "10", 400, 1001},
      {"CreateTask", "-1", 400, 1001},
      {"CreateTask", "1.5", 400, 1001},
      {"ResolveTask", "{}", 400, 1001},
      {"ResolveTask", R"({"TaskId":"1","CanceledByClient":false})", 400, 1001},
      {"ResolveTask", R"({"TaskId":999,"CanceledByClient":false})", 404, 1005},
      {"ResolveTask", unfinished, 409, 1006},
      {"UpdateFitnessData", "[]", 400, 1001},
      {"UpdateFitnessData", R"({"StepsTotal":-5,"DistanceTotal":0,"CaloriesBurnedTotal":0})", 400, 1001},
      {"UpdateFitnessData", R"({"StepsTotal":5,"DistanceTotal":0})", 400, 1001},
      {"UpdateFitnessData", R"({"StepsTotal":1e12,"DistanceTotal":0,"CaloriesBurnedTotal":0})", 400, 1001},
      {"GrantSpecialReward", "42", 400, 1001},
      {"GrantSpecialReward", R"("")", 400, 1001},
      {"GrantSpecialReward", R"("EverythingPack")", 404, 1005},
      {"OnTutorialFinished", R"("3")", 400, 1001},
      {"OnTutorialFinished", "null", 400, 1001},
      {"TutorialReset", "9", 400, 1001},
      {"TutorialReset", R"("0")", 400, 1001},
      {"DeleteAccount", R"("someone-else")", 400, 1001},
      {"DeleteAccount", "7", 400, 1001},
      {"LevellingTESTFUNCTION", "-5", 400, 1001},
      {"LevellingTESTFUNCTION", R"("100")", 400, 1001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function + " " + c.parameter);
    const json before = Snapshot();
    EXPECT_RULE_REFUSED(FnText(c.function, c.parameter), c.httpCode, c.code);
    EXPECT_EQ(Snapshot(), before);
  }
  EXPECT_EQ(Call("GetAccountInfo", json::object(), ticket).status, 200) << "the account survived";
}
