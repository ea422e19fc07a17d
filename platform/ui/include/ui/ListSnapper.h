#pragma once
// Snaps a virtual list to its cells: once a drag has ended and the scroll view's glide has slowed
// below a speed, the content moves over a short time so that the line nearest the viewport's middle
// stands centred (as far as the content's ends allow), and onSnapped names its first index.
// SnapTo moves to a given index the same way (arrows, a chooser).
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "ui/VirtualList.h"

namespace ui {

class ListSnapper : public engine::Component {
 public:
  void SetList(const engine::Ref<VirtualList>& list) { _list = list; }
  // Points per second along the axis under which a glide is ended by a snap.
  void SetSnapBelowSpeed(float speed) { _snapBelowSpeed = speed; }
  void SetDuration(float seconds) { _duration = seconds; }

  void SnapTo(int index);
  // The first index of the line nearest the viewport's middle now.
  int NearestIndex() const;
  // The index the list last snapped to (0 before any snap).
  int currentIndex() const { return _current; }
  bool isSnapping() const { return _snapping; }

  // The offset at which the line of that index stands centred, within the content's ends.
  float CentredOffset(int index) const;

  engine::Event<int> onSnapped;

 protected:
  void LateUpdate() override;

 private:
  void Begin(int index);

  engine::Ref<VirtualList> _list;
  float _snapBelowSpeed = 100.0f;
  float _duration = 0.2f;
  bool _snapping = false;
  bool _wasDragged = false;
  int _target = 0;
  int _current = 0;
  float _from = 0.0f;
  float _elapsed = 0.0f;
};

}  // namespace ui
