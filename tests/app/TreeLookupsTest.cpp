// The scripted player's searches of the scene, kept while the objects' tree stands: whatever a
// search could find otherwise (an object made, switched off or on, re-ordered, destroyed, a
// component added, a new engine) is found at once, as a search of its own would find it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TreeLookups.h"
#include "helpers/EngineTest.h"

namespace {

using engine::GameObject;

class Beacon : public engine::Component {};

// The names of the objects the kept search finds, checked against a search of its own.
std::vector<std::string> KeptNames() {
  std::vector<std::string> kept, fresh;
  for (const auto& beacon : app::AllOfType<Beacon>()) kept.push_back(beacon->gameObject().name());
  for (const auto& beacon : engine::FindObjectsOfType<Beacon>()) fresh.push_back(beacon->gameObject().name());
  EXPECT_EQ(kept, fresh);
  const auto& first = app::FirstOfType<Beacon>();
  EXPECT_EQ(first.Get(), engine::FindObjectOfType<Beacon>().Get());
  EXPECT_EQ(first ? first->gameObject().name() : std::string{}, kept.empty() ? std::string{} : kept.front());
  return kept;
}

class TreeLookupsTest : public EngineTest {
 protected:
  TreeLookupsTest() { BootEmpty(); }
};

TEST_F(TreeLookupsTest, AKeptSearchFindsWhatTheTreeHoldsAfterEveryChange) {
  using Names = std::vector<std::string>;
  const auto holder = GameObject::Create("Holder");
  const auto a = GameObject::Create("A", holder);
  a->AddComponent<Beacon>();
  const auto b = GameObject::Create("B", holder);
  b->AddComponent<Beacon>();
  EXPECT_EQ(KeptNames(), (Names{"A", "B"}));
  Frames(3);
  EXPECT_EQ(KeptNames(), (Names{"A", "B"})) << "frames without a change";
  a->SetActive(false);
  EXPECT_EQ(KeptNames(), Names{"B"});
  a->SetActive(true);
  EXPECT_EQ(KeptNames(), (Names{"A", "B"}));
  b->SetSiblingIndex(0);
  EXPECT_EQ(KeptNames(), (Names{"B", "A"}));
  const auto c = GameObject::Create("C", holder);
  EXPECT_EQ(KeptNames(), (Names{"B", "A"}));
  c->AddComponent<Beacon>();
  EXPECT_EQ(KeptNames(), (Names{"B", "A", "C"}));
  engine::Destroy(*b);
  Frames(1);
  EXPECT_EQ(KeptNames(), (Names{"A", "C"}));
  holder->SetActive(false);
  EXPECT_EQ(KeptNames(), Names{});

  // A later run in the same process plays in an engine of its own.
  Restart({});
  BootEmpty();
  EXPECT_EQ(KeptNames(), Names{});
  GameObject::Create("D")->AddComponent<Beacon>();
  EXPECT_EQ(KeptNames(), Names{"D"});
}

}  // namespace
