#include "ar/VirtualRoom.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "checkedjson/CheckedJson.h"
#include "engine/Json.h"
#include "engine/Transform.h"

namespace ar {

namespace {

using nlohmann::json;

struct Invalid {
  std::string message;
};

// A fault of the member key of the object at where: "plane 3: \"center\" must be a list".
[[noreturn]] void Refuse(const std::string& where, const char* key, std::string_view fault) {
  throw Invalid{where + ": " + checkedjson::Refusal(key, fault)};
}

const json& Need(const json& o, const char* key, const std::string& where) {
  if (auto fault = checkedjson::ObjectFault(o)) throw Invalid{where + " " + *fault};
  const auto it = o.find(key);
  if (it == o.end()) Refuse(where, key, checkedjson::kMissing);
  return *it;
}

double Number(const json& v, const std::string& where) {
  if (auto fault = checkedjson::NumberFault(v)) throw Invalid{where + " " + *fault};
  return v.get<double>();
}

double Time(const json& o, const char* key, const std::string& where) {
  const double t = Number(Need(o, key, where), where + ": \"" + key + "\"");
  if (t < 0.0) Refuse(where, key, "must not be below 0");
  return t;
}

template <int N>
glm::vec<N, float> Vector(const json& v, const std::string& where) {
  if (!v.is_array() || v.size() != N) throw Invalid{where + " must be a list of " + std::to_string(N) + " numbers"};
  glm::vec<N, float> out(0.0f);
  for (int i = 0; i < N; ++i) out[i] = static_cast<float>(Number(v[static_cast<std::size_t>(i)], where));
  return out;
}

const json& List(const json& o, const char* key, const std::string& where) {
  static const json empty = json::array();
  const auto it = o.find(key);
  if (it == o.end()) return empty;
  if (auto fault = checkedjson::ListFault(*it)) Refuse(where, key, *fault);
  return *it;
}

PlaneAlignment AlignmentOf(const std::string& text, const std::string& where) {
  for (auto a : {PlaneAlignment::None, PlaneAlignment::HorizontalUp, PlaneAlignment::HorizontalDown,
                 PlaneAlignment::Vertical, PlaneAlignment::NotAxisAligned})
    if (text == PlaneAlignmentName(a)) return a;
  throw Invalid{where + ": alignment \"" + text + "\" is not one of None, HorizontalUp, HorizontalDown, Vertical, NotAxisAligned"};
}

glm::vec2 Size(const json& v, const std::string& where) {
  const glm::vec2 s = Vector<2>(v, where);
  if (s.x <= 0.0f || s.y <= 0.0f) throw Invalid{where + " must be above 0 both ways"};
  return s;
}

RoomPlane ReadPlane(const json& p) {
  RoomPlane plane;
  const json& id = Need(p, "id", "a plane");
  if (auto fault = checkedjson::WholeNumberFault(id, 1)) throw Invalid{"a plane's " + checkedjson::Refusal("id", *fault)};
  plane.id = id.get<std::uint64_t>();
  const std::string where = "plane " + std::to_string(plane.id);
  const json& alignment = Need(p, "alignment", where);
  if (auto fault = checkedjson::TextFault(alignment)) Refuse(where, "alignment", *fault);
  plane.alignment = AlignmentOf(alignment.get<std::string>(), where);
  plane.center = Vector<3>(Need(p, "center", where), where + ": \"center\"");
  const glm::vec3 normal = Vector<3>(Need(p, "normal", where), where + ": \"normal\"");
  if (glm::length(normal) < 1e-6f) throw Invalid{where + ": \"normal\" must not be zero"};
  plane.normal = glm::normalize(normal);
  plane.size = Size(Need(p, "size", where), where + ": \"size\"");
  plane.appearsAt = p.contains("appearsAt") ? Time(p, "appearsAt", where) : 0.0;
  for (const json& g : List(p, "grows", where)) {
    PlaneGrowth growth;
    growth.at = Time(g, "at", "a growth of " + where);
    growth.size = Size(Need(g, "size", where), "a growth of " + where + ": \"size\"");
    plane.grows.push_back(growth);
  }
  std::stable_sort(plane.grows.begin(), plane.grows.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
  if (p.contains("removedAt") && !p["removedAt"].is_null()) {
    plane.removedAt = Time(p, "removedAt", where);
    if (*plane.removedAt <= plane.appearsAt) throw Invalid{where + " is removed before it appears"};
  }
  return plane;
}

VirtualRoom Read(const json& root) {
  if (auto fault = checkedjson::ObjectFault(root)) throw Invalid{"the room " + *fault};
  VirtualRoom room;
  for (const json& p : List(root, "planes", "the room")) {
    RoomPlane plane = ReadPlane(p);
    for (const auto& other : room.planes)
      if (other.id == plane.id) throw Invalid{"plane " + std::to_string(plane.id) + " is defined twice"};
    room.planes.push_back(std::move(plane));
  }
  std::sort(room.planes.begin(), room.planes.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  if (const auto it = root.find("camera"); it != root.end()) {
    const json& camera = *it;
    if (auto fault = checkedjson::ObjectFault(camera)) throw Invalid{"the room's " + checkedjson::Refusal("camera", *fault)};
    if (const auto loop = camera.find("loop"); loop != camera.end()) {
      if (auto fault = checkedjson::BoolFault(*loop)) throw Invalid{"the camera's " + checkedjson::Refusal("loop", *fault)};
      room.cameraLoops = loop->get<bool>();
    }
    for (const json& k : List(camera, "keys", "the camera")) {
      CameraKey key;
      key.at = Time(k, "at", "a camera key");
      key.pose.position = Vector<3>(Need(k, "position", "a camera key"), "a camera key's \"position\"");
      const glm::vec3 euler = k.contains("rotation") ? Vector<3>(k["rotation"], "a camera key's \"rotation\"") : glm::vec3(0.0f);
      key.pose.rotation = engine::Transform::FromEuler(euler);
      room.camera.push_back(key);
    }
    std::stable_sort(room.camera.begin(), room.camera.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
  }
  for (const json& b : List(root, "brightness", "the room")) {
    BrightnessKey key;
    key.at = Time(b, "at", "a brightness key");
    key.brightness = static_cast<float>(Number(Need(b, "value", "a brightness key"), "a brightness key's \"value\""));
    if (key.brightness < 0.0f || key.brightness > 1.0f) throw Invalid{"a brightness \"value\" must be from 0 to 1"};
    room.brightness.push_back(key);
  }
  std::stable_sort(room.brightness.begin(), room.brightness.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
  return room;
}

template <class Key, class Mix>
auto Between(const std::vector<Key>& keys, double t, Mix mix) {
  if (t <= keys.front().at) return mix(keys.front(), keys.front(), 0.0f);
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t < keys[i].at) {
      const double span = keys[i].at - keys[i - 1].at;
      return mix(keys[i - 1], keys[i], static_cast<float>(span > 0.0 ? (t - keys[i - 1].at) / span : 1.0));
    }
  }
  return mix(keys.back(), keys.back(), 0.0f);
}

}  // namespace

const char* PlaneAlignmentName(PlaneAlignment alignment) {
  switch (alignment) {
    case PlaneAlignment::None: return "None";
    case PlaneAlignment::HorizontalUp: return "HorizontalUp";
    case PlaneAlignment::HorizontalDown: return "HorizontalDown";
    case PlaneAlignment::Vertical: return "Vertical";
    case PlaneAlignment::NotAxisAligned: return "NotAxisAligned";
  }
  return "None";
}

glm::vec2 RoomPlane::SizeAt(double t) const {
  glm::vec2 s = size;
  for (const auto& g : grows)
    if (t >= g.at) s = g.size;
  return s;
}

Pose VirtualRoom::CameraAt(double t) const {
  if (camera.empty()) return {};
  const double last = camera.back().at;
  if (cameraLoops && last > 0.0) t = std::fmod(t, last);
  return Between(camera, t, [](const CameraKey& a, const CameraKey& b, float k) {
    return Pose{a.pose.position + (b.pose.position - a.pose.position) * k, glm::slerp(a.pose.rotation, b.pose.rotation, k)};
  });
}

std::optional<float> VirtualRoom::BrightnessAt(double t) const {
  if (brightness.empty()) return std::nullopt;
  return Between(brightness, t, [](const BrightnessKey& a, const BrightnessKey& b, float k) {
    return a.brightness + (b.brightness - a.brightness) * k;
  });
}

RoomLoad ParseRoom(const std::string& name, const std::string& jsonText) {
  auto parsed = engine::ParseJson(jsonText, 1u << 20, 16);
  if (!parsed.value) return {std::nullopt, "AR room \"" + name + "\": " + parsed.error};
  try {
    return {Read(*parsed.value), {}};
  } catch (const Invalid& e) {
    return {std::nullopt, "AR room \"" + name + "\": " + e.message};
  }
}

RoomLoad LoadRoom(const std::string& path) {
  // Rooms come from the content folder only.
  if (path.find("..") != std::string::npos || std::filesystem::path(path).is_absolute())
    return {std::nullopt, "AR room \"" + path + "\": not a path inside the content folder"};
  const std::filesystem::path file = std::filesystem::path(engine::Assets::Root()) / (path + ".json");
  std::ifstream in(file, std::ios::binary);
  if (!in) return {std::nullopt, "AR room \"" + path + "\": no file " + file.string()};
  std::ostringstream text;
  text << in.rdbuf();
  return ParseRoom(path, text.str());
}

}  // namespace ar
