#include "Scripts/Manager/PushConnection.h"

#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Scriptables/DesignerAsset.h"
#include "Scripts/Scriptables/OrbitsnareSettings.h"
#include "push/Messaging.h"

namespace game {

void PushConnection::Connect(std::unique_ptr<push::PushTransport> transport) {
  push::Messaging::Connect(
      std::move(transport),
      [] {
        const auto settings = LoadDesignerAsset<OrbitsnareSettings>("Settings/OrbitsnareSettings");
        return settings.CurrentEnvironment == OrbitsnareSettings::Environment::Production ? settings.ProductionID
                                                                                         : settings.DevelopmentID;
      },
      [] { return BackendConnection::IsConnected() ? BackendConnection::Client().SessionTicket() : std::string{}; });
}

}  // namespace game
