/*
 * Turns the player's caught aliens into title data entries, hands them to the grid and opens the
 * information screen for a tapped cell. The entries are gathered once, from Start, while the tap
 * subscription is renewed at each enabling. The information screen is made at the first tap and
 * reused for later ones.
 */
#include "Scripts/UI/AlienBag/AlienBagScreen.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/UI/AlienBag/AlienBagGridAdapter.h"
#include "Scripts/UI/AlienBag/AlienInfoScreen.h"
#include "engine/Log.h"

namespace game {

std::vector<AlienProperties> AlienBagScreen::CaughtAlienEntries() {
  std::vector<AlienProperties> entries;
  auto* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData) return entries;
  const auto& caught = storage->ServerData->Player.CaughtAliens();
  const auto& titles = storage->ServerData->Title.AlienTitleData;
  if (!caught) return entries;
  // Goes by caught alien, not by kind, so duplicates and order are kept; without title data each
  // one is skipped with a warning.
  for (const auto& alien : *caught) {
    const auto* properties = titles ? titles->GetProperties(alien.FriendlyId) : nullptr;
    if (properties) {
      entries.push_back(*properties);
    } else {
      engine::Log::Warning("[AlienBagScreen] No title data for the caught alien " + alien.FriendlyId + "; not shown");
    }
  }
  return entries;
}

void AlienBagScreen::Start() { ShowAliens(); }

void AlienBagScreen::ShowAliens() {
  // The routine runs on this screen, while the entries are gathered right here, before its wait.
  if (_alienScrollview) StartCoroutine(_alienScrollview->RetrieveDataAndUpdate(CaughtAlienEntries()));
}

void AlienBagScreen::OnEnable() {
  GameScreen::OnEnable();
  GameplayEvents::OnAlienBagOpenedInvoke(*this);
  // Tied to the enabled state because OnEnable runs again at each enabling; a lasting subscription
  // would pile up and open the screen several times per tap.
  if (_alienScrollview)
    ListenWhileEnabled(_alienScrollview->OnSlotClicked.Subscribe(this, &AlienBagScreen::ShowAlienInfoScreen));
}

void AlienBagScreen::ShowAlienInfoScreen(const AlienProperties& alien) {
  if (_alienInfoScreenInstantiated) {
    // Kept from an earlier tap: it shows the alien tapped now.
    _alienInfoScreenInstantiated->Init(alien);
    // Opened after Init, so that the previous alien's data is not what appears.
    _alienInfoScreenInstantiated->Open(false);
    return;
  }
  if (!_alienInfoScreenPrefab) return;
  // Made as a child of the bag, so it lies over the bag and goes away with it.
  auto object = engine::Instantiate(_alienInfoScreenPrefab, engine::Ref<engine::GameObject>(&gameObject()));
  _alienInfoScreenInstantiated = object ? object->GetComponent<AlienInfoScreen>() : engine::Ref<AlienInfoScreen>{};
  if (_alienInfoScreenInstantiated) _alienInfoScreenInstantiated->Init(alien);
}

}  // namespace game
