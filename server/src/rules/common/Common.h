#pragma once
// Shared pieces of the cloud-function rules (player/ and world/ both use them). Every rule runs
// inside its call's transaction: a refusal answers with the client's error object and commits
// nothing. What lives here:
//   RuleError.h   Refusal, the error object {"httpCode","error","errorMessage"} and Rule(), which
//                 wraps a rule so that a Refusal or malformed input becomes that object.
//   Params.h      strict readers of the client's parameter (case-insensitive member names).
//   Times.h       the local day of a time (date-times themselves: protocol/DateTime.h).
//   PlayerKeys.h  the read-only keys the client gets, the rules' own per-player state keys, and
//                 typed read/write of them with their new-account defaults.
//   Catalog.h     a catalog item as the rules see it: kind, stackable, display properties.
//   Inventory.h   granting and removing items, item references (ItemInfo), stack and slot
//                 limits, charge of chargeable weapons, equipment clean-up.
//   Levelling.h   the XP curve and max HP per level, and LevellingPart, the builder of the
//                 levelling part "L" (stats, level-ups with their rewards, rewards, instances,
//                 sizes, tasks) that state-changing answers carry.
//   Tasks.h       task progress from game events (catch, defeat, offload, invasion).
//   NewAccount.h  seeding a brand-new account's read-only data (idempotent).
//   Aliens.h      alien kinds of the title data and the player's alien instance IDs.
// Save times: CloudFunctionContext::NextSaveTime(), once per answer, always as "SaveTime".
// Shared world state (hubs, invasions): CloudFunctionContext::World(), a per-title JSON store.
// Sources under rules/ are picked up by the server's CMake; rules/Rules.cpp registers both sides.
#include "rules/common/Aliens.h"
#include "rules/common/Catalog.h"
#include "rules/common/Inventory.h"
#include "rules/common/Levelling.h"
#include "rules/common/NewAccount.h"
#include "rules/common/Params.h"
#include "rules/common/PlayerKeys.h"
#include "rules/common/RuleError.h"
#include "rules/common/Tasks.h"
#include "rules/common/Times.h"
