#include "rules/common/Tutorials.h"

#include "rules/common/PlayerKeys.h"

namespace server::rules {

bool TutorialPlayed(const PlayerStore& player, Tutorial tutorial) {
  for (const auto& played : ReadKey(player, keys::kTutorialsPlayed))
    if (played.is_number_integer() && played.get<int>() == static_cast<int>(tutorial)) return true;
  return false;
}

}  // namespace server::rules
