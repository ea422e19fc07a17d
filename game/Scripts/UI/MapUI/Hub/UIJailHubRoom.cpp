/*
 * Runs the jail room as three pages: free places per tier, picking from the player's caught
 * aliens, and confirming the drop-off. Init works out the free places from the hub's record and
 * the title data, and those numbers then limit AddAlien. The picks live in
 * _selectedAliensToDropOff, which the selection page changes, the confirm page displays and
 * ConfirmToServer sends. The answer either thanks the player and closes the room after a delay, or
 * reports the failure and leaves the picks in place.
 */
#include "Scripts/UI/MapUI/Hub/UIJailHubRoom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/UI/MapUI/Hub/JailAlienButton.h"
#include "ui/RectTransform.h"

namespace game {

namespace {

constexpr const char* kUpdateTimerKey = "UpdateTimerText";

// Title and player data are read here afresh at each use. The pointers are not checked, so the
// local storage and its server data must exist before a room is initialised.
ServerData& Mirror() { return *LocalDataStorage::Instance()->ServerData; }

// Both ids have to match; an equal InstanceId alone does not make two entries the same alien.
bool SameAlien(const AlienInstance& a, const AlienInstance& b) {
  return a.InstanceId == b.InstanceId && a.FriendlyId == b.FriendlyId;
}

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

}  // namespace

// The order matters: the hub record and the room level must be set before
// CalculateSlotsAvailability reads them, and the counters are filled from its result. Old cells
// and picks go first, so nothing from an earlier hub can be sent to this one.
UIJailHubRoom& UIJailHubRoom::Init(const HubData& hubData) {
  ClearAll();
  SetHubData(hubData);
  if (_generalInfo) _generalInfo->Hide();
  const auto& hubTitle = Mirror().Title.HubTitleData;
  // Without experience brackets the room counts as level 1, which also decides the capacity looked
  // up below.
  const int level = hubTitle && hubTitle->hubExperienceBrackets
                        ? hubTitle->hubExperienceBrackets->GetLevelFromExp(hubData.JailRoomExp)
                        : 1;
  SetRoomLevel(level);
  CalculateSlotsAvailability();
  InitializeCounts();
  UpdateConfirmSelectionButton();
  SwapPage(true, false, false);
  InvokeRepeating(kUpdateTimerKey, 0.0, 1.0, [this] { UpdateTimerText(); });
  return *this;
}

void UIJailHubRoom::OnEnable() {
  UIBaseHubRoom::OnEnable();
  if (_confirmDropOffButton)
    ListenWhileEnabled(_confirmDropOffButton->onClick.Subscribe(this, &UIJailHubRoom::ConfirmToServer));
}

// The repeating timer holds a plain pointer to this room, so it is cancelled before the room goes
// away.
void UIJailHubRoom::OnDestroy() {
  CancelInvoke(kUpdateTimerKey);
  OnRefreshHubData.Clear();
  ClearAll();
  UIBaseHubRoom::OnDestroy();
}

void UIJailHubRoom::ClearSelectionView() {
  for (const auto& button : _allSelectedAlienButtons)
    if (button) engine::Destroy(*button);
  _allSelectedAlienButtons.clear();
}

void UIJailHubRoom::ClearConfirmView() {
  for (const auto& slot : _allConfirmedAlienButtons)
    if (slot) engine::Destroy(*slot);
  _allConfirmedAlienButtons.clear();
}

// Drops the picks together with the cells that show them; clearing only the views, as going back
// from the confirm page does, keeps the picks.
void UIJailHubRoom::ClearAll() {
  ClearSelectionView();
  ClearConfirmView();
  _selectedAliensToDropOff.clear();
}

// Returns nothing when the template or the parent is unset or the object can't be made, and
// callers skip such an alien instead of failing.
engine::Ref<engine::GameObject> UIJailHubRoom::MakeCell(const engine::Template& cell,
                                                        const engine::Ref<engine::GameObject>& content,
                                                        std::size_t index) {
  if (!cell || !content) return {};
  auto object = engine::Instantiate(cell, content);
  if (!object) return {};
  constexpr int kPerRow = 4;
  constexpr float kStep = 200.0f;
  // Four columns are centred on the parent. Index 5 gives column 1 and row 1, so x is (1 - 1.5) *
  // 200 = -100 and y is 180 - 200 = -20.
  const float column = static_cast<float>(index % kPerRow), row = static_cast<float>(index / kPerRow);
  if (auto rect = object->GetComponent<ui::RectTransform>())
    rect->SetAnchoredPosition({(column - (kPerRow - 1) / 2.0f) * kStep, 180.0f - row * kStep});
  return object;
}

void UIJailHubRoom::CalculateSlotsAvailability() {
  const auto& hubTitle = Mirror().Title.HubTitleData;
  const JailTierCapacity* capacity =
      hubTitle && hubTitle->JailInfo ? hubTitle->JailInfo->GetTierLevel(_roomLevel) : nullptr;
  const JailTierCapacity none;
  const JailTierCapacity& cap = capacity ? *capacity : none;
  // A tier holding more than its capacity counts as full: capacity 10 with 7 held leaves 3 places,
  // with 12 held it leaves 0 rather than -2.
  _slotsAvailable = {std::max(0, cap.TierOne - _hubData.NumTierOneAlien),
                     std::max(0, cap.TierTwo - _hubData.NumTierTwoAlien),
                     std::max(0, cap.TierThree - _hubData.NumTierThreeAlien)};
}

void UIJailHubRoom::InitializeCounts() {
  const std::array<engine::Ref<TierSlotCounter>, 6> counters{_amount_tierOneCount,    _amount_tierTwoCount,
                                                             _amount_tierThreeCount,  _selection_tierOneCount,
                                                             _selection_tierTwoCount, _selection_tierThreeCount};
  // The first three counters belong to the amount page and the last three to the selection page,
  // both in tier order, so i % 3 picks the tier: index 4 shows _slotsAvailable[1], tier two.
  for (std::size_t i = 0; i < counters.size(); ++i)
    if (counters[i]) counters[i]->Init(_slotsAvailable[i % 3]);
}

// Tiers count from 1 while the array counts from 0. A tier outside 1 to 3 has no places, which
// also keeps the index in range.
int UIJailHubRoom::FreePlaces(int tier) const { return tier >= 1 && tier <= 3 ? _slotsAvailable[tier - 1] : 0; }

bool UIJailHubRoom::HasSlot(int tier) const { return FreePlaces(tier) > 0; }

int UIJailHubRoom::TierOf(const AlienInstance& alien) const {
  const auto& aliens = Mirror().Title.AlienTitleData;
  const AlienProperties* properties = aliens ? aliens->GetProperties(alien.FriendlyId) : nullptr;
  // Tier 0 stands for an alien without title data; as FreePlaces(0) is 0, AddAlien refuses it.
  return properties ? properties->AlienTier : 0;
}

int UIJailHubRoom::PickedOfTier(int tier) const {
  return static_cast<int>(std::count_if(_selectedAliensToDropOff.begin(), _selectedAliensToDropOff.end(),
                                        [&](const AlienInstance& a) { return TierOf(a) == tier; }));
}

bool UIJailHubRoom::AddAlien(const AlienInstance& alien) {
  // The jail takes no more of a tier than it has free places; asking the backend for more would
  // only be refused there.
  const int tier = TierOf(alien);
  // With 2 free places the third pick of a tier is refused, because 2 >= 2. The free places are
  // not lowered by a pick; picks are recounted each time, so RemoveAlien frees a place without
  // further bookkeeping.
  if (PickedOfTier(tier) >= FreePlaces(tier)) {
    engine::Log::Warning("[JailUI] No free place for another alien of tier " + std::to_string(tier));
    return false;
  }
  _selectedAliensToDropOff.push_back(alien);
  UpdateConfirmSelectionButton();
  return true;
}

void UIJailHubRoom::RemoveAlien(const AlienInstance& alien) {
  const auto it = std::find_if(_selectedAliensToDropOff.begin(), _selectedAliensToDropOff.end(),
                               [&](const AlienInstance& a) { return SameAlien(a, alien); });
  // At most one entry is removed, and an alien that was not picked changes nothing.
  if (it != _selectedAliensToDropOff.end()) _selectedAliensToDropOff.erase(it);
  UpdateConfirmSelectionButton();
}

void UIJailHubRoom::UpdateConfirmSelectionButton() {
  if (_confirmSelectionButton) _confirmSelectionButton->SetInteractable(!_selectedAliensToDropOff.empty());
}

void UIJailHubRoom::SwapPage(bool amount, bool selection, bool confirm) {
  SetObjectActive(_amountParent, amount);
  SetObjectActive(_selectionParent, selection);
  SetObjectActive(_confirmParent, confirm);
}

void UIJailHubRoom::SetGeneralInfo(const std::string& text, bool withBackground) {
  if (_generalBackground) _generalBackground->gameObject().SetActive(withBackground);
  if (!_generalInfo) return;
  _generalInfo->SetText(text);
  _generalInfo->Show();
}

// Expects the selection cells to be empty, as they are when coming from the amount page after
// ClearAll. It appends without clearing, so calling it twice in a row would list each alien twice.
void UIJailHubRoom::SwapToAlienSelection() {
  UpdateConfirmSelectionButton();
  const auto& caught = Mirror().Player.CaughtAliens();
  const bool hasAliens = caught && !caught->empty();
  // An empty bag takes precedence over a full jail. When the jail is full the aliens are still
  // listed below, but each button is told there is no slot.
  if (!hasAliens)
    SetGeneralInfo(NO_ALIEN_TO_GIVE, false);
  else if (!HasSlot(1) && !HasSlot(2) && !HasSlot(3))
    SetGeneralInfo(NO_HUB_CAPACITY, false);
  SetObjectActive(_selection_capturedAliensView, hasAliens);
  if (hasAliens) {
    const auto self = Self<UIJailHubRoom>();
    for (const auto& alien : *caught) {
      // The list's size is the index of the next cell, so an alien whose cell could not be made
      // leaves no gap in the grid.
      auto object = MakeCell(_alienButtonPrefab, _selection_capturedAliensContent, _allSelectedAlienButtons.size());
      auto button = object ? object->GetComponent<JailAlienButton>() : engine::Ref<JailAlienButton>{};
      if (!button) continue;
      const int tier = TieredAlienSlot::TierOf(alien);
      button->Init(alien, tier >= 1 && tier <= 3 && HasSlot(tier), self);
      _allSelectedAlienButtons.push_back(object);
    }
  }
  SwapPage(false, true, false);
}

void UIJailHubRoom::SwapFromSelectToAmount() {
  ClearAll();
  UpdateConfirmSelectionButton();
  if (_generalInfo) _generalInfo->Hide();
  SwapPage(true, false, false);
}

void UIJailHubRoom::SwapFromSelectToConfirmPage() {
  engine::Log::Info("[JailUI] Swap to this");
  // The confirm cells are rebuilt from the current picks on each visit, so changes made after
  // going back show up here.
  if (!_allConfirmedAlienButtons.empty()) ClearConfirmView();
  for (const auto& alien : _selectedAliensToDropOff) {
    auto object = MakeCell(_tierSlotPrefab, _confirm_capturedAliensContent, _allConfirmedAlienButtons.size());
    auto slot = object ? object->GetComponent<TieredAlienSlot>() : engine::Ref<TieredAlienSlot>{};
    if (!slot) continue;
    slot->Init(alien);
    _allConfirmedAlienButtons.push_back(object);
  }
  SwapPage(false, false, true);
}

// The selection cells were only hidden, not destroyed, so they return as they were and the picks
// stay.
void UIJailHubRoom::SwapFromConfirmToSelection() {
  ClearConfirmView();
  SwapPage(false, true, false);
}

void UIJailHubRoom::ConfirmToServer() {
  SetGeneralInfo(SEND_ALIENS_REQ, true);
  // The room's own hub: the last hub visited may be another one by now.
  const HubUpdateInfo update(_hubData.UniqueId, _selectedAliensToDropOff);
  // The answer may arrive after the room is gone, so the callbacks hold a reference and test it
  // before touching the room.
  const auto self = Self<UIJailHubRoom>();
  PlayFabManager::Instance()->OffloadAliensIntoTheHub(
      update,
      [self, count = static_cast<int>(_selectedAliensToDropOff.size())](const OnHubAlienOffloadResponse& response) {
        // Raised outside the check on the room, so the offload is announced even if the room has
        // closed. The count was fixed when the request was built.
        GameplayEvents::OnAliensOffloadedInvoke(count);
        if (self) self->OnDropOffSuccess(response);
      },
      [self](const backend::BackendError&) {
        if (self) self->OnDropOffError();
      });
}

void UIJailHubRoom::OnDropOffSuccess(const OnHubAlienOffloadResponse& response) {
  engine::Log::Info("[JailUI] you gained " + std::to_string(response.XpGained));
  SwapPage(false, false, false);
  std::string thanks = GIVE_ALIEN_EXP;
  // Replaces the three characters of "{0}", so GIVE_ALIEN_EXP must contain that marker: without it
  // find returns npos and replace throws.
  thanks.replace(thanks.find("{0}"), 3, std::to_string(response.XpGained));
  SetGeneralInfo(thanks, true);
  Invoke("AutoClosePage", _closeAfter, [this] { Close(); });
  OnRefreshHubData.Invoke();
}

// The confirm page is not swapped away and the picks are untouched, so the player can send the
// same aliens again.
void UIJailHubRoom::OnDropOffError() {
  if (_generalInfo) _generalInfo->Hide();
  SetGeneralInfo(SOMETHING_WENT_WRONG, true);
}

void UIJailHubRoom::UpdateTimerText() {
  if (!_timerText) return;
  const auto& hubTitle = Mirror().Title.HubTitleData;
  const int clearHours = hubTitle && hubTitle->JailInfo ? hubTitle->JailInfo->ClearTime : 0;
  const engine::UtcTime clearing = _hubData.SinceLastClear + std::chrono::hours(clearHours);
  const double left = std::chrono::duration<double>(clearing - engine::Time::UtcNow()).count();
  _timerText->SetText(ClearingText(left));
}

std::string UIJailHubRoom::ClearingText(double secondsLeft) {
  // Fractions are dropped and a past time becomes 0. For 90061.9 seconds the total is 90061,
  // giving 25:01:01, as hours are not wrapped into days.
  const long long total = secondsLeft > 0 ? static_cast<long long>(std::floor(secondsLeft)) : 0;
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", total / 3600, (total / 60) % 60, total % 60);
  return buffer;
}

}  // namespace game
