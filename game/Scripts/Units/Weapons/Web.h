#pragma once
// The catching web: it wraps the first thing it touches; on the alien it asks for a catch roll and
// follows the alien, and once its net has appeared it plays the capture (caught) or the break,
// after which it is destroyed. A web that touches anything else plays the break.
#include <functional>
#include <memory>

#include "Scripts/Scriptables/WebSizingSettings.h"
#include "Scripts/Units/Animation/WebAnimation.h"
#include "Scripts/Units/Feedback/WebFeedBackController.h"
#include "Scripts/Units/Weapons/BaseThrowable.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "physics/Collider.h"

namespace game {

class Web : public BaseThrowable {
 public:
  enum class CatchStatus { None = 0, Failed = 1, Successful = 2 };

  // Designer-set.
  engine::Ref<WebAnimation> _webAnim;  // the net's animation bridge
  engine::Ref<engine::GameObject> _webVisual;  // the net, shown at the first contact
  engine::Ref<physics::Collider> _collider;
  std::shared_ptr<const WebSizingSettings> _webSizingSettings;

  CatchStatus Status() const { return _catchStatus; }
  bool HitTheAlien() const { return _hitAlien; }
  float CatchChance() const { return _catchChance; }
  ThrowableType Kind() const override { return ThrowableType::Web; }

  void Init(const engine::Ref<engine::GameObject>& origin, const DamageSourceInfo& damageSource) override;
  void SetCatchChance(float catchChance) { _catchChance = catchChance; }
  void SetNetSize();
  void UnsubCatchEvents();
  void OnTriggerEnter(physics::Collider& other) override;

  void OnCaughtSuccess();
  void OnCaughtFailed(std::function<void()> onFinished);
  void OnFinishAppearAnim();
  void OnStartSuccCaptureAnim();
  void OnFinishedSuccCaptureAnim();
  void OnFinishedFailCaptureAnim();

 protected:
  void OnEnable() override;
  void OnDisable() override { UnsubCatchEvents(); }
  void Update() override;

 private:
  // Where the net is put on the alien, and the point it follows on it.
  glm::vec3 AlienVisualPoint() const;
  glm::vec3 AlienHoldPoint() const;

  // The feedback controller when it is a web's; none otherwise.
  WebFeedBackController* WebFeedback() const { return dynamic_cast<WebFeedBackController*>(_feedbackController.Get()); }

  float _catchChance = 0.0f;
  CatchStatus _catchStatus = CatchStatus::None;
  bool _hitAlien = false;
  bool _listensToAppear = false;
};

}  // namespace game
