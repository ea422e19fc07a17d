// The inventory's close update: queued, sent again after a time-out, kept while it has not arrived
// and sent with the next update or after the next download, its favourite changes included.
#include "Scripts/Manager/InventoryUpdateSender.h"
#include "game/backend_manager/FunctionsFixture.h"
#include "game/backend_manager/SentCalls.h"

namespace {

// Drives the shared sender against the test backend and judges it by the calls the backend
// received, in order, and by whether the sender is still dirty.
class InventoryUpdateSenderTest : public FunctionsTest {
 protected:
  game::InventoryUpdateSender& Sender() { return *game::InventoryUpdateSender::Instance(); }
  static game::ItemInfo Favourite(const std::string& friendlyId, std::optional<int> instance) {
    // Without an instance the item is described as a stack and has no id list; with one, the list
    // holds just that id.
    return {!instance, 0, friendlyId, "", instance ? std::optional<std::vector<int>>({*instance}) : std::nullopt};
  }
  std::vector<std::string> FavouritesSent(std::size_t call) {
    std::vector<std::string> names;
    // Keeping the received calls in a local keeps them alive for the loop, which walks a part of
    // one of them. The call index counts from 0, and at() throws if that call was not received.
    const auto sent = Received("OnInventoryUpdated");
    for (const auto& item : sent.at(call)["FavouriteItemsChanged"])
      names.push_back(item["Id"]["Value"].get<std::string>() +
                      (item["InstancesIds"].is_array() ? "#" + std::to_string(item["InstancesIds"][0].get<int>()) : ""));
    return names;
  }
  // The fault comes after the service stage, so a call that times out still counts as received:
  // the sender sees a failure, yet the backend has a record of the call.
  void FailNext(int times) {
    Client().Faults().FailNext("OnInventoryUpdated", backend::ErrorCodes::CloudFunctionTimeout, times,
                               backend::FaultStage::AfterService);
  }
};

TEST_F(InventoryUpdateSenderTest, AnUpdateGoesThroughTheQueueOnceAndCleansTheSender) {
  Sender().Send({Favourite("weapon_gun", 4)});
  EXPECT_TRUE(Sender().IsDirty());
  EXPECT_TRUE(Received("OnInventoryUpdated").empty()) << "queued: sent after the end of the frame";
  ASSERT_TRUE(Until([&] { return !Sender().IsDirty(); }));
  // A few more frames give a mistaken second send the chance to show before the calls are counted.
  Frames(5);
  ASSERT_EQ(Received("OnInventoryUpdated").size(), 1u);
  EXPECT_EQ(FavouritesSent(0), std::vector<std::string>{"weapon_gun#4"});
  EXPECT_TRUE(Sender().PendingFavourites().empty());
}

TEST_F(InventoryUpdateSenderTest, ATimeOutIsSentAgainAndArrives) {
  // Two time-outs and the attempt that succeeds make the three calls expected below.
  FailNext(2);
  Sender().Send({});
  ASSERT_TRUE(Until([&] { return !Sender().IsDirty(); }));
  EXPECT_EQ(Received("OnInventoryUpdated").size(), 3u);
}

TEST_F(InventoryUpdateSenderTest, AnUpdateThatNeverArrivedGoesWithTheNextOneAndAfterTheNextDownload) {
  // Three failures use up the attempts for one update. The sender then stops by itself and stays
  // dirty, with its favourites kept.
  FailNext(3);
  Sender().Send({Favourite("weapon_gun", 4), Favourite("potion_small", std::nullopt)});
  ASSERT_TRUE(Until([&] { return Received("OnInventoryUpdated").size() == 3u; }));
  Frames(5);
  EXPECT_TRUE(Sender().IsDirty()) << "three time-outs: the update has not arrived";
  EXPECT_TRUE(log.ContainsPart("[InventoryUpdateSender] - "));

  // The download after a login sends it again.
  Manager().OnAllDataInitialized.Invoke();
  ASSERT_TRUE(Until([&] { return !Sender().IsDirty(); }));
  // The three failed attempts are followed by a single new call, at index 3, carrying both kept
  // favourites.
  ASSERT_EQ(Received("OnInventoryUpdated").size(), 4u);
  EXPECT_EQ(FavouritesSent(3), (std::vector<std::string>{"weapon_gun#4", "potion_small"}));

  // Four calls have been received so far, so three more failures bring the count to seven, and the
  // combined update that follows is the eighth, at index 7.
  FailNext(3);
  Sender().Send({Favourite("weapon_gun", 5)});
  ASSERT_TRUE(Until([&] { return Received("OnInventoryUpdated").size() == 7u; }));
  Frames(5);
  Sender().Send({Favourite("weapon_gun", 4)});
  ASSERT_TRUE(Until([&] { return !Sender().IsDirty(); }));
  EXPECT_EQ(FavouritesSent(7), (std::vector<std::string>{"weapon_gun#5", "weapon_gun#4"}))
      << "the undelivered change of instance 5 goes with the next close, beside instance 4";
  Manager().OnAllDataInitialized.Invoke();
  Frames(30);
  EXPECT_EQ(Received("OnInventoryUpdated").size(), 8u) << "nothing pending: a download sends nothing";
}

}  // namespace

namespace {

TEST_F(InventoryUpdateSenderTest, AnUpdateKeptForOneAccountIsNeverSentForAnother) {
  FailNext(3);
  Sender().Send({Favourite("weapon_gun", 4)});
  ASSERT_TRUE(Until([&] { return Received("OnInventoryUpdated").size() == 3u; }));
  Frames(5);
  // Makes sure an update really is pending before the account changes; otherwise the checks below
  // would pass with nothing to drop.
  ASSERT_TRUE(Sender().IsDirty());
  Settings().SetPlayFabPlayerId("another-player");  // another account signed in on this device
  // The same event that sends a kept update for its own account must here discard it: the count
  // stays at the three failed calls, and both the dirty state and the favourites are cleared.
  Manager().OnAllDataInitialized.Invoke();
  Frames(30);
  EXPECT_EQ(Received("OnInventoryUpdated").size(), 3u);
  EXPECT_FALSE(Sender().IsDirty());
  EXPECT_TRUE(Sender().PendingFavourites().empty());
  EXPECT_TRUE(log.ContainsPart("[InventoryUpdateSender] An update kept for another account is dropped"));
}

}  // namespace
