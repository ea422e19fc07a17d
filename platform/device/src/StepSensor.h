#pragma once
// The step sensor during one run. A walk adds a step for every stride of it, keeping the part of a
// stride left over for the next metres.
#include "device/DeviceProfile.h"

namespace device::detail {

class StepSensor {
 public:
  void Reset(const StepCounterProfile& profile);

  bool present() const { return _present; }
  bool enabled() const { return _enabled; }
  void Enable();
  void Disable() { _enabled = false; }
  // reaching: whether the system lets the readings reach the app.
  int Read(bool reaching) const;
  void Add(int steps);
  void Walk(double metres);

 private:
  double _stride = 0.0;            // metres a step; 0: a walk counts no steps
  double _metresNotCounted = 0.0;  // less than a stride
  bool _present = true;
  bool _enabled = false;
  int _steps = 0;
};

}  // namespace device::detail
