#include "Scripts/Scriptables/DesignerAsset.h"

#include "engine/Json.h"

namespace game::json_detail {

bool ReadDesignerAsset(const std::string& path, const ReadFunction& read) {
  const auto json = engine::Assets::LoadJson(path);
  return json && ReadJson(*json, path, read);
}

}  // namespace game::json_detail
