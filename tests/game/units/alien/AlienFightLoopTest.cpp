// The whole brain on the designers' animation graph: the alien keeps attacking, every shot at an
// attack clip's shot frame, and comes back to attacking after a stun and after breaking free of
// a web; the target's death ends its attacks.
#include <string>
#include <vector>

#include "Scripts/Units/Alien/States/AttackGroups.h"
#include "Scripts/Units/Alien/States/EnterState.h"
#include "Scripts/Units/Alien/States/FinalStates.h"
#include "Scripts/Units/Alien/States/StunnedState.h"
#include "Scripts/Units/Alien/States/TierThreeMoveState.h"
#include "Scripts/Units/Alien/States/TryCatchState.h"
#include "game/units/alien/AlienFixture.h"

namespace alien_test {
namespace {

class FightLoop : public AlienFixture {
 protected:
  FightLoop() {
    AddBridge();
    ArmGuns(2);
    for (const auto& gun : guns)
      gun->OnStateChanged.Connect(
          [this](WeaponStates state) {
            if (state == WeaponStates::Using) shotDuring.push_back(animator->GetCurrentAnimatorStateInfo(0).name);
          },
          gun.Get());
    AddState<EnterState>("Enter");
    AddState<TierThreeMoveState>("Move");
    AddState<AttackGroupOne>("Attack")->_animationTimes = {1.0f, 1.2f};
    AddState<StunnedState>("Stunned");
    AddState<TryCatchState>("TryCatch")->_animTime = 2.0f;
    AddState<CaughtState>("Caught");
    AddState<DeathState>("Death");
    alien->SetAlienFSM();
  }
  void Seconds(double seconds) { Step(static_cast<int>(seconds / kFrame)); }

  std::vector<std::string> shotDuring;  // the animator's state at each shot
};

TEST_F(FightLoop, EveryShotComesFromAnAttackClipAndTheAttacksGoOn) {
  Seconds(22.0);
  EXPECT_GE(Shots(), 8);
  for (const std::string& state : shotDuring) EXPECT_TRUE(state == "AttackOne" || state == "AttackTwo") << state;
}

TEST_F(FightLoop, AStunEndsWithItsClipAndTheAlienAttacksAgain) {
  Seconds(5.0);
  alien->Stun();
  Seconds(0.5);
  EXPECT_EQ(Current(), "Stunned");
  const int before = Shots();
  Seconds(5.75);
  EXPECT_TRUE(alien->IsStunned()) << "6 s of stun, then the stun-end clip";
  Seconds(1.0);
  EXPECT_FALSE(alien->IsStunned());
  Seconds(4.0);
  EXPECT_GT(Shots(), before);
}

TEST_F(FightLoop, AFailedCatchIsBrokenFreeAndTheAlienAttacksAgain) {
  Seconds(5.0);
  alien->TryCatch(0.0f);
  Seconds(0.5);
  EXPECT_EQ(Current(), "TryCatch");
  const int before = Shots();
  Seconds(3.5);  // 2 s in the web, then the 1.5 s break-free clip
  EXPECT_FALSE(alien->IsInWeb());
  Seconds(4.0);
  EXPECT_GT(Shots(), before);
}

TEST_F(FightLoop, TheTargetsDeathEndsTheAttacks) {
  Seconds(5.0);
  player->TakeDamage(1000.0f);
  Seconds(1.0);
  const int after = Shots();
  Seconds(10.0);
  EXPECT_EQ(Shots(), after);
}

}  // namespace
}  // namespace alien_test
