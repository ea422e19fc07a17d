#pragma once
// The camera's light as a profile names it, one entry a frame: a brightness for white light of that
// brightness, none (null, or "none" in an override) for a frame without an estimate, or in a file
// { "color": [r, g, b, a], "brightness": x }.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FieldValue.h"
#include "device/LightEstimate.h"

namespace device::detail {

using Lights = std::vector<std::optional<LightEstimate>>;

// The error, or empty; lights are left as they were on an error.
std::string SetLights(Lights& lights, std::string_view key, const FieldValue& value);
nlohmann::json LightsJson(const Lights& lights);

}  // namespace device::detail
