// The alien's body: the model lifted in a web and dropped when the break-free clip falls, shrunk
// on capture, a skin drawn from its list, and the showcase alien's turn before its shot.
#include <cmath>
#include <memory>

#include "Scripts/Misc/Helper.h"
#include "game/units/alien/AlienFixture.h"

namespace alien_test {
namespace {

// Follows the alien's visible model through time, reading its height, scale, material and facing
// between frames of 0.25 s. The constructor adds the animation bridge and the two model
// transforms, then picks durations that are whole numbers of frames, so a motion ends exactly on a
// step.
class AlienBody : public AlienFixture {
 protected:
  AlienBody() {
    AddBridge();
    auto visual = engine::GameObject::Create("Visual", engine::Ref<engine::GameObject>(&alien->gameObject()));
    auto middle = engine::GameObject::Create("VisualMid", visual);
    alien->Visual = &visual->transform();
    alien->VisualMid = &middle->transform();
    alien->_liftHeight = 0.5f;
    alien->_liftTime = 0.5f;
    alien->_dropTime = 0.25f;
    alien->_shrinkTime = 1.0f;
  }
  float Height() const { return alien->Visual->localPosition().y; }
};

// The catch chance of 0 makes the web fail to hold. After BreakWeb two steps reach 0.5 s, just
// before the fall at 0.6 s; two more reach 1.0 s, with the fall under way or over.
TEST_F(AlienBody, AWebLiftsTheModelAndTheBreakFreesFallDropsIt) {
  alien->TryCatch(0.0f);
  Step(2);
  EXPECT_NEAR(Height(), 0.5f, 1e-4f) << "lifted over 0.5 s";
  alien->BreakWeb();
  Step(2);  // the fall starts 0.6 s into the break-free clip
  EXPECT_NEAR(Height(), 0.5f, 1e-4f);
  Step(2);
  EXPECT_LT(Height(), 0.5f);
  Step(2);
  EXPECT_NEAR(Height(), 0.0f, 1e-4f) << "dropped over 0.25 s";
  EXPECT_FALSE(alien->IsInWeb()) << "the break-free clip has ended";
}

// The shrink takes 1 s and is linear, so two frames (0.5 s) leave half the size.
TEST_F(AlienBody, CaptureShrinksTheModelsMiddleToNothing) {
  alien->ShrinkFeedBack = audio::FeedbackPlayer::Create(audio::Clip{"shrink", 1.0}, audio::Track::Sfx);
  alien->ShrinkVisual();
  Step(2);
  EXPECT_NEAR(alien->VisualMid->localScale().x, 0.5f, 1e-4f);
  Step(2);
  EXPECT_NEAR(alien->VisualMid->localScale().x, 0.0f, 1e-4f);
  EXPECT_EQ(Plays("shrink"), 1);
}

TEST_F(AlienBody, TheSkinIsOneOfTheList) {
  const auto before = alien->AlienRenderer->sharedMaterial();
  alien->SetRandomSkin();
  EXPECT_EQ(alien->AlienRenderer->sharedMaterial(), before) << "no skins: the renderer keeps its material";
  alien->SkinMaterials = {anim::Material::Create("Green"), anim::Material::Create("Purple")};
  alien->SetRandomSkin();
  const std::string skin = alien->AlienRenderer->sharedMaterial()->name();
  EXPECT_TRUE(skin == "Green" || skin == "Purple") << skin;
}

TEST_F(AlienBody, AShowcaseAlienTurnsToItsTargetBeforeItsShot) {
  ArmGuns(1);
  alien->AlienType = AlienTypes::ShowCase;
  alien->_aimRotationSpeed = 1.0f;
  alien->_rotationDoneAngle = 5.0f;
  player->transform().SetPosition({5.0f, 0.0f, 0.0f});  // a quarter turn to the right
  int shots = 0;
  float angleAtShot = 999.0f;
  // The angle is measured inside the handler, at the moment of the shot, because the alien may go
  // on turning afterwards.
  alien->OnShoot.Connect([&](int, const std::function<void()>&) {
    ++shots;
    angleAtShot = Helper::DetermineRotationDirection(player->transform(), alien->transform(), 5.0f).second;
  });
  alien->DoAttack();
  // One frame is too short for the 90 degree turn, so a shot here would mean that the alien did
  // not wait.
  Step(1);
  EXPECT_EQ(shots, 0) << "turning first";
  ASSERT_TRUE(engine->RunUntil([&] { return shots > 0; }, 5.0));
  EXPECT_LE(std::abs(angleAtShot), 5.0f);
  EXPECT_EQ(shots, 1);
}

}  // namespace
}  // namespace alien_test
