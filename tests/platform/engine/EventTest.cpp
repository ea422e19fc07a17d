// Multicast events: duplicates, removal, the snapshot at a raise, owners that are gone, failures.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "helpers/EngineTest.h"

namespace {

using engine::Event;
using engine::GameObject;
using engine::Ref;
using Lines = std::vector<std::string>;

// Notes each value it hears, under its own label, into a shared list.
class Listener : public engine::Component {
 public:
  Listener(Lines& heard, std::string label) : _heard(heard), _label(std::move(label)) {}
  void OnValue(int v) { _heard.push_back(_label + std::to_string(v)); }
  void OnValueConst(int v) const { _heard.push_back(_label + "c" + std::to_string(v)); }
  // Set to leave the event from OnDestroy, as subscribers do.
  Event<int>* leaveOnDestroy = nullptr;

 protected:
  void OnDestroy() override {
    if (leaveOnDestroy) leaveOnDestroy->Remove(this, &Listener::OnValue);
  }

 private:
  Lines& _heard;
  std::string _label;
};

// A subscriber that is not an engine object.
struct Plain {
  Lines* heard;
  void OnValue(int v) { heard->push_back("p" + std::to_string(v)); }
};

class EventTest : public EngineTest {
 protected:
  EventTest() { BootEmpty(); }
  ~EventTest() override { engine.reset(); }  // listeners write into `heard` while torn down
  Ref<Listener> MakeListener(const std::string& label) {
    return GameObject::Create(label)->AddComponent<Listener>(heard, label);
  }
  Lines Take() { return std::exchange(heard, {}); }
  Lines heard;
  Event<int> event;
};

TEST_F(EventTest, RaisingWithNoListenerDoesNothing) {
  EXPECT_FALSE(event.HasListeners());
  event.Invoke(1);
  const auto a = MakeListener("a");
  event.Remove(a.Get(), &Listener::OnValue);  // absent: nothing to take off
  event.Disconnect(12345);
  event.Invoke(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(EventTest, AddingTwiceCallsTwiceAndRemoveTakesOneOccurrenceOff) {
  const auto a = MakeListener("a");
  Plain plain{&heard};
  event.Add(a.Get(), &Listener::OnValue);
  event.Add(a.Get(), &Listener::OnValue);
  event.Add(&plain, &Plain::OnValue);
  event.Add(static_cast<const Listener*>(a.Get()), &Listener::OnValueConst);
  event.Invoke(1);
  EXPECT_EQ(Take(), (Lines{"a1", "a1", "p1", "ac1"}));

  event.Remove(a.Get(), &Listener::OnValue);
  event.Remove(&plain, &Plain::OnValue);
  event.Remove(static_cast<const Listener*>(a.Get()), &Listener::OnValueConst);
  event.Invoke(2);
  EXPECT_EQ(Take(), (Lines{"a2"}));
  event.Remove(a.Get(), &Listener::OnValue);
  event.Remove(a.Get(), &Listener::OnValue);
  event.Invoke(3);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(EventTest, RemoveTakesOffTheLastAddedOccurrence) {
  const auto a = MakeListener("a");
  const auto b = MakeListener("b");
  event.Add(a.Get(), &Listener::OnValue);
  event.Add(b.Get(), &Listener::OnValue);
  event.Add(a.Get(), &Listener::OnValue);
  event.Remove(a.Get(), &Listener::OnValue);
  event.Invoke(1);
  EXPECT_EQ(Take(), (Lines{"a1", "b1"}));
}

TEST_F(EventTest, ARaiseCallsTheHandlersPresentWhenItBegan) {
  const auto a = MakeListener("a");
  const auto b = MakeListener("b");
  event.Connect([&](int) {
    event.Add(a.Get(), &Listener::OnValue);
    event.Remove(b.Get(), &Listener::OnValue);
  });
  event.Add(b.Get(), &Listener::OnValue);
  event.Invoke(1);
  EXPECT_EQ(Take(), (Lines{"b1"})) << "added during the raise: heard next time; removed: still heard now";
  event.Invoke(2);
  EXPECT_EQ(Take(), (Lines{"a2"}));
}

struct GoneCase {
  const char* name;
  std::function<void(engine::Engine&, Listener&)> destroy;
};

TEST_F(EventTest, HandlerOfADestroyedOwnerIsNeverCalled) {
  const GoneCase cases[] = {
      {"destroyed at the end of a frame",
       [](engine::Engine& e, Listener& l) {
         engine::Destroy(l);
         e.Frame();
       }},
      {"destroyed at once", [](engine::Engine&, Listener& l) { engine::DestroyImmediate(l); }},
      {"its object destroyed at once",
       [](engine::Engine&, Listener& l) { engine::DestroyImmediate(l.gameObject()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Event<int> e;
    const auto a = MakeListener("a");
    const auto keeper = MakeListener("k");
    e.Add(a.Get(), &Listener::OnValue);
    e.Connect([a](int v) { a->OnValue(v); }, a.Get());
    e.Add(keeper.Get(), &Listener::OnValue);
    c.destroy(*engine, *a);
    e.Invoke(1);
    EXPECT_EQ(Take(), (Lines{"k1"}));
  }
}

TEST_F(EventTest, HandlerRemovedDuringARaiseWhoseOwnerIsDestroyedIsNotCalled) {
  const std::function<void(Listener&)> destroyAndLeave[] = {
      [this](Listener& l) {
        engine::Destroy(l);
        event.Remove(&l, &Listener::OnValue);
      },
      [this](Listener& l) {
        l.leaveOnDestroy = &event;
        engine::DestroyImmediate(l.gameObject());
      },
  };
  for (const auto& leave : destroyAndLeave) {
    const auto victim = MakeListener("v");
    event.Connect([&, victim](int) { leave(*victim); });
    event.Add(victim.Get(), &Listener::OnValue);
    event.Invoke(1);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(event.ListenerCount(), 1u);
    event.Clear();
    engine->Frame();
  }
}

TEST_F(EventTest, AThrowingHandlerIsLoggedAndLaterHandlersStillRun) {
  const auto a = MakeListener("a");
  event.Connect([](int) { throw std::runtime_error("bad handler"); });
  event.Connect([](int) { throw 42; });
  event.Add(a.Get(), &Listener::OnValue);
  event.Invoke(1);
  EXPECT_EQ(Take(), (Lines{"a1"}));
  EXPECT_TRUE(log.Contains("[Event] A handler failed: bad handler"));
  EXPECT_TRUE(log.Contains("[Event] A handler failed: unknown exception"));
}

TEST_F(EventTest, ConnectionsAreRemovedByTheirId) {
  const auto first = event.Connect([&](int v) { heard.push_back("first" + std::to_string(v)); });
  const auto second = event.Connect([&](int v) { heard.push_back("second" + std::to_string(v)); });
  EXPECT_NE(first, second);
  event.Invoke(1);
  event.Disconnect(first);
  event.Disconnect(first);
  event.Invoke(2);
  EXPECT_EQ(Take(), (Lines{"first1", "second1", "second2"}));
}

// Subscribes in OnEnable and never unsubscribes itself: the component takes the handler off.
class EnabledListener : public engine::Component {
 public:
  EnabledListener(Event<int>& event, Lines& heard) : _event(event), _heard(heard) {}

 protected:
  void OnEnable() override { ListenWhileEnabled(_event.Subscribe(this, &EnabledListener::OnValue)); }

 private:
  void OnValue(int v) { _heard.push_back("e" + std::to_string(v)); }
  Event<int>& _event;
  Lines& _heard;
};

TEST_F(EventTest, AScopedConnectionTakesItsHandlerOffWhenItGoesOrDisconnects) {
  {
    const auto scoped = event.Subscribe([&](int v) { heard.push_back("s" + std::to_string(v)); });
    event.Invoke(1);
  }
  event.Invoke(2);
  auto moved = event.Subscribe([&](int v) { heard.push_back("m" + std::to_string(v)); });
  engine::Connection kept = std::move(moved);
  EXPECT_FALSE(moved.connected());
  event.Invoke(3);
  kept.Disconnect();
  kept.Disconnect();
  event.Invoke(4);
  EXPECT_EQ(Take(), (Lines{"s1", "m3"}));
  EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventTest, AConnectionThatOutlivesItsEventDisconnectsSafely) {
  engine::Connection outliving;
  {
    Event<int> shortLived;
    outliving = shortLived.Subscribe([](int) {});
  }
  outliving.Disconnect();
  EXPECT_FALSE(outliving.connected());
}

TEST_F(EventTest, AComponentsSubscriptionsWhileEnabledEndWhenItIsDisabledDeactivatedOrDestroyed) {
  const auto object = GameObject::Create("listener");
  const auto listener = object->AddComponent<EnabledListener>(event, heard);
  event.Invoke(1);
  listener->SetEnabled(false);
  event.Invoke(2);
  listener->SetEnabled(true);
  event.Invoke(3);
  object->SetActive(false);
  event.Invoke(4);
  object->SetActive(true);
  EXPECT_EQ(event.ListenerCount(), 1u);
  engine::DestroyImmediate(*object);
  event.Invoke(5);
  EXPECT_EQ(Take(), (Lines{"e1", "e3"}));
  EXPECT_FALSE(event.HasListeners());
}

}  // namespace
