// The starter pack, equipping through "OnInventoryUpdated" and throwing items away.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <thread>

#include "server_rules/player/PlayerRulesTest.h"

using nlohmann::json;

class Inventory : public PlayerRulesTest {
 protected:
  void SetUp() override { Login(); }

  game::OnSpecialRewardsGrantedResponse StarterPack() {
    return Decode<game::OnSpecialRewardsGrantedResponse>(Fn("GrantSpecialReward", "StarterPack"),
                                                         "OnSpecialRewardsGrantedResponse");
  }

  // The obtained item of that friendly ID in the (single) reward.
  static const game::ItemInfo* Obtained(const game::OnSpecialRewardsGrantedResponse& r, const std::string& id) {
    for (const auto& item : r.ItemRewards.value().at(0).ObtainedItems.value())
      if (item.Id.Value == id) return &item;
    return nullptr;
  }

  json Equip(const json& weapons, const json& items, const json& shields, const json& outfits = json::array(),
             const json& favourites = json::array()) {
    const json login = Login();
    json request = {{"PlayerInventoryInstances", login["InventoryItemInstances"]},
                    {"PlayerInventorySizes", login["InventorySizes"]},
                    {"EquippedItems",
                     {{"EquippedWeapons", {{"MaxAmount", 2}, {"EquippedItemData", weapons}}},
                      {"EquippedItems", {{"MaxAmount", 3}, {"EquippedItemData", items}}},
                      {"EquippedShields", {{"MaxAmount", 1}, {"EquippedItemData", shields}}},
                      {"EquippedOutfits", {{"MaxAmount", 7}, {"EquippedItemData", outfits}}}}},
                    {"FavouriteItemsChanged", favourites}};
    // The client builds this record; make sure ours reads as it.
    Decode<game::ServerResultData::InventoryUpdateRequest>(request, "InventoryUpdateRequest");
    return request;
  }

  int InstanceOf(const game::OnSpecialRewardsGrantedResponse& pack, const std::string& id) {
    return Obtained(pack, id)->InstancesIds.value().at(0);
  }
};

TEST_F(Inventory, TheStarterPackGivesTheTutorialsWhatTheyNeedOnce) {
  const auto pack = StarterPack();
  ASSERT_EQ(pack.ItemRewards.value().size(), 1u);
  const auto& reward = pack.ItemRewards->front();
  EXPECT_FALSE(reward.ShownItems.value().empty());
  for (const char* id : {"weapon_poisongun", "weapon_web_normal", "item_large_potion", "ammo_small-bore"})
    EXPECT_NE(Obtained(pack, id), nullptr) << id;

  // What the client's AddItem needs: every instance in the instances sent along, every stack's
  // amount (a delta) equal to the absolute count of a fresh account.
  for (const auto& item : reward.ObtainedItems.value()) {
    if (item.Stackable) {
      const auto* space = pack.InventorySizes->GetStackableItemSpaceSize(item.Id.Value);
      ASSERT_NE(space, nullptr) << item.Id.Value;
      EXPECT_EQ(space->Space.Min, item.Amount);
      EXPECT_TRUE(space->NewItem);
    } else {
      const auto* record = pack.ItemInstances->GetItemRecord(item.Id.Value);
      ASSERT_NE(record, nullptr) << item.Id.Value;
      ASSERT_EQ(item.InstancesIds.value().size(), static_cast<std::size_t>(item.Amount));
      for (const int id : *item.InstancesIds)
        EXPECT_TRUE(std::any_of(record->Instances->begin(), record->Instances->end(),
                                [&](const auto& instance) { return instance->InstanceID == id; }));
    }
    EXPECT_FALSE(item.UniqueId.empty()) << "the catalog ID";
  }
  const auto* gun = pack.ItemInstances->GetItemRecord("weapon_poisongun");
  EXPECT_FLOAT_EQ(gun->Instances->front()->Durability, 120) << "MaxDurability from the catalog";

  const json before = Snapshot();
  const auto again = StarterPack();
  EXPECT_TRUE(again.ItemRewards.value().empty()) << "once per account";
  EXPECT_TRUE(again.SaveTime.has_value());
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Inventory, TheFirstFightRewardIsAFullyChargedHeatGun) {
  const auto reward = Decode<game::OnSpecialRewardsGrantedResponse>(FirstFightReward(),
                                                                    "OnSpecialRewardsGrantedResponse");
  ASSERT_EQ(reward.ItemRewards.value().size(), 1u);
  EXPECT_EQ(reward.ItemRewards->front().ShownItems.value().at(0).Id.Value, "weapon_heatgun");
  const auto* record = reward.ItemInstances->GetItemRecord("weapon_heatgun");
  ASSERT_NE(record, nullptr);
  const auto* charge = game::AsChargeable(record->Instances->front().get());
  ASSERT_NE(charge, nullptr) << "a chargeable item comes as ChargeableInstanceProperty";
  EXPECT_FLOAT_EQ(charge->ChargePoints, 100) << "MaxCharge: a new weapon is full";
  EXPECT_LE(charge->TimeEnd, engine::UtcTime(std::chrono::seconds(1798761600)) + std::chrono::seconds(1));
}

TEST_F(Inventory, EquippingKeepsOnlyWhatTheRulesAllow) {
  const auto pack = StarterPack();
  const int gun = InstanceOf(pack, "weapon_poisongun"), baton = InstanceOf(pack, "weapon_shock_baton"),
            shield = InstanceOf(pack, "shield_basic");
  const json weapons = {{{"FriendlyId", "weapon_poisongun"}, {"InstanceId", gun}},
                        {{"FriendlyId", "weapon_poisongun"}, {"InstanceId", gun}},  // twice
                        {{"FriendlyId", "weapon_revolver"}, {"InstanceId", 999}},   // not owned
                        {{"FriendlyId", "shield_basic"}, {"InstanceId", shield}},   // wrong group
                        {{"FriendlyId", "weapon_shock_baton"}, {"InstanceId", baton}},
                        {{"FriendlyId", "weapon_heatgun"}, {"InstanceId", baton}}};  // someone else's ID
  const json items = {{{"FriendlyId", "weapon_web_normal"}, {"InstanceId", 0}},
                      {{"FriendlyId", "item_large_potion"}, {"InstanceId", 0}},
                      {{"FriendlyId", "item_small_potion"}, {"InstanceId", 0}}};  // not owned
  const json shields = {{{"FriendlyId", "shield_basic"}, {"InstanceId", shield}}};
  const auto answer = Decode<game::ServerResultData::InventoryUpdateResponse>(
      Fn("OnInventoryUpdated", Equip(weapons, items, shields)), "InventoryUpdateResponse");

  ASSERT_TRUE(answer.EquippedItems.has_value());
  const auto& equipped = *answer.EquippedItems;
  ASSERT_EQ(equipped.EquippedWeapons->EquippedItemData.value().size(), 2u);
  EXPECT_EQ((*equipped.EquippedWeapons->EquippedItemData)[0].FriendlyId, "weapon_poisongun");
  EXPECT_EQ((*equipped.EquippedWeapons->EquippedItemData)[1].FriendlyId, "weapon_shock_baton");
  EXPECT_EQ(equipped.EquippedItems->EquippedItemData.value().size(), 2u);
  EXPECT_TRUE(equipped.IsEquippedForTutorial()) << "what the first-equip tutorial waits for";
  EXPECT_TRUE(answer.SaveTime.has_value());
  EXPECT_EQ(Login()["EquippedItems"], json::parse(game::ToJsonText(equipped))) << "stored as answered";
}

TEST_F(Inventory, TheUpdateSetsTheSentFavouriteMarksAndClearsTheNewOnes) {
  const auto pack = StarterPack();
  const int gun = InstanceOf(pack, "weapon_poisongun");
  json request = Equip(json::array(), json::array(), json::array(), json::array(),
                       {{{"Stackable", false},
                         {"Amount", 0},
                         {"Id", {{"Type", "FriendlyId"}, {"Value", "weapon_poisongun"}}},
                         {"UniqueId", nullptr},
                         {"InstancesIds", {gun}}},
                        {{"Stackable", true},
                         {"Amount", 0},
                         {"Id", {{"Type", "FriendlyId"}, {"Value", "item_large_potion"}}},
                         {"UniqueId", nullptr},
                         {"InstancesIds", nullptr}}});
  // The screens flip the marks in place in the copy they send.
  for (auto& record : request["PlayerInventoryInstances"]["Items"])
    for (auto& instance : record["Instances"])
      if (instance["InstanceID"] == gun) instance["Favourite"] = true;
  for (auto& space : request["PlayerInventorySizes"]["StackablesSpaces"])
    if (space["FriendlyId"] == "item_large_potion") space["Favourite"] = true;
  // Anything else the client changed in its copy is not taken.
  request["PlayerInventorySizes"]["StackablesSpaces"][0]["Space"]["Min"] = 999;

  for (int send = 0; send < 2; ++send) {  // a repeated call sets, it does not toggle
    const auto answer = Decode<game::ServerResultData::InventoryUpdateResponse>(Fn("OnInventoryUpdated", request),
                                                                                "InventoryUpdateResponse");
    const auto& instance = answer.PlayerInventoryInstances->GetItemRecord("weapon_poisongun")->Instances->front();
    EXPECT_TRUE(instance->Favourite);
    EXPECT_FALSE(instance->NewInstance);
    const auto* potion = answer.PlayerInventorySizes->GetStackableItemSpaceSize("item_large_potion");
    EXPECT_TRUE(potion->Favourite);
    for (const auto& space : *answer.PlayerInventorySizes->StackablesSpaces) {
      EXPECT_FALSE(space.NewItem) << space.FriendlyId;
      EXPECT_LT(space.Space.Min, 999) << space.FriendlyId;
    }
  }
}

// What the inventory screens send is the player's whole copy; of it only favourite marks of the
// named owned items, the cleared new marks and allowed equipment count. Durability, charge, slot
// counts and records the player does not own are never taken.
TEST_F(Inventory, TheUpdateTakesNoDurabilityChargeSlotCountOrForeignRecord) {
  const auto pack = StarterPack();
  FirstFightReward();
  const int gun = InstanceOf(pack, "weapon_poisongun");
  json request = Equip({{{"FriendlyId", "weapon_poisongun"}, {"InstanceId", gun}}}, json::array(), json::array());
  request["EquippedItems"]["EquippedWeapons"]["MaxAmount"] = 50;
  for (auto& record : request["PlayerInventoryInstances"]["Items"]) {
    for (auto& instance : record["Instances"]) {
      instance["Durability"] = 1;
      if (instance.contains("ChargePoints")) instance["ChargePoints"] = 0;
    }
    if (record["FriendlyId"] == "weapon_poisongun")
      record["Instances"].push_back({{"InstanceID", 777777}, {"Durability", 5}, {"Favourite", true}});
  }
  const auto answer = Decode<game::ServerResultData::InventoryUpdateResponse>(Fn("OnInventoryUpdated", request),
                                                                              "InventoryUpdateResponse");
  const auto* guns = answer.PlayerInventoryInstances->GetItemRecord("weapon_poisongun");
  ASSERT_NE(guns, nullptr);
  ASSERT_EQ(guns->Instances->size(), 1u) << "no record of an instance the player does not own";
  EXPECT_FLOAT_EQ(guns->Instances->front()->Durability, 120);
  const auto* heatGun = answer.PlayerInventoryInstances->GetItemRecord("weapon_heatgun");
  ASSERT_NE(heatGun, nullptr);
  EXPECT_FLOAT_EQ(game::AsChargeable(heatGun->Instances->front().get())->ChargePoints, 100);
  EXPECT_EQ(answer.EquippedItems->EquippedWeapons->MaxAmount, Login()["EquippedItems"]["EquippedWeapons"]["MaxAmount"]);
  EXPECT_NE(answer.EquippedItems->EquippedWeapons->MaxAmount, 50);
  EXPECT_TRUE(answer.EquippedItems->EquippedWeapons->HasEquipped("weapon_poisongun"));
}

TEST_F(Inventory, ThrowingAwayLowersAStackOrRemovesInstancesAndUnequipsThem) {
  const auto pack = StarterPack();
  const int gun = InstanceOf(pack, "weapon_poisongun");
  Fn("OnInventoryUpdated", Equip({{{"FriendlyId", "weapon_poisongun"}, {"InstanceId", gun}}},
                                 {{{"FriendlyId", "item_large_potion"}, {"InstanceId", 0}}}, json::array()));
  const int potions = Obtained(pack, "item_large_potion")->Amount;

  const auto Remove = [&](const json& item) {
    return Decode<game::RemoveItemFromInventoryResponse>(Fn("RemoveItemFromInventory", json::array({item})),
                                                         "RemoveItemFromInventoryResponse");
  };
  auto answer = Remove({{"Stackable", true},
                        {"Amount", 1},
                        {"Id", {{"Type", "FriendlyId"}, {"Value", "item_large_potion"}}},
                        {"UniqueId", "cat-item_large_potion"},
                        {"InstancesIds", {0}}});
  EXPECT_EQ(answer.InventorySizes->GetStackableItemSpaceSize("item_large_potion")->Space.Min, potions - 1);
  EXPECT_TRUE(answer.EquippedItems->EquippedItems->HasEquipped("item_large_potion")) << "some are left";

  answer = Remove({{"Stackable", true},
                   {"Amount", potions - 1},
                   {"Id", {{"Type", "FriendlyId"}, {"Value", "item_large_potion"}}},
                   {"InstancesIds", {0}}});
  EXPECT_EQ(answer.InventorySizes->GetStackableItemSpaceSize("item_large_potion"), nullptr);
  EXPECT_FALSE(answer.EquippedItems->EquippedItems->HasEquipped("item_large_potion"));

  answer = Remove({{"Stackable", false},
                   {"Amount", 1},
                   {"Id", {{"Type", "FriendlyId"}, {"Value", "weapon_poisongun"}}},
                   {"InstancesIds", {gun}}});
  EXPECT_EQ(answer.InventoryInstances->GetItemRecord("weapon_poisongun"), nullptr);
  EXPECT_FALSE(answer.EquippedItems->EquippedWeapons->HasEquipped("weapon_poisongun"));
  EXPECT_TRUE(answer.SaveTime.has_value());

  const json pages = Call("GetInventoryItems", json::object(), ticket).body["Items"];
  for (const auto& item : pages) EXPECT_NE(item["Id"], "cat-weapon_poisongun") << "gone from the economy too";
}

TEST_F(Inventory, AWorstCaseUpdateDoesNotHoldUpAnotherPlayer) {
  // A store on disk, as in service: reads have connections of their own.
  const auto folder = std::filesystem::temp_directory_path() / ("orbitsnare-worst-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto options = Options();
  options.databasePath = (folder / "backend.sqlite").string();
  Open(options);
  ticket = Register("ann@example.com");
  const std::string bystander = Register("bob@example.com");
  const int gun = InstanceOf(StarterPack(), "weapon_poisongun");
  // 200 favourites naming one instance 100 times each, and a sent inventory padded with thousands
  // of instances, up to the body limit.
  json favourite = {{"Stackable", false}, {"Amount", 0}, {"Id", {{"Type", "FriendlyId"}, {"Value", "weapon_poisongun"}}},
                    {"UniqueId", nullptr}, {"InstancesIds", json::array()}};
  for (int i = 0; i < 100; ++i) favourite["InstancesIds"].push_back(gun);
  json request = Equip(json::array(), json::array(), json::array(), json::array(), json(std::vector<json>(200, favourite)));
  auto& items = request["PlayerInventoryInstances"]["Items"];
  for (auto& item : items)
    if (item["FriendlyId"] == "weapon_poisongun")
      for (int i = 0; i < 2000; ++i) item["Instances"].push_back({{"InstanceID", 100000 + i}, {"Favourite", true}});
  const std::string parameter = request.dump();
  const json body = {{"FunctionName", "OnInventoryUpdated"}, {"FunctionParameter", parameter}};
  ASSERT_LT(body.dump().size(), 256u * 1024);

  // The update holds the store's writer until the bystander has read: a read that waited for the
  // writer would never come. (How long an update takes is measured in bench/bench_server_functions.)
  const auto update = service->CloudFunctions().Find("OnInventoryUpdated");
  std::promise<void> holding;
  std::promise<void> release;
  auto released = release.get_future().share();
  service->CloudFunctions().Register("HeldInventoryUpdate", {[&, update, released](server::CloudFunctionContext& context) {
    auto result = update->run(context);
    holding.set_value();
    released.wait();
    return result;
  }});
  std::thread updater([&] { FnText("HeldInventoryUpdate", parameter); });
  holding.get_future().wait();
  EXPECT_EQ(Call("GetUserReadOnlyData", json::object(), bystander).status, 200) << "read while the update held the writer";
  release.set_value();
  updater.join();
  // The worst case is answered as any update is (FnText checks the 200), again and again.
  for (int i = 0; i < 3; ++i) FnText("OnInventoryUpdated", parameter);
  Open(Options());
  std::filesystem::remove_all(folder);
}

// A grant is held to the space the player's own sizes give its kind, not the title's default.
TEST_F(Inventory, AGrantIsHeldToThePlayersOwnSpaceForItsKind) {
  service->CloudFunctions().Register(
      "TestGrantWithinOwnSpace", {[](server::CloudFunctionContext& context) -> std::optional<json> {
        const auto& parameter = context.Parameter();
        const std::string id = parameter["Id"].get<std::string>();
        const auto item = server::rules::FindCatalogItem(context.Title(), id);
        const json own = {{"ItemType", static_cast<int>(item->kind)},
                          {"Slots", {{"Min", 0}, {"Max", 5}}},
                          {"Spaces", {{"Min", 0}, {"Max", parameter["Spaces"]}}}};
        server::rules::WriteKey(context.Player(), server::rules::keys::kInventorySizes,
                                {{"InventoryTypeSizes", json::array({own})}});
        const auto granted = server::rules::GrantItem(context, id, parameter["Amount"].get<int>());
        return json{{"Added", granted ? granted->Amount : 0}};
      }});
  struct Case {
    int spaces;
    int amount;
    int added;
  };
  // One stack, growing: each case's space is the whole stack's, so what was added before counts.
  for (const Case c : {Case{3, 10, 3}, Case{7, 10, 4}, Case{7, 2, 0}, Case{8, 2, 1}}) {
    const json answer =
        Fn("TestGrantWithinOwnSpace", {{"Id", "item_large_potion"}, {"Spaces", c.spaces}, {"Amount", c.amount}});
    EXPECT_EQ(answer.value("Added", -1), c.added) << "space " << c.spaces << ", amount " << c.amount;
  }
}
