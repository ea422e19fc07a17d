#include "device/LightEstimate.h"

namespace device {

LightEstimate LightEstimate::Grey(float brightness) {
  return LightEstimate{Color{brightness, brightness, brightness, 1.0f}, brightness};
}

}  // namespace device
