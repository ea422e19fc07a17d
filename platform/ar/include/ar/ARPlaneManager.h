#pragma once
// Plane detection. While the component is enabled and the session tracks, the room's planes are
// detected as their times come: once a frame (before the components' updates) planesChanged reports
// the planes added, updated (grown) and removed since the last report, each list in ID order, and
// only when something changed. Each plane gets a scene object under the manager's object; a removed
// plane's object is destroyed at the end of the frame, after the report. Disabled, the manager keeps
// the planes it has and reports nothing until it is enabled again.
#include <map>
#include <vector>

#include "ar/ARPlane.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace ar {

// The physics layer of the planes' colliders unless a manager says otherwise.
inline constexpr int kPlanesLayer = 8;

struct ARPlanesChangedEventArgs {
  std::vector<engine::Ref<ARPlane>> added;
  std::vector<engine::Ref<ARPlane>> updated;
  std::vector<engine::Ref<ARPlane>> removed;
};

class ARPlaneManager : public engine::Component {
 public:
  int planesLayer = kPlanesLayer;
  engine::Event<const ARPlanesChangedEventArgs&> planesChanged;

  engine::Ref<ARPlane> GetPlane(TrackableId id) const;  // empty when not tracked
  std::vector<engine::Ref<ARPlane>> trackables() const;  // in ID order

  // One detection pass; the simulator runs it every frame.
  void Detect(double sessionTime);

 protected:
  void Awake() override;

 private:
  std::map<TrackableId, engine::Ref<ARPlane>> _planes;
};

}  // namespace ar
