// The shared damage and healing paths of a combat unit: health, events, feedbacks and death.
#include <string>
#include <vector>

#include "Scripts/Units/Entity.h"
#include "helpers/EngineTest.h"

namespace {

using game::Entity;

// The weapon hooks are empty, so a test drives only the health code inherited from Entity.
class Unit : public Entity {
 public:
  void SetGuns() override {}
  void SetActiveGun(int) override {}

 protected:
  void GunReadyCheck(game::WeaponStates) override {}
};

// What a unit announced, in order: "damage 0.925 7.5", "heal 1 50", "death".
class Heard : public engine::Component {
 public:
  // Call this before the first hit, since an earlier event leaves no line. The three handlers
  // share one list, which lets a test check the order of events as well as their values.
  void Watch(Entity& e) {
    e.OnDamageTaken.Add(this, &Heard::Damage);
    e.OnHeal.Add(this, &Heard::Healed);
    e.OnEntityDeath.Add(this, &Heard::Died);
  }
  std::vector<std::string> lines;

 private:
  // std::to_string writes six decimals, so 0.925000 is cut to 0.925. 10.000000 is cut to "10." and
  // then loses its point. The point ends the search for zeros, so those of 100 survive.
  static std::string N(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }
  void Damage(float fraction, float taken) { lines.push_back("damage " + N(fraction) + " " + N(taken)); }
  void Healed(float fraction, float amount) { lines.push_back("heal " + N(fraction) + " " + N(amount)); }
  void Died() { lines.push_back("death"); }
};

struct EntityHealthCase {
  const char* name;
  float health;   // of 100
  float defense;
  std::vector<float> hits;   // positive: damage; negative: a heal of that much
  float after;
  std::vector<std::string> heard;
  bool dead;
};

void PrintTo(const EntityHealthCase& c, std::ostream* os) { *os << c.name; }

class HealthPaths : public EngineTest, public ::testing::WithParamInterface<EntityHealthCase> {};

TEST_P(HealthPaths, ChangeHealthAndAnnounceIt) {
  BootEmpty();
  const EntityHealthCase& c = GetParam();
  auto object = engine::GameObject::Create("Unit");
  auto unit = object->AddComponent<Unit>();
  auto heard = object->AddComponent<Heard>();
  // Watching starts before the health is set. The case that expects no lines at all shows that
  // these setters announce nothing.
  heard->Watch(*unit);
  unit->MaxHealth(100.0f);
  unit->CurrentHealth(c.health);
  unit->DefenseValue(c.defense);
  for (const float h : c.hits) {
    if (h >= 0) {
      unit->TakeDamage(h);
    } else {
      unit->Heal(-h);
    }
  }
  EXPECT_FLOAT_EQ(unit->CurrentHealth(), c.after);
  EXPECT_EQ(heard->lines, c.heard);
  EXPECT_EQ(unit->IsDead(), c.dead);
}

// With defence 0.25 a hit of 10 takes 10 * 0.75 = 7.5 and leaves 92.5 of 100, a fraction of 0.925.
// A damage line carries the amount after defence even when less health was left, as the 10 against
// 5 health shows. A heal line carries only what fitted, 10 of 50 when starting from 90. Once dead,
// the unit reports neither further hits nor heals.
INSTANTIATE_TEST_SUITE_P(
    Health, HealthPaths,
    ::testing::Values(
        EntityHealthCase{"defence_blocks_a_quarter", 100, 0.25f, {10}, 92.5f, {"damage 0.925 7.5"}, false},
        EntityHealthCase{"full_defence_takes_nothing", 100, 1.0f, {10}, 100, {"damage 1 0"}, false},
        EntityHealthCase{"defence_above_1_is_held_at_1", 100, 3.0f, {10}, 100, {"damage 1 0"}, false},
        EntityHealthCase{"negative_defence_is_held_at_0", 100, -1.0f, {10}, 90, {"damage 0.9 10"}, false},
        EntityHealthCase{"a_kill_once", 5, 0.0f, {10, 10}, 0, {"damage 0 10", "death"}, true},
        EntityHealthCase{"heal_at_full_health_says_nothing", 100, 0.0f, {-20}, 100, {}, false},
        EntityHealthCase{"heal_reports_what_it_added", 90, 0.0f, {-50}, 100, {"heal 1 10"}, false},
        EntityHealthCase{"the_dead_are_not_healed", 5, 0.0f, {10, -50}, 0, {"damage 0 10", "death"}, true}),
    [](const auto& p) { return std::string(p.param.name); });

class EntityTest : public EngineTest {
 protected:
  EntityTest() {
    BootEmpty();
    unit = engine::GameObject::Create("Unit")->AddComponent<Unit>();
    unit->MaxHealth(100.0f);
    unit->CurrentHealth(100.0f);
    low = audio::FeedbackPlayer::Create(audio::Clip{"low_health"}, audio::Track::Sfx);
    hit = audio::FeedbackPlayer::Create(audio::Clip{"hit", 0.5}, audio::Track::Sfx);
    heal = audio::FeedbackPlayer::Create(audio::Clip{"heal", 0.5}, audio::Track::Sfx);
    // The fixture keeps the same players it hands to the unit, so a test can ask them directly
    // what the unit started or stopped.
    unit->_onHealthLowFeedback = low;
    unit->_onHitFeedback = hit;
    unit->_onHealFeedback = heal;
  }
  engine::Ref<Unit> unit;
  std::shared_ptr<audio::FeedbackPlayer> low, hit, heal;
};

TEST_F(EntityTest, LowHealthStartsAtTheThresholdOnceAndAHealAboveItStopsIt) {
  unit->TakeDamage(80.0f);  // exactly 20 %
  EXPECT_TRUE(low->IsPlaying());
  EXPECT_TRUE(hit->IsPlaying());
  // Moves the sound away from its start, because at position 0 a restart would look the same as a
  // sound that goes on.
  engine->RunFor(0.2);
  const double into = low->position();
  unit->TakeDamage(5.0f);
  EXPECT_NEAR(low->position(), into, 1e-9) << "not started over";
  unit->Heal(25.0f);  // 15 % to 40 %
  EXPECT_FALSE(low->IsPlaying());
  EXPECT_TRUE(heal->IsPlaying());
}

TEST_F(EntityTest, AUnitWithoutMaximumHealthReadsEmptyAndDies) {
  unit->MaxHealth(0.0f);
  unit->CurrentHealth(10.0f);
  // No hit reports a fraction of -1, so reading 0 afterwards proves that the event arrived. A
  // plain division by the maximum of 0 would give infinity or NaN and fail the comparison.
  float fraction = -1.0f;
  unit->OnDamageTaken.Connect([&](float f, float) { fraction = f; });
  unit->TakeDamage(20.0f);
  EXPECT_EQ(fraction, 0.0f);
  EXPECT_TRUE(unit->IsDead());
}

}  // namespace
