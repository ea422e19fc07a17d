#include "server/TitleStore.h"

#include "server/Database.h"

namespace server {

std::shared_ptr<const TitleContent> LoadTitleContent(Database& db, const std::string& titleId) {
  auto content = std::make_shared<TitleContent>();
  auto data = db.Prepare("SELECT key, value FROM title_data WHERE title = ?");
  data.Bind(1, titleId);
  while (data.Step()) content->data.emplace(data.Text(0), nlohmann::json::parse(data.Text(1)));
  auto items = db.Prepare("SELECT friendly_id, item FROM catalog_items WHERE title = ? ORDER BY position");
  items.Bind(1, titleId);
  while (items.Step()) {
    if (!items.IsNull(0)) content->byFriendlyId.emplace(items.Text(0), content->catalog.size());
    content->catalog.push_back(nlohmann::json::parse(items.Text(1)));
  }
  return content;
}

TitleStore::TitleStore(std::shared_ptr<const TitleContent> content, std::string titleId)
    : _content(std::move(content)), _titleId(std::move(titleId)) {}

std::optional<nlohmann::json> TitleStore::Data(const std::string& key) const {
  const auto found = _content->data.find(key);
  if (found == _content->data.end()) return std::nullopt;
  return found->second;
}

std::optional<nlohmann::json> TitleStore::CatalogItem(const std::string& friendlyId) const {
  const auto found = _content->byFriendlyId.find(friendlyId);
  if (found == _content->byFriendlyId.end()) return std::nullopt;
  return _content->catalog[found->second];
}

}  // namespace server
