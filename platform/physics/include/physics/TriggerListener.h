#pragma once
// Implemented by components that want to hear their object's triggers. Each enter is followed by
// exactly one exit: when the pair stops overlapping, or when either collider is disabled,
// deactivated or destroyed. Both arrive in the fixed step after the change. A destroyed collider
// is still readable in its exit (tag, layer, object), but reads as gone (IsGone()).
namespace physics {

class Collider;

class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace physics
