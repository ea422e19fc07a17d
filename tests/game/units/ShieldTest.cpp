// The shield: raised and lowered with one event per change, the part of a hit it absorbs for its
// own damage type, the durability it pays, and the break that keeps it down until it is restored.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Units/Shields/BaseShield.h"
#include "helpers/EngineTest.h"

namespace {

using game::BaseShield;
using game::BasicDamageType;
using State = game::BaseShield::ShieldState;

// The item's own damage type is fixed to Physical, so a test chooses which entries match through
// the mitigation list alone. The maximum of 100 makes the reported fraction easy to read: 94 left
// is 0.94. The ID appears in the error for a missing entry.
std::shared_ptr<game::ShieldItem> ShieldWith(std::vector<game::ShieldMitigationValues> mitigation) {
  auto item = std::make_shared<game::ShieldItem>();
  item->FriendlyID = "shield_test";
  item->BasicDamageType = BasicDamageType::Physical;
  item->MaxDurability = 100.0f;
  item->MitigationValues = std::move(mitigation);
  return item;
}

// Fixture that builds one shield on request and records its four events in a single list, so that
// tests can check their order. The engine is booted in Make and not in a constructor, so each test
// must call Make before it touches the shield, which is an empty reference until then.
class ShieldTest : public EngineTest {
 protected:
  void Make(std::vector<game::ShieldMitigationValues> mitigation, float durability) {
    BootEmpty();
    auto object = engine::GameObject::Create("Shield");
    // The object stays inactive while the component is added and given its item, because enabling
    // the shield takes the durability from that item. The wanted durability is set after enabling,
    // or it would be overwritten with 100. The listeners come last, so the list starts empty.
    object->SetActive(false);
    shield = object->AddComponent<BaseShield>();
    shield->Stats(ShieldWith(std::move(mitigation)));
    object->SetActive(true);
    shield->SetShieldDurability(durability);
    shield->OnShieldUsed.Connect([this](const engine::Ref<BaseShield>&, float m) { heard.push_back("used " + Num(m)); });
    shield->OnDamageMitigated.Connect([this](float f) { heard.push_back("mitigated " + Num(f)); });
    shield->OnStateChanged.Connect([this](State s) { heard.push_back(s == State::Active ? "active" : "inactive"); });
    shield->OnShieldBreak.Connect([this] { heard.push_back("break"); });
  }
  static std::string Num(float v) {
    char text[32];
    // The %g format prints six significant digits and drops trailing zeros, so 10 x 0.6f appears
    // as 6 despite float rounding.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
  }
  engine::Ref<BaseShield> shield;
  std::vector<std::string> heard;
};

// Here through is the damage that gets past the shield, left is the durability afterwards, and
// heard is the exact order of events for one hit.
struct ShieldHitCase {
  const char* name;
  std::vector<game::ShieldMitigationValues> mitigation;
  float durability;
  float hit;
  float through;
  float left;
  std::vector<std::string> heard;
};

void PrintTo(const ShieldHitCase& c, std::ostream* out) { *out << c.name; }

class Hits : public ShieldTest, public ::testing::WithParamInterface<ShieldHitCase> {};

TEST_P(Hits, AbsorbTheirPartAndPayWithDurability) {
  const ShieldHitCase& c = GetParam();
  Make(c.mitigation, c.durability);
  shield->ActivateBlock();
  // Removes the entry from raising the shield, so the comparison covers the hit alone.
  heard.clear();
  EXPECT_FLOAT_EQ(shield->CalculateMitigatedDamage(c.hit), c.through);
  EXPECT_FLOAT_EQ(shield->CurrentBlockAmount(), c.left);
  EXPECT_EQ(heard, c.heard);
}

// In the first case 10 x 0.6 = 6 is absorbed, 4 gets through and 100 - 6 = 94 remains. With 3 left
// the same hit wants 6 but gets 3, so 7 gets through. Durability of exactly 0 counts as broken, as
// the case with 6 left shows, and the shield goes inactive before the break is announced. Without
// a matching entry the events still come, with 0 used and the fraction unchanged.
INSTANTIATE_TEST_SUITE_P(
    Shield, Hits,
    ::testing::Values(
        ShieldHitCase{"own_type_0_6_at_full", {{BasicDamageType::Physical, 0.6f}}, 100, 10, 4, 94, {"used 6", "mitigated 0.94"}},
        ShieldHitCase{"the_first_entry_of_its_own_type_counts",
                {{BasicDamageType::Energy, 0.9f}, {BasicDamageType::Physical, 0.5f}, {BasicDamageType::Physical, 0.1f}},
                100, 10, 5, 95, {"used 5", "mitigated 0.95"}},
        ShieldHitCase{"at_3_it_absorbs_what_is_left_and_breaks", {{BasicDamageType::Physical, 0.6f}}, 3, 10, 7, 0,
                {"used 3", "mitigated 0", "inactive", "break"}},
        ShieldHitCase{"exactly_used_up_breaks", {{BasicDamageType::Physical, 0.6f}}, 6, 10, 4, 0,
                {"used 6", "mitigated 0", "inactive", "break"}},
        ShieldHitCase{"no_entry_for_its_own_type_absorbs_nothing", {{BasicDamageType::Energy, 0.6f}}, 100, 10, 10, 100,
                {"used 0", "mitigated 1"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ShieldTest, AMissingEntryIsLoggedAsAnError) {
  Make({}, 100);
  shield->ActivateBlock();
  EXPECT_FLOAT_EQ(shield->CalculateMitigatedDamage(10), 10);
  EXPECT_TRUE(log.Contains("[Shield] shield_test has no mitigation for its own damage type Physical; it absorbs nothing"));
}

TEST_F(ShieldTest, RaisingAndLoweringAnnounceOnlyChanges) {
  Make({{BasicDamageType::Physical, 0.6f}}, 100);
  EXPECT_EQ(shield->State(), State::Inactive);
  shield->ActivateBlock();
  shield->ActivateBlock();
  shield->DisableBlock();
  shield->DisableBlock();
  // No clearing is needed, since Make records nothing. The second call in each pair finds the
  // state already reached and stays silent.
  EXPECT_EQ(heard, (std::vector<std::string>{"active", "inactive"}));
}

TEST_F(ShieldTest, ABrokenShieldStaysDownUntilRestored) {
  // A durability of 3 is less than the 6 the hit would take, so a single hit breaks the shield.
  Make({{BasicDamageType::Physical, 0.6f}}, 3);
  shield->ActivateBlock();
  shield->CalculateMitigatedDamage(10);
  ASSERT_TRUE(shield->IsBroken());
  heard.clear();

  shield->ActivateBlock();
  EXPECT_EQ(shield->State(), State::Inactive);
  EXPECT_FLOAT_EQ(shield->CalculateMitigatedDamage(10), 10) << "a broken shield absorbs nothing";
  EXPECT_TRUE(heard.empty()) << "and breaks no second time";

  // A durability above 0 lifts the break but doesn't raise the shield; it takes another
  // ActivateBlock to make it absorb again.
  shield->SetShieldDurability(50);
  shield->ActivateBlock();
  EXPECT_EQ(shield->State(), State::Active);
  EXPECT_FLOAT_EQ(shield->CalculateMitigatedDamage(10), 4);

  // The 0 is set while the object is inactive, then enabling replaces it with the item's 100. The
  // shield must come back whole, not broken by the value it was left with.
  shield->gameObject().SetActive(false);
  shield->SetShieldDurability(0);
  shield->gameObject().SetActive(true);
  EXPECT_FALSE(shield->IsBroken());
  EXPECT_FLOAT_EQ(shield->CurrentBlockAmount(), 100) << "enabling restores the item's durability";
}

}  // namespace
