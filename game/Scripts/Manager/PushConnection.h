#pragma once
// Connects the game's push client to a transport. The push service belongs to the backend title
// the game settings name for the current environment; the push manager asks for its token at boot,
// before the backend manager has set that title on the backend client.
#include <memory>

#include "push/PushTransport.h"

namespace game {

class PushConnection {
 public:
  static void Connect(std::unique_ptr<push::PushTransport> transport);
};

}  // namespace game
