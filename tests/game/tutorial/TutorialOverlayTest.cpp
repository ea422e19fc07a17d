// The overlay's operations that every step uses (narrator frame, background, the front, the arrow),
// and the projectile rules of the fight's steps.
#include <cmath>

#include "Scripts/Tutorial/TutorialArrowController.h"
#include "Scripts/Units/Weapons/GunProjectile.h"
#include "game/tutorial/TutorialFixture.h"
#include "ui/EventSystem.h"

namespace {

using game::TutorialFramePosition;

// Gives each test an open overlay whose single step does nothing when it starts, so the overlay
// stays and changes only through the test's own calls.
class TutorialOverlayTest : public TutorialTest {
 protected:
  // The base set-up comes first because Play needs the manager it fetches. A failed assertion here
  // keeps the test body from running on an empty player.
  void SetUp() override {
    TutorialTest::SetUp();
    player = Play({.customSteps = {[](RecordingAction&) {}}});
    ASSERT_TRUE(player);
  }
  engine::Ref<ui::RectTransform> Frame() const { return player->NarratorFrame->GetComponent<ui::RectTransform>(); }
  engine::Ref<game::TutorialPlayer> player;
};

struct FrameCase {
  std::string name;
  TutorialFramePosition position;
  // Empty means that the player's own edge offset applies.
  std::optional<float> offset;
  glm::vec2 anchor;
  // The offset is a distance inwards from the edge, so its sign depends on the side: 120 becomes
  // -120 under the top and 120 above the bottom.
  float anchoredY;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }
class NarratorFramePosition : public TutorialOverlayTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(NarratorFramePosition, AnchorsTheFrameAtItsEdgeKeepingItsX) {
  const auto& c = GetParam();
  // Neither number is an expected y, so a position left untouched would fail, and the x of 30 has
  // to survive the move.
  Frame()->SetAnchoredPosition({30.0f, 5.0f});
  player->SetNarratorFramePosition(c.position, c.offset);
  EXPECT_EQ(player->FramePosition, c.position);
  // Both anchors must meet in one point; apart, they would stretch the frame with its parent.
  EXPECT_EQ(Frame()->anchorMin(), c.anchor);
  EXPECT_EQ(Frame()->anchorMax(), c.anchor);
  EXPECT_FLOAT_EQ(Frame()->anchoredPosition().x, 30.0f);
  EXPECT_FLOAT_EQ(Frame()->anchoredPosition().y, c.anchoredY);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NarratorFramePosition,
    ::testing::Values(FrameCase{"UpBelowTheTopByTheEdgeOffset", TutorialFramePosition::Up, std::nullopt, {0.5f, 1.0f}, -257.0f},
                      FrameCase{"DownAboveTheBottomByItsOwnOffset", TutorialFramePosition::Down, 120.0f, {0.5f, 0.0f}, 120.0f},
                      FrameCase{"DownByTheEdgeOffset", TutorialFramePosition::Down, std::nullopt, {0.5f, 0.0f}, 257.0f},
                      FrameCase{"UpByItsOwnOffset", TutorialFramePosition::Up, 120.0f, {0.5f, 1.0f}, -120.0f}),
    [](const auto& info) { return info.param.name; });

// Visibility and touch blocking are separate switches, so the cases go through all four
// combinations.
struct BackgroundCase {
  std::string name;
  bool visible;
  bool clickThrough;
  float alpha;
  bool catchesTouches;
};

void PrintTo(const BackgroundCase& c, std::ostream* os) { *os << c.name; }
class BlackBackground : public TutorialOverlayTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(BlackBackground, ShowsAndCatchesTouchesAsAsked) {
  const auto& c = GetParam();
  // The frame is a later sibling than the background and could be the object found at the tested
  // point, so it is hidden first.
  player->SetNarratorFrameVisibility(false);
  player->SetBlackBackground(c.visible, c.clickThrough);
  EXPECT_FLOAT_EQ(player->BgImage->color().a, c.alpha);
  // Asks the event system what a touch at this point would reach, which tests the effect of
  // click-through and not just the image's flag.
  const auto under = ui::EventSystem::Current().ObjectAt({540.0f, 960.0f});
  EXPECT_EQ(under == engine::RefTo(&player->BgImage->gameObject()), c.catchesTouches);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlackBackground,
                         ::testing::Values(BackgroundCase{"DarkAndBlocking", true, false, 1.0f, true},
                                           BackgroundCase{"InvisibleButStillSwallowingTaps", false, false, 0.0f, true},
                                           BackgroundCase{"InvisibleAndClickThrough", false, true, 0.0f, false},
                                           BackgroundCase{"DarkAndClickThrough", true, true, 1.0f, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TutorialOverlayTest, TheOverlayStartsWithItsDesignedBackgroundAndNotClickThrough) {
  EXPECT_FLOAT_EQ(player->BgImage->color().a, 1.0f);
  EXPECT_TRUE(player->BgImage->raycastTarget());
  tutorials->DestroyCurrentTutorial();
  // A destroyed tutorial stays current until the frame's end, and the manager refuses a second one
  // until then.
  Frames(1);
  // Needs another identifier: the first template of an identifier is the one played, so a second
  // StarterPack would bring back the dark overlay.
  auto light = Play({.id = game::TutorialID::Hub, .customSteps = {[](RecordingAction&) {}}, .darken = false});
  EXPECT_FLOAT_EQ(light->BgImage->color().a, 0.0f);
  EXPECT_TRUE(light->BgImage->raycastTarget());
}

// Siblings are drawn in order, the last on top. A screen added later therefore covers the overlay
// until MoveToTop makes it the last child, at index count - 1.
TEST_F(TutorialOverlayTest, MovingToTheTopDrawsTheOverlayOverScreensOpenedAfterIt) {
  auto& canvas = *player->gameObject().parentObject();
  auto later = ui::CreateUiObject("LaterScreen", engine::RefTo(&canvas));
  EXPECT_LT(player->gameObject().GetSiblingIndex(), later->GetSiblingIndex());
  player->MoveToTop();
  EXPECT_EQ(player->gameObject().GetSiblingIndex(), static_cast<int>(canvas.children().size()) - 1);
}

// Hiding has to change both the text object and the frame's flag.
TEST_F(TutorialOverlayTest, TheTapToContinueTextFollowsTheFrame) {
  player->SetNarratorFrameTapToContinueVisibility(false);
  EXPECT_FALSE(player->NarratorFrame->TapToContinueText->gameObject().activeSelf());
  EXPECT_FALSE(player->NarratorFrame->ShowTapToContinueText);
  player->SetNarratorFrameTapToContinueVisibility(true);
  EXPECT_TRUE(player->NarratorFrame->TapToContinueText->gameObject().activeSelf());
}

// The arrow is built here because the fixture's overlay has none. Only the turn about z and the
// anchored y may change; the other values are set beforehand to show whether they are kept.
TEST_F(TutorialOverlayTest, TheArrowTurnsAboutTheScreenAndKeepsItsDistance) {
  auto arrowObject = ui::CreateUiObject("Arrow", engine::RefTo(&player->gameObject()));
  auto arrow = arrowObject->AddComponent<game::TutorialArrowController>();
  arrow->_arrowTransform = arrowObject->GetComponent<ui::RectTransform>();
  arrow->_defaultOffset = 80.0f;
  arrowObject->transform().SetLocalEulerAngles({10.0f, 20.0f, 0.0f});
  arrow->SetArrowRotation(-90.0f);
  const glm::vec3 angles = arrowObject->transform().localEulerAngles();
  EXPECT_NEAR(angles.x, 10.0f, 1e-3);
  EXPECT_NEAR(angles.y, 20.0f, 1e-3);
  // The angle may come back as -90 or as 270. Adding 90 gives 0 or 360, and the remainder by 360
  // is 0 for both.
  EXPECT_NEAR(std::remainder(angles.z + 90.0f, 360.0f), 0.0f, 1e-3);

  arrow->_arrowTransform->SetAnchoredPosition({15.0f, 0.0f});
  // Without an argument the default offset of 80 applies and puts the arrow at y -80.
  arrow->SetArrowOffset();
  EXPECT_EQ(arrow->_arrowTransform->anchoredPosition(), glm::vec2(15.0f, -80.0f));
  // An offset replaces the one before: the result is -120, not -200.
  arrow->SetArrowOffset(120.0f);
  EXPECT_EQ(arrow->_arrowTransform->anchoredPosition(), glm::vec2(15.0f, -120.0f));
}

// ---- projectiles ----

class TestProjectile : public game::GunProjectile {
 public:
  // Does nothing, so a projectile stays where the test puts it.
  void Move() override {}
};

// The rules are static functions of their arguments, so an empty engine is enough, without a
// signed-in player or an overlay.
class ProjectileRules : public EngineTest {
 protected:
  void SetUp() override { BootEmpty(); }
  engine::Ref<TestProjectile> Projectile(const glm::vec3& at, bool active = true) {
    auto object = engine::GameObject::Create("Projectile");
    object->transform().SetPosition(at);
    object->SetActive(active);
    return object->AddComponent<TestProjectile>();
  }
  // The rule takes references to the base projectile class, so the test's own type is converted
  // here.
  static std::vector<engine::Ref<game::GunProjectile>> List(std::initializer_list<engine::Ref<TestProjectile>> items) {
    return {items.begin(), items.end()};
  }
};

// An empty list counts as no bullet, and one active object is enough however many inactive ones
// stand beside it.
TEST_F(ProjectileRules, ABulletIsInTheAirWhileOneOfItsObjectsIsActive) {
  EXPECT_FALSE(game::TutorialAction::IsBulletInAir({}));
  EXPECT_FALSE(game::TutorialAction::IsBulletInAir(List({Projectile({0, 0, 1}, false), Projectile({0, 0, 2}, false)})));
  EXPECT_TRUE(game::TutorialAction::IsBulletInAir(List({Projectile({0, 0, 1}, false), Projectile({0, 0, 2})})));
}

struct BehindCase {
  std::string name;
  glm::vec3 projectile;  // the player stands at the origin looking along +z
  bool active;
  bool behind;
};

void PrintTo(const BehindCase& c, std::ostream* os) { *os << c.name; }
class ProjectileBehindPlayer : public ProjectileRules, public ::testing::WithParamInterface<BehindCase> {};

// The player is left unturned at the origin, so the distance behind is -z. With an offset of 1, z
// = -2 is behind but z = -1 is not, as the limit itself does not count.
TEST_P(ProjectileBehindPlayer, OnlyPastTheOffsetInTheHalfSpaceBehind) {
  const auto& c = GetParam();
  auto player = engine::GameObject::Create("Player");
  auto projectile = Projectile(c.projectile, c.active);
  EXPECT_EQ(game::TutorialAction::IsProjectileBehindPlayer(player->transform(), projectile->transform(), 1.0f), c.behind);
}

// The projectile beside the player is 2 away, farther than the offset, yet not behind: distance
// alone does not decide. An inactive one does not count even at z = -2.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectileBehindPlayer,
                         ::testing::Values(BehindCase{"FarBehind", {0, 0, -2}, true, true},
                                           BehindCase{"ExactlyAtTheOffset", {0, 0, -1}, true, false},
                                           BehindCase{"BesideThePlayer", {2, 0, 0}, true, false},
                                           BehindCase{"AtThePlayersPosition", {0, 0, 0}, true, false},
                                           BehindCase{"InFront", {0, 0, 2}, true, false},
                                           BehindCase{"BehindButInactive", {0, 0, -2}, false, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
