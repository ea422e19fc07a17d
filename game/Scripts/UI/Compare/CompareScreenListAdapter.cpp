/*
 * Feeds the compare list and keeps its cards up to date. RetrieveDataAndUpdate stores the selected
 * item and its charge timer, then replaces the data and notifies the list; BindCell fills a card
 * from its entry and hands it to the helpers that work out the differences from the selected item.
 * The card bound last is remembered as the current one, and Update refreshes its charge from then
 * on. The arrows and the header counter both take their position from the snapper, and a tap on a
 * picture is passed on through OnSlotClicked.
 */
#include "Scripts/UI/Compare/CompareScreenListAdapter.h"

#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "Scripts/Core/Timers/TimerManager.h"
#include "Scripts/Core/Utils/ItemNumberText.h"
#include "Scripts/Manager/IconStorage.h"
#include "Scripts/Scriptables/Items/ChargeableItem.h"
#include "Scripts/Scriptables/Items/OutfitItem.h"
#include "Scripts/Scriptables/Items/ProjectileItem.h"
#include "Scripts/Scriptables/Items/ShieldItem.h"
#include "Scripts/Scriptables/Items/ThrowableItem.h"
#include "Scripts/UI/Compare/CompareScreenItemViewsHolder.h"
#include "Scripts/UI/Compare/DifferenceUIElement.h"
#include "Scripts/UI/Compare/UpperCompareScreen.h"
#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "Scripts/UI/ItemInfo/Bubbles/InteractableUIElement.h"
#include "Scripts/UI/ItemInfo/Bubbles/PopupInfo.h"
#include "Scripts/UI/ItemInfo/ItemTypeIcons.h"
#include "engine/Find.h"
#include "ui/Format.h"

namespace game {

namespace {

// Charge timers are keyed by the item's instance id written as text. Without a timer manager the
// result is an empty reference, which callers treat as "not charging".
engine::Ref<Timer> ChargeTimer(const InventoryItemInstance& item) {
  if (!TimerManager::Exist()) return {};
  return TimerManager::Instance()->GetTimerById(TimerType::Charge, std::to_string(item.InstanceId));
}

// A missing timer and one that has run out count the same, so callers need no separate null test.
bool Counting(const engine::Ref<Timer>& timer) { return timer && timer->SecondsLeft() > 0; }

std::string ChargeText(float charge, float maximum) {
  return ui::Format("{0}/{1}", RoundedText(charge, 1), FloatText(maximum));
}

}  // namespace

// With 5 cards and index 4 in the middle, (4 + 1) % 5 wraps to 0. An empty list gives 0, which
// also avoids a modulo by zero.
int CompareScrollviewArrows::GetNextIndex(int middle, int count) { return count <= 0 ? 0 : (middle + 1) % count; }
// The count is added first because % keeps the sign of a negative operand: from index 0 of 5
// cards, (5 + 0 - 1) % 5 gives 4, not -1.
int CompareScrollviewArrows::GetPrevIndex(int middle, int count) { return count <= 0 ? 0 : (count + middle - 1) % count; }

void CompareScreenListAdapter::Start() {
  _scrollviewHelper = {};
  _upperCompareScreen = engine::FindObjectOfType<UpperCompareScreen>();
  if (!Snapper) Snapper = GetComponent<ui::ListSnapper>();
  // Attaches only if the list doesn't already use this adapter, as it does when the screen
  // template has wired it.
  if (_list && _list->adapter() != this) _list->SetAdapter(this);
}

// Both parameters are taken by value on purpose: the routine suspends at once, and references to
// the caller's objects could dangle by the time it resumes.
engine::Routine CompareScreenListAdapter::RetrieveDataAndUpdate(std::vector<Item> items, Item selected) {
  co_await engine::WaitForEndOfFrame{};
  // The selected item and its timer are set before the list is notified, because binding a card
  // compares against them.
  _itemInstance = selected;
  _instanceTimer = selected ? ChargeTimer(*selected) : engine::Ref<Timer>{};
  if (_upperCompareScreen) _upperCompareScreen->UpdateText(0, 0);
  Data.clear();
  OnDataRetrieved(items);
}

void CompareScreenListAdapter::OnDataRetrieved(const std::vector<Item>& items) {
  Data = items;
  if (_list) _list->NotifyDataChanged();
  UpdateHeader();
}

// An index out of range is clamped: with 4 cards, -3 inserts at the front and 9 appends. The items
// must not be the Data vector itself, since a vector can't insert a range of its own elements.
void CompareScreenListAdapter::AddItemsAt(int index, const std::vector<Item>& items) {
  index = std::clamp(index, 0, static_cast<int>(Data.size()));
  Data.insert(Data.begin() + index, items.begin(), items.end());
  if (_list) _list->NotifyDataChanged();
}

void CompareScreenListAdapter::RemoveItemsFrom(int index, int count) {
  const int size = static_cast<int>(Data.size());
  // The index is clamped first because the limit on the count depends on it: removing 10 from
  // index 3 of 5 cards removes 2, and a negative count removes none.
  index = std::clamp(index, 0, size);
  count = std::clamp(count, 0, size - index);
  Data.erase(Data.begin() + index, Data.begin() + index + count);
  if (_list) _list->NotifyDataChanged();
}

void CompareScreenListAdapter::SetItems(const std::vector<Item>& items) { OnDataRetrieved(items); }

void CompareScreenListAdapter::SetCellPrefab(const engine::Template& card, float width) {
  if (!_list) return;
  // Works on a copy of the current layout and changes only the cell width, so the height, spacing
  // and scroll set up earlier are kept.
  auto layout = _list->layout();
  layout.cellSize.x = width;
  _list->Setup(_list->scroll(), card, layout);
}

void CompareScreenListAdapter::UpdateHeader() {
  if (!_upperCompareScreen) return;
  const int middle = Snapper ? Snapper->NearestIndex() : 0;
  // The snapper counts from 0 and the header from 1: index 2 of 5 cards is sent as 3 and 5.
  _upperCompareScreen->UpdateText(middle + 1, static_cast<int>(Data.size()));
}

void CompareScreenListAdapter::OnSlotClickedInvoke(int index) {
  if (index < 0 || index >= static_cast<int>(Data.size())) return;
  // Copies the shared pointer, so the item stays alive and the reference valid even if a listener
  // replaces Data while it handles the tap.
  const auto item = Data[static_cast<std::size_t>(index)];
  OnSlotClicked.Invoke(item);
}

void CompareScreenListAdapter::SnapToIndex(int index) {
  if (Snapper) Snapper->SnapTo(index);
}

std::unique_ptr<ui::CellHolder> CompareScreenListAdapter::CreateHolder() {
  return std::make_unique<CompareScreenItemViewsHolder>();
}

void CompareScreenListAdapter::OnCellCreated(ui::CellHolder& holder) {
  auto& card = static_cast<CompareScreenItemViewsHolder&>(holder);
  // Count and position are read through lambdas when an arrow is tapped, not when the card is
  // created, because both change afterwards.
  const auto count = [this] { return static_cast<int>(Data.size()); };
  const auto middle = [this] { return Snapper ? Snapper->NearestIndex() : 0; };
  if (card.SnapToNext)
    card.SnapToNext->onClick.Connect([=, this] { SnapToIndex(CompareScrollviewArrows::GetNextIndex(middle(), count())); }, this);
  if (card.SnapToPrev)
    card.SnapToPrev->onClick.Connect([=, this] { SnapToIndex(CompareScrollviewArrows::GetPrevIndex(middle(), count())); }, this);
  // Captures the card by reference and reads its index at the tap, so a card rebound to another
  // entry reports the new one. The holder must outlive this connection.
  if (card.ItemButton) card.ItemButton->onClick.Connect([this, &card] { OnSlotClickedInvoke(card.itemIndex); }, this);
}

std::string CompareScreenListAdapter::DetermineSlotSprite(const InventoryItemInstance& item) const {
  return item.ItemTemplate->InventoryItemRarity == InventoryItemRarity::Mythical ? _params.MythicalSlotSprite
                                                                                 : _params.ActiveSlotSprite;
}

std::string CompareScreenListAdapter::DetermineRaritySprite(const InventoryItemInstance& item) const {
  switch (item.ItemTemplate->InventoryItemRarity) {
    case InventoryItemRarity::Common: return _params.Common;
    case InventoryItemRarity::Uncommon: return _params.Uncommon;
    case InventoryItemRarity::Rare: return _params.Rare;
    case InventoryItemRarity::Legendary: return _params.Legendary;
    case InventoryItemRarity::Mythical: return _params.Mythical;
  }
  // Reached only by a rarity value outside the listed ones, which is then shown as common.
  return _params.Common;
}

void CompareScreenListAdapter::BindCell(ui::CellHolder& holder) {
  auto& card = static_cast<CompareScreenItemViewsHolder&>(holder);
  // The index or entry may not be usable; returning here leaves both the card and the remembered
  // current card as they were.
  if (holder.itemIndex < 0 || holder.itemIndex >= static_cast<int>(Data.size())) return;
  const auto& c = Data[static_cast<std::size_t>(holder.itemIndex)];
  if (!c || !c->ItemTemplate) return;
  // From here on Update works on this card and item. The pointer is not owned, so the holder has
  // to stay alive while it is remembered.
  _currentViewsHolder = &card;
  _currentModel = c;
  // Closes bubbles opened from cards under this list, which would otherwise stay up while a card
  // changes to another item.
  for (const auto& bubble : gameObject().GetComponentsInChildren<PopupInfo>(true)) engine::Destroy(bubble->gameObject());
  UpdateHeader();

  // With a single card there is nowhere to scroll to, so dragging is turned off and both arrows
  // become inactive.
  const bool several = Data.size() > 1;
  if (_list && _list->scroll()) _list->scroll()->SetHorizontal(several);
  for (const auto& [arrow, active, inactive] :
       {std::tuple{card.SnapToNext, _params.ArrowRightActive, _params.ArrowRightInactive},
        std::tuple{card.SnapToPrev, _params.ArrowLeftActive, _params.ArrowLeftInactive}}) {
    if (!arrow) continue;
    arrow->SetInteractable(several);
    if (auto image = arrow->GetComponent<ui::Image>()) image->SetSprite(several ? active : inactive);
  }
  const auto& definition = *c->ItemTemplate;
  if (card.ItemImage && IconStorage::Exist())
    card.ItemImage->SetSprite(
        IconStorage::Instance()->GetIcon(definition.FriendlyID, definition.CatalogItemType, SpriteSize::Default).value_or(""));
  if (card.SlotImage) card.SlotImage->SetSprite(DetermineSlotSprite(*c));
  if (card.Equipped) card.Equipped->gameObject().SetActive(c->IsEquipped);
  if (card.Rarity) card.Rarity->SetSprite(DetermineRaritySprite(*c));
  if (card.ItemName) card.ItemName->SetText(definition.Title.Neutral);

  const auto* chargeable = dynamic_cast<const ChargeableItem*>(&definition);
  if (card.ChargeAmountToggler) {
    card.ChargeAmountToggler->Toggle(chargeable != nullptr);
    if (card.ProgressBarTypeCharge) card.ProgressBarTypeCharge->SetEnabled(chargeable != nullptr);
    if (chargeable) {
      // Starts at full, for example "100/100"; while a charge timer counts, Update replaces this
      // with the live value.
      if (card.ChargeAmount) card.ChargeAmount->SetText(ui::Format("{0}/{1}", FloatText(chargeable->MaxCharge), FloatText(chargeable->MaxCharge)));
      _modelTimer = ChargeTimer(*c);
    }
  }
  if (card.DurabilityAmount) {
    const auto* durable = dynamic_cast<const IDurable*>(&definition);
    const float durability = c->ItemInstanceProperty ? c->ItemInstanceProperty->Durability : 0.0f;
    // The current value is 0 if the instance has no property record, and the part after the slash
    // stays blank if the definition is not durable.
    card.DurabilityAmount->SetText(FloatText(durability) + "/" + (durable ? FloatText(durable->GetMaxDurability()) : ""));
  }

  ItemTypeIconViews types{card.TypePrimary, card.TypePrimaryElement, card.TypeSecondary, card.TypeSecondaryElement};
  // The first matching type wins, so a throwable is handled by its own branch before the general
  // weapon test is reached.
  if (const auto* outfit = dynamic_cast<const OutfitItem*>(&definition)) {
    if (card.Type) SetPrimaryType(types, EnumName(outfit->OutfitType), false);
    _scrollviewOutfitHelper.DetermineOutfitStats(card, *c);
  } else if (dynamic_cast<const ShieldItem*>(&definition)) {
    if (_itemInstance) _scrollviewShieldHelper.DetermineShieldStats(card, *c, *_itemInstance);
  } else if (const auto* throwable = dynamic_cast<const ThrowableItem*>(&definition)) {
    SetPrimaryType(types, EnumName(throwable->BasicDamageType), false);
    _scrollviewWeaponHelper.DetermineWeaponStats(card, *c);
  } else if (const auto* weapon = dynamic_cast<const WeaponItem*>(&definition)) {
    if (card.AmmoElement) {
      const auto* gun = dynamic_cast<const ProjectileItem*>(weapon);
      // Only projectile weapons carry an ammo type; other weapons that get here show the "default"
      // entry.
      card.AmmoElement->SetAmmo(gun ? EnumName(gun->AmmoType) : AMMO_DEFAULT);
    }
    SetWeaponTypes(types, *weapon);
    _scrollviewWeaponHelper.DetermineWeaponStats(card, *c);
  }
  // Everything below is a comparison, so without a selected item the card shows just its own
  // values.
  if (!_itemInstance || !_itemInstance->ItemTemplate) return;
  _scrollviewHelper.DetermineProgressBarsFillAmount(card, *c, *_itemInstance, _instanceTimer, _modelTimer);
  CompareScrollviewHelper::DetermineStatDifferences(card, *c, *_itemInstance);
}

void CompareScreenListAdapter::UpdateChargeAmount(const engine::Ref<Timer>& timer, const ChargeableItem& definition) {
  if (!_currentViewsHolder || !_currentModel) return;
  // Works back from the time left: with a maximum of 100, a rate of 2 and 15 seconds left the
  // charge is 100 - 30 = 70. At 80 seconds the result of -60 is clamped to 0. The upper bound is
  // kept at 0 or more because std::clamp needs ordered bounds. The timer must not be empty.
  const float charge = std::clamp(definition.MaxCharge - timer->SecondsLeft() * definition.RechargeRate, 0.0f,
                                  std::max(definition.MaxCharge, 0.0f));
  if (_currentViewsHolder->ChargeAmount) _currentViewsHolder->ChargeAmount->SetText(ChargeText(charge, definition.MaxCharge));
  if (_itemInstance)
    _scrollviewHelper.DetermineProgressBarsFillAmount(*_currentViewsHolder, *_currentModel, *_itemInstance, _instanceTimer,
                                                      _modelTimer);
}

void CompareScreenListAdapter::Update() {
  if (!_currentModel || !_currentViewsHolder || !_currentModel->ItemTemplate) return;
  const auto* record = AsChargeable(_currentModel->ItemInstanceProperty.get());
  const auto* definition = dynamic_cast<const ChargeableItem*>(_currentModel->ItemTemplate.get());
  if (!record || !definition) return;
  const auto id = std::to_string(_currentModel->InstanceId);
  // Looks the timer up again in two cases: none is held though the charge has not yet ended, or
  // the one held belongs to a different item than the current card.
  if ((!_modelTimer && record->TimeEnd >= engine::Time::UtcNow()) || (_modelTimer && _modelTimer->InstanceId() != id))
    _modelTimer = ChargeTimer(*_currentModel);
  if (Counting(_modelTimer)) {
    UpdateChargeAmount(_modelTimer, *definition);
  } else if (!Counting(_instanceTimer)) {
    // Neither item is charging any more, so the marker is hidden and the charge is written as
    // full.
    if (_currentViewsHolder->DifferenceProgressBarCharge) _currentViewsHolder->DifferenceProgressBarCharge->SetUIElementsVisibility(false);
    if (_currentViewsHolder->ChargeAmount)
      _currentViewsHolder->ChargeAmount->SetText(ui::Format("{0}/{1}", FloatText(definition->MaxCharge), FloatText(definition->MaxCharge)));
  } else if (_itemInstance) {
    // Only the selected item's charge counts: the card keeps its own charge text.
    _scrollviewHelper.DetermineProgressBarsFillAmount(*_currentViewsHolder, *_currentModel, *_itemInstance, _instanceTimer,
                                                      _modelTimer);
  }
}

}  // namespace game
