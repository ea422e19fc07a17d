#include "server/TitleStore.h"

namespace server {

TitleStore::TitleStore(std::shared_ptr<const TitleContent> content, std::string titleId)
    : _content(std::move(content)), _titleId(std::move(titleId)) {}

const nlohmann::json* TitleStore::Data(const std::string& key) const {
  const auto found = _content->data.find(key);
  return found == _content->data.end() ? nullptr : &found->second;
}

std::optional<nlohmann::json> TitleStore::CatalogItem(const std::string& friendlyId) const {
  const auto found = _content->byFriendlyId.find(friendlyId);
  if (found == _content->byFriendlyId.end()) return std::nullopt;
  return _content->catalog[found->second];
}

}  // namespace server
