#include "rules/common/Times.h"

namespace server::rules {

long long LocalDay(UtcTime time, std::chrono::minutes offset) {
  return std::chrono::floor<std::chrono::days>(time + offset).time_since_epoch().count();
}

}  // namespace server::rules
