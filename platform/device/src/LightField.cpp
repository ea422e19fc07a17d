#include "LightField.h"

#include "checkedjson/CheckedJson.h"

namespace device::detail {

namespace {

constexpr const char* kEntryForm = "a brightness of 0 or more, null, or {\"color\": [r, g, b, a], \"brightness\": x}";

std::optional<float> Level(const FieldValue& value) {
  const auto number = value.Number();
  if (!number || *number < 0) return std::nullopt;
  return static_cast<float>(*number);
}

std::optional<std::optional<LightEstimate>> JsonEntry(const nlohmann::json& entry) {
  if (entry.is_null()) return std::optional<LightEstimate>{};
  if (const auto grey = Level(FieldValue::FromJson(entry))) return std::optional(LightEstimate::Grey(*grey));
  if (!entry.is_object() || entry.size() != 2 || !entry.contains("color") || !entry.contains("brightness"))
    return std::nullopt;
  const auto& color = entry["color"];
  const auto brightness = Level(FieldValue::FromJson(entry["brightness"]));
  if (!brightness || !color.is_array() || color.size() != 4) return std::nullopt;
  float channels[4] = {};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto channel = Level(FieldValue::FromJson(color[i]));
    if (!channel) return std::nullopt;
    channels[i] = *channel;
  }
  return std::optional(LightEstimate{Color{channels[0], channels[1], channels[2], channels[3]}, *brightness});
}

bool IsGrey(const LightEstimate& light) {
  const auto& c = light.mainLightColor;
  const float b = light.mainLightBrightness;
  return c.r == b && c.g == b && c.b == b && c.a == 1.0f;
}

}  // namespace

std::string SetLights(Lights& lights, std::string_view key, const FieldValue& value) {
  Lights read;
  const std::string expected = checkedjson::Refusal(key, std::string("must be a list of ") + kEntryForm) + ", not ";
  if (const auto* json = value.Json()) {
    if (!json->is_array()) return expected + value.Shown();
    for (const auto& entry : *json) {
      const auto light = JsonEntry(entry);
      if (!light) return expected + "the entry " + entry.dump();
      read.push_back(*light);
    }
  } else {
    for (const auto& item : value.List().value_or(std::vector<std::string>{})) {
      if (item == "none") {
        read.emplace_back();
        continue;
      }
      const auto grey = Level(FieldValue::FromText(item));
      if (!grey) return expected + "the entry \"" + item + "\"";
      read.emplace_back(LightEstimate::Grey(*grey));
    }
  }
  lights = std::move(read);
  return {};
}

nlohmann::json LightsJson(const Lights& lights) {
  auto list = nlohmann::json::array();
  for (const auto& light : lights) {
    if (!light) {
      list.push_back(nullptr);
    } else if (IsGrey(*light)) {
      list.push_back(light->mainLightBrightness);
    } else {
      const auto& c = light->mainLightColor;
      list.push_back({{"color", {c.r, c.g, c.b, c.a}}, {"brightness", light->mainLightBrightness}});
    }
  }
  return list;
}

}  // namespace device::detail
