#pragma once
// The pages of the fight canvas, one per phase of the fight.
namespace game {

enum class GameCanvasPageNumber {
  None = -1,
  InitScan = 0,
  ScanUI = 1,
  DirectUI = 2,
  ChooseSpawnPage = 3,
  AlignPage = 4,
  CountDown = 5,
  TimeoutPage = 6,
  RunAway = 7,
  NoCamAccess = 8,
  GameUI = 9,
  EndPage = 10,
};

}  // namespace game
