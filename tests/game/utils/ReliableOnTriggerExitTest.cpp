// Reliable trigger exits: a caller inside a trigger hears exactly one exit, whether the physics
// step reports it or the watching instance does when the trigger's collider or object goes.
#include "Scripts/Core/Utils/ReliableOnTriggerExit.h"

#include <string>
#include <vector>

#include "helpers/EngineTest.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "physics/TriggerListener.h"

namespace {

using game::ReliableOnTriggerExit;
using physics::Collider;

// A ship that registers on entering an area and acts once per exit, as the map's ships do.
class Ship : public engine::Component, public physics::TriggerListener {
 public:
  std::vector<std::string> heard;

  void OnTriggerEnter(Collider& other) override {
    heard.push_back("enter");
    ReliableOnTriggerExit::NotifyTriggerEnter(other, gameObject(),
                                              [this](const engine::Ref<Collider>& c) { Left(c); });
  }
  void OnTriggerExit(Collider& other) override {
    if (ReliableOnTriggerExit::NotifyTriggerExit(engine::RefTo(&other), gameObject())) Left(engine::RefTo(&other));
  }

 private:
  void Left(const engine::Ref<Collider>& c) { heard.push_back(c ? "exit" : "exit (no collider)"); }
};

class ReliableOnTriggerExitTest : public EngineTest {
 protected:
  ReliableOnTriggerExitTest() {
    BootEmpty();
    hub = engine::GameObject::Create("Hub");
    auto areaObject = engine::GameObject::Create("InvasionArea", hub);
    area = areaObject->AddComponent<physics::SphereCollider>();
    area->SetRadius(3.0f);
    area->SetIsTrigger(true);
    auto shipObject = engine::GameObject::Create("Ship");
    shipObject->transform().SetPosition({1, 0, 0});
    shipObject->AddComponent<physics::SphereCollider>()->SetRadius(0.5f);
    shipObject->AddComponent<physics::Rigidbody>()->isKinematic = true;
    ship = shipObject->AddComponent<Ship>();
    Step();
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine->Frame(engine::Time::fixedDeltaTime());
  }
  engine::Ref<ReliableOnTriggerExit> Watcher() const { return area->GetComponent<ReliableOnTriggerExit>(); }

  engine::Ref<engine::GameObject> hub;
  engine::Ref<physics::SphereCollider> area;
  engine::Ref<Ship> ship;
};

TEST_F(ReliableOnTriggerExitTest, AnEnterAttachesOneEnabledWatcherForTheCollider) {
  EXPECT_EQ(ship->heard, (std::vector<std::string>{"enter"}));
  ASSERT_TRUE(Watcher());
  EXPECT_EQ(Watcher()->thisCollider, area);
  EXPECT_TRUE(Watcher()->enabled());
  EXPECT_EQ(Watcher()->waitingForOnTriggerExit.size(), 1u);
}

TEST_F(ReliableOnTriggerExitTest, AnOrdinaryExitTakesTheCallerOffAndDisablesTheWatcher) {
  ship->transform().SetPosition({20, 0, 0});
  Step(3);
  EXPECT_EQ(ship->heard, (std::vector<std::string>{"enter", "exit"}));
  EXPECT_TRUE(Watcher()->waitingForOnTriggerExit.empty());
  EXPECT_FALSE(Watcher()->enabled());
}

TEST_F(ReliableOnTriggerExitTest, DeactivatingTheHubDeliversOneExitInTheSameStep) {
  hub->SetActive(false);
  EXPECT_EQ(ship->heard, (std::vector<std::string>{"enter", "exit"})) << "at once, from the watcher";
  Step(3);
  EXPECT_EQ(ship->heard, (std::vector<std::string>{"enter", "exit"})) << "the physics step's exit adds nothing";
  EXPECT_TRUE(Watcher()->waitingForOnTriggerExit.empty());
}

TEST_F(ReliableOnTriggerExitTest, DisablingTheColliderDeliversOneExit) {
  area->SetEnabled(false);
  Step(3);
  EXPECT_EQ(ship->heard, (std::vector<std::string>{"enter", "exit"}));
  EXPECT_FALSE(Watcher()->enabled());
}

TEST_F(ReliableOnTriggerExitTest, DestroyingTheColliderDeliversWithNoColliderNextFrameThenTheWatcherGoes) {
  auto watcher = Watcher();
  engine::Destroy(*area);
  engine->Frame(0.0);  // the collider goes at the end of this frame
  EXPECT_EQ(ship->heard, (std::vector<std::string>{"enter"}));
  Step();
  EXPECT_EQ(ship->heard, (std::vector<std::string>{"enter", "exit (no collider)"}));
  Step(3);
  EXPECT_FALSE(watcher) << "the watcher destroyed itself";
  EXPECT_EQ(ship->heard.size(), 2u);
}

TEST_F(ReliableOnTriggerExitTest, NotifyTriggerExitDuringADeliveryChangesNothing) {
  struct Caller {
    engine::Ref<engine::GameObject> go;
    bool answered = true;
  } other{engine::GameObject::Create("Other")};
  auto watcher = Watcher();
  std::size_t sizeDuringDelivery = 0;
  ReliableOnTriggerExit::NotifyTriggerEnter(*area, *other.go, [&](const engine::Ref<Collider>& c) {
    other.answered = ReliableOnTriggerExit::NotifyTriggerExit(c, *other.go);
    sizeDuringDelivery = watcher->waitingForOnTriggerExit.size();
  });
  hub->SetActive(false);
  EXPECT_FALSE(other.answered);
  EXPECT_EQ(sizeDuringDelivery, 2u);
  EXPECT_TRUE(watcher->waitingForOnTriggerExit.empty()) << "emptied after the delivery";
}

TEST_F(ReliableOnTriggerExitTest, ASecondEnterWithoutAnExitCallsTheExitBetweenAndKeepsOneEntry) {
  auto watcher = Watcher();
  ship->OnTriggerEnter(*area);
  EXPECT_EQ(ship->heard, (std::vector<std::string>{"enter", "enter", "exit"}));
  EXPECT_EQ(watcher->waitingForOnTriggerExit.size(), 1u);
  EXPECT_FALSE(watcher->ignoreNotifyTriggerExit);
}

TEST_F(ReliableOnTriggerExitTest, ADestroyedCallerIsSkipped) {
  engine::DestroyImmediate(ship->gameObject());
  int calls = 0;
  auto stranger = engine::GameObject::Create("Stranger");
  ReliableOnTriggerExit::NotifyTriggerEnter(*area, *stranger, [&](const engine::Ref<Collider>&) { ++calls; });
  hub->SetActive(false);
  EXPECT_EQ(calls, 1);
}

TEST_F(ReliableOnTriggerExitTest, OneWatcherPerColliderOnASharedObject) {
  auto second = area->gameObject().AddComponent<physics::SphereCollider>();
  second->SetRadius(1.0f);
  second->SetIsTrigger(true);
  Step();
  EXPECT_EQ(ship->heard, (std::vector<std::string>{"enter", "enter"}));
  const auto watchers = area->gameObject().GetComponents<ReliableOnTriggerExit>();
  ASSERT_EQ(watchers.size(), 2u);
  EXPECT_EQ(watchers[0]->thisCollider, area);
  EXPECT_EQ(watchers[1]->thisCollider, engine::Ref<Collider>(second));
}

}  // namespace
