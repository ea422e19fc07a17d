// Lookups by type and tag answer what a walk over the scenes in order finds, whatever happened to
// the objects since: made, destroyed, (de)activated, re-parented, re-ordered, re-tagged, carried
// over scene loads.
#include <functional>
#include <string>
#include <vector>

#include "helpers/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;

// Compares the engine's lookups by type and tag with a plain walk over the active objects, which
// serves as the reference answer. Walked and Tagged collect what the walk meets, Found collects
// what FindObjectsOfType returns, and ExpectAsWalked sets them side by side after a change to the
// scene. The small component classes form a hierarchy, so that one component has to turn up under
// several types. The steps of the long test build on one another, so their order matters.
class Shape : public engine::Component {};
class Round : public Shape {};
struct Padding {  // a first base of its own, so that the component base lies inside at an offset
  virtual ~Padding() = default;
  double width = 1;
};
// Has to be found as a MarkedRound, a Round and a Shape alike. Its component pointer differs from
// the pointer to the whole, so a cast that merely reinterprets the address would yield a wrong
// object.
class MarkedRound : public Padding, public Round {};
class Square : public Shape {};

// What the walk finds, the way lookups found it before they had indices.
template <class T>
std::vector<T*> Walked() {
  std::vector<T*> out;
  engine::Engine::Current().VisitActiveObjects([&](GameObject& go) {
    // The dynamic_cast lets derived classes count, and one object may contribute several entries,
    // in the order of its components.
    for (const auto& c : go.components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsGone()) out.push_back(t);
    // Asks for the next object, since the list needs all matches and not just the first.
    return true;
  });
  return out;
}

std::vector<std::string> Tagged(const std::string& tag) {
  std::vector<std::string> out;
  engine::Engine::Current().VisitActiveObjects([&](GameObject& go) {
    if (go.tag() == tag) out.push_back(go.name());
    return true;
  });
  return out;
}

template <class T>
std::vector<T*> Found() {
  std::vector<T*> out;
  for (const auto& r : engine::FindObjectsOfType<T>()) out.push_back(r.Get());
  return out;
}

class LookupTest : public EngineTest {
 protected:
  LookupTest() {
    BootEmpty();
    SceneManager::Register("Level", [](engine::Scene&) {
      auto holder = GameObject::Create("LevelHolder");
      holder->AddComponent<Round>();
      GameObject::Create("LevelChild", holder)->AddComponent<MarkedRound>();
    });
  }

  // Every lookup agrees with the walk, in the walk's order.
  void ExpectAsWalked(const std::string& after) {
    SCOPED_TRACE(after);
    // These compare pointers in sequence, so the right components in the wrong order fail too.
    EXPECT_EQ(Found<Shape>(), Walked<Shape>());
    EXPECT_EQ(Found<Round>(), Walked<Round>());
    EXPECT_EQ(Found<MarkedRound>(), Walked<MarkedRound>());
    const auto walkedShapes = Walked<Shape>();
    EXPECT_EQ(engine::FindObjectOfType<Shape>().Get(), walkedShapes.empty() ? nullptr : walkedShapes.front());
    const auto walkedMarked = Walked<MarkedRound>();
    EXPECT_EQ(engine::FindObjectOfType<MarkedRound>().Get(), walkedMarked.empty() ? nullptr : walkedMarked.front());
    for (const char* tag : {"Player", "Untagged"}) {
      const auto walked = Tagged(tag);
      const auto found = engine::FindWithTag(tag);
      EXPECT_EQ(found ? found->name() : "", walked.empty() ? "" : walked.front()) << tag;
    }
  }
};

TEST_F(LookupTest, AnswerAsAWalkOverTheScenesThroughEveryChange) {
  auto a = GameObject::Create("A");
  a->AddComponent<Shape>();
  auto b = GameObject::Create("B");
  b->AddComponent<MarkedRound>();
  // B now matches Round twice, once through inheritance, so the order within one object is checked
  // as well.
  b->AddComponent<Round>();
  auto bChild = GameObject::Create("BChild", b);
  bChild->AddComponent<Round>();
  bChild->SetTag("Player");
  auto c = GameObject::Create("C");
  c->AddComponent<MarkedRound>();
  // BChild and C share the tag, so the first in walk order has to win; deactivating B, for one,
  // passes the answer from BChild to C.
  c->SetTag("Player");
  ExpectAsWalked("made");

  // Lives outside the steps because one step creates the object and a later one re-orders it.
  engine::Ref<GameObject> d;
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"a root deactivated", [&] { a->SetActive(false); }},
      {"a parent deactivated", [&] { b->SetActive(false); }},
      {"both back", [&] { a->SetActive(true), b->SetActive(true); }},
      {"moved under a later root", [&] { bChild->SetParent(c); }},
      {"moved first among roots", [&] { c->SetAsFirstSibling(); }},
      {"another child made", [&] {
         d = GameObject::Create("D", c);
         d->AddComponent<Round>();
       }},
      {"moved first among its siblings", [&] { d->SetAsFirstSibling(); }},
      {"a component taken off at once", [&] { engine::DestroyImmediate(*b->GetComponent<MarkedRound>()); }},
      {"a component added", [&] { a->AddComponent<MarkedRound>(); }},
      {"re-tagged", [&] { bChild->SetTag("Untagged"), a->SetTag("Player"); }},
      {"an additive scene loaded", [&] {
         SceneManager::LoadSceneAsync("Level", engine::LoadSceneMode::Additive);
         // The load is asynchronous, so frames have to run before the comparison can see the
         // level's objects.
         Frames(2);
       }},
      {"kept over loads", [&] { SceneManager::DontDestroyOnLoad(*c); }},
      {"moved from the survivors into the level", [&] {
         bChild->SetParent(GameObject::Create("Later"));
         c->SetParent(engine::FindObjectOfType<MarkedRound>()->gameObject().parent(), false);
       }},
      {"destroyed at the end of the frame", [&] {
         engine::Destroy(a);
         Frames(1);
       }},
      {"the level unloaded", [&] {
         SceneManager::UnloadSceneAsync("Level");
         Frames(2);
       }},
  };
  for (const auto& [what, step] : steps) {
    step();
    ExpectAsWalked(what);
  }
  EXPECT_FALSE(a);
  // B's plain Round was never removed, so the last comparisons were not between empty lists.
  EXPECT_TRUE(engine::FindObjectOfType<Round>());
}

// A lookup learns which types are its own from their components: a type whose last component went
// before the lookup, or that had none yet, is found again once one comes, on any object.
TEST_F(LookupTest, ATypeWithoutComponentsAtALookupIsFoundOnceOneComes) {
  auto a = GameObject::Create("A");
  // ExpectAsWalked never asks for Square itself; what is tested is whether the lookup for Shape
  // notices a derived type that comes and goes.
  engine::DestroyImmediate(*a->AddComponent<Square>());
  ExpectAsWalked("the only square taken off");
  auto b = GameObject::Create("B");
  const auto square = b->AddComponent<Square>();
  ExpectAsWalked("a square on another object");
  EXPECT_EQ(engine::FindObjectOfType<Shape>().Get(), square.Get());
  engine::DestroyImmediate(*square);
  a->AddComponent<Round>();
  ExpectAsWalked("a round one instead");
  GameObject::Create("C")->AddComponent<Square>();
  ExpectAsWalked("a square again");
  // The Round on A and the Square on C; both earlier squares were destroyed.
  EXPECT_EQ(Found<Shape>().size(), 2u);
}

TEST_F(LookupTest, GetComponentFindsBasesAndClassesWhoseComponentPartLiesAtAnOffset) {
  auto go = GameObject::Create("Thing");
  go->AddComponent<Shape>();
  auto marked = go->AddComponent<MarkedRound>();
  // The plain Shape was added first but is no Round, so the search has to pass it by and match
  // MarkedRound through its base.
  EXPECT_EQ(go->GetComponent<Round>(), marked);
  ASSERT_EQ(go->GetComponent<MarkedRound>(), marked);
  // Reads a member outside the component part, which holds its default of 1 only if the pointer
  // was adjusted back to the whole object.
  EXPECT_EQ(go->GetComponent<MarkedRound>()->width, 1);
  EXPECT_EQ(go->GetComponents<Shape>().size(), 2u);
  EXPECT_FALSE(GameObject::Create("Other")->GetComponent<Round>());
  // Leaves the plain Shape in place, which must not be taken for a Round.
  engine::DestroyImmediate(*marked);
  EXPECT_FALSE(go->GetComponent<Round>());
  EXPECT_FALSE(engine::FindObjectOfType<MarkedRound>());
}

}  // namespace
