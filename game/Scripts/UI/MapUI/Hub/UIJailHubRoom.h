#pragma once
// The hub's jail: free places per tier, picking caught aliens, the confirmation and the offload to
// this room's own hub. Picks per tier never exceed the tier's free places; a failed offload tells
// "Something went wrong." and keeps the picks. The clearing countdown stops at 00:00:00.
#include <array>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/Data/Hubs/HubResponses.h"
#include "Scripts/UI/MapUI/Hub/TierSlotCounter.h"
#include "Scripts/UI/MapUI/Hub/UIBaseHubRoom.h"
#include "Scripts/UI/Popups/SimplePopup.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

class UIJailHubRoom : public UIBaseHubRoom {
 public:
  static constexpr const char* NO_HUB_CAPACITY = "The Hub is at full Capacity.\nPlease comeback Later!";
  static constexpr const char* NO_ALIEN_TO_GIVE = "You do not have enough aliens in your bag.\nPlease collect more!";
  static constexpr const char* GIVE_ALIEN_EXP = "Thanks for offloading aliens, you earned\n +{0} xp.";
  static constexpr const char* SEND_ALIENS_REQ = "Sending Aliens off to jail!\n Thank you for your contribution";
  static constexpr const char* SOMETHING_WENT_WRONG = "Something went wrong.";
  static constexpr const char* TEMPLATE_NAME = "JailRoom";

  // The room's layout under TEMPLATE_NAME: AmountPage (TierOne..TierThree, SelectButton,
  // CloseButton), SelectionPage (counters, CapturedAliens/Content, ConfirmSelectionButton,
  // BackButton), ConfirmPage (Content, DropOffButton, BackButton), GeneralInfo; all under Panel.
  static engine::Template CreateTemplate();

  // Designer-set.
  engine::Ref<ui::Text> _timerText;
  engine::Ref<engine::GameObject> _amountParent;
  engine::Ref<TierSlotCounter> _amount_tierOneCount, _amount_tierTwoCount, _amount_tierThreeCount;
  engine::Ref<engine::GameObject> _selectionParent;
  engine::Ref<engine::GameObject> _selection_capturedAliensView;
  engine::Ref<engine::GameObject> _selection_capturedAliensContent;
  engine::Template _alienButtonPrefab;  // a JailAlienButton
  engine::Ref<engine::GameObject> _confirm_capturedAliensContent;
  engine::Template _tierSlotPrefab;  // a TieredAlienSlot
  engine::Ref<ui::Button> _confirmSelectionButton;
  engine::Ref<TierSlotCounter> _selection_tierOneCount, _selection_tierTwoCount, _selection_tierThreeCount;
  engine::Ref<engine::GameObject> _confirmParent;
  engine::Ref<ui::Button> _confirmDropOffButton;
  engine::Ref<ui::Image> _generalBackground;
  engine::Ref<SimplePopup> _generalInfo;
  float _closeAfter = 5.0f;

  engine::Event<> OnRefreshHubData;

  UIJailHubRoom& Init(const HubData& hubData);
  void SwapToAlienSelection();
  void SwapFromSelectToAmount();
  void SwapFromSelectToConfirmPage();
  void SwapFromConfirmToSelection();
  void ConfirmToServer();
  // False, with nothing changed, when the alien's tier has no free place left for another pick.
  bool AddAlien(const AlienInstance& alien);
  void RemoveAlien(const AlienInstance& alien);
  bool HasSlot(int tier) const;
  int FreePlaces(int tier) const;
  const std::vector<AlienInstance>& SelectedAliens() const { return _selectedAliensToDropOff; }
  const std::vector<engine::Ref<engine::GameObject>>& AllSelectedAlienButtons() const { return _allSelectedAlienButtons; }
  const std::vector<engine::Ref<engine::GameObject>>& AllConfirmedAlienButtons() const { return _allConfirmedAlienButtons; }

  // Hours (days counted in), minutes and seconds left: "{0:D2}:{1:D2}:{2:D2}", 00:00:00 once past.
  static std::string ClearingText(double secondsLeft);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ClearAll();
  void ClearSelectionView();
  void ClearConfirmView();
  // Made from the template under the content, in rows of four cells.
  engine::Ref<engine::GameObject> MakeCell(const engine::Template& cell, const engine::Ref<engine::GameObject>& content,
                                           std::size_t index);
  void CalculateSlotsAvailability();
  void InitializeCounts();
  void UpdateConfirmSelectionButton();
  void SwapPage(bool amount, bool selection, bool confirm);
  void SetGeneralInfo(const std::string& text, bool withBackground);
  void OnDropOffSuccess(const OnHubAlienOffloadResponse& response);
  void OnDropOffError();
  void UpdateTimerText();
  int TierOf(const AlienInstance& alien) const;
  int PickedOfTier(int tier) const;

  std::array<int, 3> _slotsAvailable{0, 0, 0};
  std::vector<AlienInstance> _selectedAliensToDropOff;
  std::vector<engine::Ref<engine::GameObject>> _allSelectedAlienButtons;
  std::vector<engine::Ref<engine::GameObject>> _allConfirmedAlienButtons;
};

}  // namespace game
