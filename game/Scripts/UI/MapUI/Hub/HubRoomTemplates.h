#pragma once
// The layouts of the hub's heal and task rooms, with their objects named for scenarios:
//   HealRoom: RoomLevel, HealButton, InvasionBG, ResultPopup (with Text), CloseButton
//   TaskRoom: CreateTaskButton, TaskNotification, CloseButton (the new task's detail opens inside)
#include "engine/All.h"

namespace game::HubRoomTemplates {

engine::Template HealRoom();
engine::Template TaskRoom();
// The rooms and the task templates they use, registered unless a template of the name exists.
void RegisterMissing();

}  // namespace game::HubRoomTemplates
