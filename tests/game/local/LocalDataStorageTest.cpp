// The door to the data mirror and the device settings: what it makes at start, and what survives.
#include "Scripts/Core/Data/Local/LocalDataStorage.h"

#include <chrono>
#include <vector>

#include "Scripts/Core/Utils/PlayerPrefWrapper.h"
#include "helpers/EngineTest.h"

namespace {

using namespace game;
using std::chrono::seconds;

class LocalDataStorageTest : public EngineTest {
 protected:
  // The boot scene holds no storage, so the first Instance call in a test makes it, and data
  // prepared before that call is there when it starts. The second scene is empty and exists only
  // to be loaded.
  void SetUp() override {
    BootEmpty();
    engine::SceneManager::Register("Other", [](engine::Scene&) {});
  }
};

// The mirror, its catalog and its inventory must hang directly under the storage object, because
// that object survives a scene change and keeps its children alive.
TEST_F(LocalDataStorageTest, MakesTheMirrorUnderItsOwnObjectSoThatItOutlivesSceneChanges) {
  LocalDataStorage* storage = LocalDataStorage::Instance();
  ASSERT_NE(storage, nullptr);
  const auto mirror = storage->ServerData;
  ASSERT_TRUE(mirror);
  ASSERT_TRUE(mirror->Catalog);
  ASSERT_TRUE(mirror->Inventory);
  for (engine::GameObject* object :
       {&mirror->gameObject(), &mirror->Catalog->gameObject(), &mirror->Inventory->gameObject()})
    EXPECT_EQ(object->parentObject(), &storage->gameObject()) << object->name();

  // Single mode unloads the boot scene, and the load is asynchronous, so several frames pass
  // before the references are checked.
  engine::SceneManager::LoadSceneAsync("Other", engine::LoadSceneMode::Single);
  Frames(5);
  EXPECT_EQ(LocalDataStorage::Instance(), storage);
  EXPECT_TRUE(mirror && mirror->Catalog && mirror->Inventory) << "none of them died with the boot scene";
}

// The mirror must be assigned before the storage wakes, since waking is when a missing one would
// be made. The designed mirror keeps its empty Catalog, so the storage adds nothing to a mirror it
// did not make.
TEST_F(LocalDataStorageTest, ADesignerSetMirrorIsKept) {
  auto object = engine::GameObject::Create("Storage");
  auto designed = engine::GameObject::Create("Mirror")->AddComponent<ServerData>();
  // Added inactive so that the designer can wire it before it wakes, as a scene would.
  object->SetActive(false);
  auto storage = object->AddComponent<LocalDataStorage>();
  storage->ServerData = designed;
  object->SetActive(true);
  EXPECT_EQ(LocalDataStorage::Instance()->ServerData, designed);
  EXPECT_FALSE(designed->Catalog) << "nothing is made for a designer-set mirror";
}

// A timer that ended a second ago is dropped, one that ends at this moment and one a minute ahead
// are kept in their order. No frame runs between reading the clock and starting the storage, and
// the middle case depends on that.
TEST_F(LocalDataStorageTest, StartDropsTheHubNotificationsWhoseTimerHasEnded) {
  const engine::UtcTime now = engine::Time::UtcNow();
  const std::vector<RecordedHub> recorded{{"hub-past", HubState::UnderAttack, now - seconds(1)},
                                          {"hub-now", HubState::Invasion, now},
                                          {"hub-later", HubState::Destroyed, now + seconds(60)}};
  // Written through a separate PersistentData object. The storage's own one reads the same stored
  // preferences, so the list must be in place before the first Instance call.
  PersistentData().SetRecordedHubs(recorded);
  const auto kept = LocalDataStorage::Instance()->PersistentData.RecordedHubs();
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(*kept, (std::vector<RecordedHub>{recorded[1], recorded[2]})) << "a timer ending now is still relevant";
}

TEST_F(LocalDataStorageTest, AllPastNotificationsLeaveAnEmptyListAndNoneLeaveNothing) {
  LocalDataStorage::Instance();
  EXPECT_FALSE(PlayerPrefWrapper::HasKey(PersistentData::PREFKEY_RECORDED_HUBS)) << "nothing recorded, nothing written";
  // The clean-up runs only when a storage starts, so the first one is destroyed to let the next
  // Instance call run it again.
  LocalDataStorage::Instance()->DestroyInstance();

  PersistentData().SetRecordedHubs({{"hub-past", HubState::UnderAttack, engine::Time::UtcNow() - seconds(5)}});
  LocalDataStorage::Instance();
  // An emptied list is stored as "[]", which differs from the missing key of a device that never
  // recorded anything.
  EXPECT_EQ(PlayerPrefWrapper::GetString(PersistentData::PREFKEY_RECORDED_HUBS), "[]");
}

// The stored mark must neither be read nor survive: starting the storage deletes the key, and
// IsTesting stays false.
TEST_F(LocalDataStorageTest, StartDeletesTheTestingMarkAnOlderVersionStored) {
  PlayerPrefWrapper::SetBool(PersistentData::HAS_TESTING_UI_OPEN, true);
  EXPECT_FALSE(LocalDataStorage::Instance()->PersistentData.IsTesting());
  EXPECT_FALSE(PlayerPrefWrapper::HasKey(PersistentData::HAS_TESTING_UI_OPEN));
}

// Without a manager the compatibility check has no answer. The getter then reports false for now
// but leaves the stored true untouched, so the player's choice holds once the device is known.
TEST_F(LocalDataStorageTest, WithoutAnArManagerTheArChoiceIsUnknownAndLeftAlone) {
  PlayerPrefWrapper::SetBool(PersistentData::USE_AR_SCENE, true);
  EXPECT_FALSE(LocalDataStorage::Instance()->PersistentData.UseAR());
  EXPECT_TRUE(PlayerPrefWrapper::GetBool(PersistentData::USE_AR_SCENE)) << "an unfinished check overwrites nothing";
}

}  // namespace
