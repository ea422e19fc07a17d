#pragma once
// The simulated room of the current engine run and the phone's camera in it. The room comes from
// the content, the one the phone's profile names (ar.room, the default room unless changed) unless
// a test sets one; its clock is the time the session has tracked.
// A test may put the camera where it likes; the room's camera path moves it otherwise.
#include <optional>
#include <string>

#include "ar/Pose.h"
#include "ar/VirtualRoom.h"

namespace ar {

inline constexpr const char* kDefaultRoom = "AR/Rooms/Default";

class Simulator {
 public:
  Simulator() = delete;

  // Loads a room from the content folder; false (and the reason logged) keeps the one there was.
  static bool LoadRoom(const std::string& path);
  static void SetRoom(VirtualRoom room);
  static const VirtualRoom& room();  // loads the profile's room on first use

  static double sessionTime();  // seconds the session has tracked in this run

  static Pose cameraPose();
  static void SetCameraPose(const Pose& pose);  // holds until cleared
  static void ClearCameraPose();                // back to the room's camera path
};

}  // namespace ar
