/*
 * Takes a beacon from closed to open and builds the object tree it runs on. Enabling it reads the
 * invasion flag, shows the matching portal, switches the trigger area off and turns the portal to
 * the camera. Opening it plays the feedback and sets the animator of the portal picked by that
 * same flag. Once the trigger area is on, its event reaches SetHasPlayer, and HasPlayer tells
 * others whether the camera stands inside.
 */
#include "Scripts/AR/ARSpawnPoint.h"

#include "Scripts/AR/ARSpawnTriggerArea.h"
#include "Scripts/AR/FightMode.h"
#include "Scripts/Core/Data/Local/RuntimeSharedVariables.h"
#include "Scripts/Misc/Helper.h"
#include "Scripts/Units/Feedback/SpawnBeconFeedBackController.h"
#include "Scripts/Units/FightLayers.h"
#include "engine/Find.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"

namespace game {

void ARSpawnPoint::OnEnable() {
  _isInvasionOn = RuntimeSharedVariables::LastInvasionInfo().has_value();
  // The subscription outlives a disable and is removed in OnDestroy. Remembering the trigger keeps
  // a second enable from adding the same handler again.
  if (_trigger && _listenedTrigger != _trigger) {
    _trigger->OnAllignedBody.Add(this, &ARSpawnPoint::SetHasPlayer);
    _listenedTrigger = _trigger;
  }
  SetTriggerArea(false);
  SetBeaconVisual(_isInvasionOn);
  FacePortalsToPlayer();
}

void ARSpawnPoint::OnDisable() {
  if (_feedbackController) _feedbackController->StopScanningFeedBack();
}

void ARSpawnPoint::OnDestroy() {
  if (_listenedTrigger) _listenedTrigger->OnAllignedBody.Remove(this, &ARSpawnPoint::SetHasPlayer);
  _listenedTrigger = {};
}

void ARSpawnPoint::SetTriggerArea(bool on) {
  if (_trigger) _trigger->gameObject().SetActive(on);
}

void ARSpawnPoint::SetBeaconVisual(bool isInvasionOn) {
  transform().SetLocalScale(FightMode::UsesAR() ? _sizes.ARScale : _sizes.NonARScale);
  if (_beaconNormalAnimator) _beaconNormalAnimator->gameObject().SetActive(!isInvasionOn);
  if (_beaconInvasionAnimator) _beaconInvasionAnimator->gameObject().SetActive(isInvasionOn);
}

void ARSpawnPoint::SetBeaconActive() {
  if (_feedbackController) {
    _feedbackController->PlayOpenFeedBack();
    _feedbackController->PlayScanningFeedBack();
  }
  const auto& animator = _isInvasionOn ? _beaconInvasionAnimator : _beaconNormalAnimator;
  if (animator) animator->SetBool(ANIM_ACTIVE, true);
}

// Turns the portal's parent and not the root, so the tap, check and trigger boxes beside it keep
// their orientation. Without a camera the old rotation stays.
void ARSpawnPoint::FacePortalsToPlayer() {
  const auto camera = engine::MainCamera();
  if (!_beconParent || !camera) return;
  auto& portal = _beconParent->transform();
  portal.SetRotation(Helper::LookAtObjectNoTilt(camera->transform().position(), portal));
}

void ARSpawnPoint::SelectPortal() {
  SetBeaconActive();
  SetTriggerArea(true);
}

// The two boxes are switched off themselves as well as the root, so they stay off even if the root
// is activated again.
void ARSpawnPoint::TurnOffSpawn() {
  gameObject().SetActive(false);
  if (_interactBox) _interactBox->SetActive(false);
  if (_overLapBox) _overLapBox->SetActive(false);
}

engine::Template ARSpawnPoint::CreateTemplate() {
  engine::Template beacon;
  beacon.name = TEMPLATE_NAME;
  beacon.build = [](engine::GameObject& root) {
    const auto rootRef = engine::RefTo(&root);
    // First child: the check box of the placer (1.2 m wide, 2 m tall).
    auto overlap = engine::GameObject::Create("OverlapBox", rootRef);
    // The placer halves this local scale to (0.6, 1, 0.6) for its overlap test, so changing it
    // changes how close two beacons may stand. This object must stay the root's first child,
    // because the placer reads child 0.
    overlap->transform().SetLocalScale({1.2f, 2.0f, 1.2f});
    overlap->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    overlap->SetLayer(FightLayers::BEACON_CHECK);
    overlap->AddComponent<physics::BoxCollider>()->SetIsTrigger(true);

    auto portal = engine::GameObject::Create("Beacon", rootRef);
    auto normal = engine::GameObject::Create("NormalPortal", portal);
    auto normalAnimator = normal->AddComponent<anim::Animator>();
    normalAnimator->LoadController("Animations/SpawnBeacon");
    auto invasion = engine::GameObject::Create("InvasionPortal", portal);
    auto invasionAnimator = invasion->AddComponent<anim::Animator>();
    invasionAnimator->LoadController("Animations/SpawnBeacon");

    // The tap collider: the portal's frame, 1 m wide and 2 m tall.
    auto interact = engine::GameObject::Create("InteractBox", rootRef);
    // Half the height of 2 m: the box then reaches from the beacon's base to its top.
    interact->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    interact->SetLayer(FightLayers::BEACON_INTERACT);
    interact->AddComponent<physics::BoxCollider>()->SetSize(glm::vec3(1.0f, 2.0f, 1.0f));

    // The area to stand in: 3 m around the portal, up to 3 m high. The body lets it meet a camera
    // that has none.
    auto trigger = engine::GameObject::Create("TriggerArea", rootRef);
    // A 3 m cube centred at 1.5 m starts at the base and reaches 1.5 m to each side, before the
    // root's scale is applied.
    trigger->transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
    auto area = trigger->AddComponent<physics::BoxCollider>();
    area->SetIsTrigger(true);
    area->SetSize(glm::vec3(3.0f, 3.0f, 3.0f));
    auto body = trigger->AddComponent<physics::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto triggerArea = trigger->AddComponent<ARSpawnTriggerArea>();

    auto feedback = root.AddComponent<SpawnBeconFeedBackController>();
    feedback->OpenFeedBack(audio::FeedbackPlayer::Create({"Fx/Beacon/Open", 1.0, false}, audio::Track::Sfx));
    feedback->ScanFeedBack(audio::FeedbackPlayer::Create({"Fx/Beacon/Scanning", 2.0, true}, audio::Track::Sfx));

    auto point = root.AddComponent<ARSpawnPoint>();
    point->_feedbackController = feedback;
    point->_sizes = ScaleSettings{glm::vec3(1.0f), glm::vec3(1.5f)};
    point->_beconParent = portal;
    point->_interactBox = interact;
    point->_overLapBox = overlap;
    point->_beaconNormalAnimator = normalAnimator;
    point->_beaconInvasionAnimator = invasionAnimator;
    point->_trigger = triggerArea;
  };
  return beacon;
}

}  // namespace game
