#pragma once
// The cloud functions, one line each: the name the client runs and the service registers its rule
// under, whether the client sends it through its one sequential queue of state changes or at once,
// and whether it sends it again after a time-out.
#include <string_view>

// X(name, sending, time-outs)
#define ORBITSNARE_CLOUD_FUNCTIONS(X)            \
  X(OnAfterLogin, AtOnce, Resent)                \
  X(OnInventoryUpdated, Queued, Resent)          \
  X(CreateTask, AtOnce, Final)                   \
  X(OnARSceneStart, AtOnce, Resent)              \
  X(OnARFightStart, AtOnce, Resent)              \
  X(OnTutorialFinished, Queued, Resent)          \
  X(TutorialReset, AtOnce, Final)                \
  X(DeleteAccount, AtOnce, Final)                \
  X(ResolveTask, Queued, Final)                  \
  X(RemoveItemFromInventory, Queued, Final)      \
  X(OnHubVisited, Queued, Resent)                \
  X(OnHubAlienOffload, Queued, Final)            \
  X(OnARSceneEnd, Queued, Resent)                \
  X(UpdateFitnessData, Queued, Resent)           \
  X(OnMapUpdate, Queued, Resent)                 \
  X(OnHubInvasionStart, Queued, Final)           \
  X(GetRewardForInvasion, Queued, Final)         \
  X(GrantSpecialReward, Queued, Resent)          \
  X(OnHealthRefilled, Queued, Final)             \
  /* development title only */                   \
  X(LevellingTESTFUNCTION, AtOnce, Final)        \
  X(StartHubAttackTESTFUNCTION, Queued, Final)

namespace protocol {

enum class Sending { AtOnce, Queued };
enum class TimeOuts { Final, Resent };

struct CloudFunction {
  const char* name;
  Sending sending;
  TimeOuts timeOuts;

  bool Queued() const { return sending == Sending::Queued; }
  bool Resent() const { return timeOuts == TimeOuts::Resent; }
};

// fn::OnMapUpdate.name is "OnMapUpdate".
namespace fn {
#define ORBITSNARE_CLOUD_FUNCTION(Name, How, OnTimeOut) \
  inline constexpr CloudFunction Name{#Name, Sending::How, TimeOuts::OnTimeOut};
ORBITSNARE_CLOUD_FUNCTIONS(ORBITSNARE_CLOUD_FUNCTION)
#undef ORBITSNARE_CLOUD_FUNCTION
}  // namespace fn

inline constexpr CloudFunction kCloudFunctions[] = {
#define ORBITSNARE_CLOUD_FUNCTION(Name, How, OnTimeOut) fn::Name,
    ORBITSNARE_CLOUD_FUNCTIONS(ORBITSNARE_CLOUD_FUNCTION)
#undef ORBITSNARE_CLOUD_FUNCTION
};

}  // namespace protocol
