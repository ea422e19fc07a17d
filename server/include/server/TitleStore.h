#pragma once
// A title's content as cloud functions read it: title data and catalog items (as the client sees
// them), seeded from the content folder at start. The seed replaces the content at each start and
// nothing changes it while the service runs, so it is parsed once (TitleContent), as the texts the
// store keeps read, and every call reads the same parsed values, outside the store's writer.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct TitleContent {
  std::map<std::string, nlohmann::json> data;
  std::vector<nlohmann::json> catalog;  // in catalog order
  std::map<std::string, std::size_t> byFriendlyId;  // the first item of each friendly ID
};

class TitleStore {
 public:
  TitleStore(std::shared_ptr<const TitleContent> content, std::string titleId);

  const std::string& TitleId() const { return _titleId; }
  // The parsed value itself (none: no such key), which lives as long as the content: rules read
  // it at every call, and a copy cost more than what they read of it.
  const nlohmann::json* Data(const std::string& key) const;
  // The catalog item whose "FriendlyId" alternate ID is friendlyId.
  std::optional<nlohmann::json> CatalogItem(const std::string& friendlyId) const;
  // Every catalog item, in catalog order.
  const std::vector<nlohmann::json>& CatalogItems() const { return _content->catalog; }

 private:
  std::shared_ptr<const TitleContent> _content;
  std::string _titleId;
};

}  // namespace server
