// The effect recorders: what each particle system, line and trail showed, where and for how long.
#include <functional>
#include <string>

#include "fx/LineRenderer.h"
#include "fx/ParticleSystem.h"
#include "fx/Recorder.h"
#include "fx/TrailRenderer.h"
#include "helpers/EngineTest.h"

namespace {

using engine::GameObject;
using fx::EffectKind;
using fx::Recorder;

class RecorderTest : public EngineTest {
 protected:
  RecorderTest() { BootEmpty(); }
  static double Now() { return engine::Time::time(); }
};

struct ParticleCase {
  const char* name;
  bool loop;
  double stopAfter;  // seconds; 0 never
  double shown;      // seconds recorded after 2 s
  bool playingAfter;
};

void PrintTo(const ParticleCase& c, std::ostream* os) { *os << c.name; }

class ParticlePlays : public RecorderTest, public ::testing::WithParamInterface<ParticleCase> {};

TEST_P(ParticlePlays, AreRecordedWithPlaceAndLength) {
  const ParticleCase& c = GetParam();
  auto sparks = GameObject::Create("Sparks");
  sparks->transform().SetPosition({1, 2, 3});
  auto ps = sparks->AddComponent<fx::ParticleSystem>();
  ps->duration = 0.5;
  ps->loop = c.loop;
  const double began = Now();
  ps->Play();
  ps->Play();  // while playing: the same play
  if (c.stopAfter > 0) {
    engine->RunFor(c.stopAfter);
    ps->Stop();
  }
  engine->RunFor(2.0 - c.stopAfter);
  const auto plays = Recorder::Current().Of(EffectKind::Particles, "Sparks");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].position, glm::vec3(1, 2, 3));
  EXPECT_DOUBLE_EQ(plays[0].start, began);
  EXPECT_NEAR(plays[0].Duration(Now()), c.shown, 0.02);
  EXPECT_EQ(ps->isPlaying(), c.playingAfter);
}

INSTANTIATE_TEST_SUITE_P(Particles, ParticlePlays,
                         ::testing::Values(ParticleCase{"ends_after_its_duration", false, 0.0, 0.5, false},
                                           ParticleCase{"stopped_early", false, 0.2, 0.2, false},
                                           ParticleCase{"loops_on", true, 0.0, 2.0, true},
                                           ParticleCase{"loop_stopped", true, 1.0, 1.0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RecorderTest, ALineIsRecordedForEachSpanItIsShownWithItsLastPoints) {
  auto beam = GameObject::Create("Beam");
  auto line = beam->AddComponent<fx::LineRenderer>();
  line->SetPositions({{0, 0, 0}, {0, 0, 5}});
  engine->RunFor(0.5);
  line->SetPosition(1, {0, 1, 6});
  line->SetPosition(7, {9, 9, 9});  // no such point
  beam->SetActive(false);
  engine->RunFor(1.0);
  beam->SetActive(true);
  line->SetPositionCount(1);
  const auto spans = Recorder::Current().Of(EffectKind::Line, "Beam");
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].points, (std::vector<glm::vec3>{{0, 0, 0}, {0, 1, 6}}));
  EXPECT_NEAR(spans[0].Duration(Now()), 0.5, 0.02);
  EXPECT_FALSE(spans[1].end.has_value()) << "shown still";
  EXPECT_EQ(spans[1].points.size(), 1u);
  EXPECT_EQ(line->positionCount(), 1);
}

TEST_F(RecorderTest, ATrailRecordsThePointsItEmitsAndFadesThem) {
  auto bullet = GameObject::Create("Bullet");
  auto trail = bullet->AddComponent<fx::TrailRenderer>();
  trail->time = 0.09;
  for (int i = 1; i <= 10; ++i) {
    bullet->transform().SetPosition({0, 0, static_cast<float>(i)});
    Frames(1);
  }
  EXPECT_EQ(trail->positionCount(), 6) << "points last 0.09 s: the last six frames";
  trail->SetEmitting(false);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  EXPECT_EQ(trail->clearCount(), 1);
  Frames(3);
  trail->SetEmitting(true);
  Frames(2);
  const auto spans = Recorder::Current().Of(EffectKind::Trail, "Bullet");
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].points.size(), 10u);
  EXPECT_EQ(spans[0].points.back(), glm::vec3(0, 0, 10));
  EXPECT_EQ(spans[1].points.size(), 2u);
  EXPECT_EQ(Recorder::Current().Of(EffectKind::Trail).size(), 2u);
}

}  // namespace
