// The catalog and the player's inventory, in pages of at most 50 with continuation tokens.
#include <algorithm>
#include <map>
#include <stdexcept>

#include "Operations.h"
#include "server/PlayerStore.h"

namespace server::ops {

using namespace protocol;

namespace {

struct Page {
  std::size_t offset = 0;
  std::size_t count = kMaxPageItems;
};

// A token names the list it pages and where the next page starts; it is only ever handed back.
std::string Token(const char* list, std::size_t offset) { return std::string(list) + ":" + std::to_string(offset); }

// The request's count is in range (its member list says so).
Page ReadPage(int count, const std::string& token, const char* list) {
  Page page;
  page.count = static_cast<std::size_t>(count);
  if (token.empty()) return page;
  const std::string prefix = std::string(list) + ":";
  const std::string digits = token.substr(std::min(prefix.size(), token.size()));
  if (token.rfind(prefix, 0) != 0 || digits.empty() || digits.size() > 9 ||
      digits.find_first_not_of("0123456789") != std::string::npos)
    throw InvalidArgument("the continuation token is not one this list gave");
  page.offset = std::stoul(digits);
  return page;
}

template <class Answer, class Entry, class ToItem>
Answer PageAnswer(const std::vector<Entry>& all, const Page& page, const char* list, ToItem toItem) {
  if (page.offset > all.size()) throw InvalidArgument("the continuation token is past the end of the list");
  Answer answer;
  const std::size_t end = std::min(all.size(), page.offset + page.count);
  for (std::size_t i = page.offset; i < end; ++i) answer.Items.push_back(toItem(all[i]));
  if (end < all.size()) answer.ContinuationToken = Token(list, end);
  return answer;
}

// A catalog item as the service stored it from the content seed.
CatalogItem StoredCatalogItem(const std::string& text) {
  CatalogItem item;
  JsonReadError error;
  if (!JsonRead(nlohmann::json::parse(text), item, error))
    throw std::runtime_error("a stored catalog item does not read: " + error.Text());
  return item;
}

struct InventoryEntry {
  std::int64_t position;  // in the catalog, which orders the pages
  std::string catalogId;
  std::int64_t amount;
};

}  // namespace

SearchItemsResponse SearchItems(Call& call, const SearchItemsRequest& request) {
  const Page page = ReadPage(request.Count, request.ContinuationToken, "catalog");
  auto& db = call.core.db;
  const auto read = db.Read();
  std::vector<std::string> items;
  auto query = db.Prepare("SELECT item FROM catalog_items WHERE title = ? ORDER BY position");
  query.Bind(1, call.title.id);
  while (query.Step()) items.push_back(query.Text(0));
  return PageAnswer<SearchItemsResponse>(items, page, "catalog", StoredCatalogItem);
}

GetInventoryItemsResponse GetInventoryItems(Call& call, const GetInventoryItemsRequest& request) {
  const Page page = ReadPage(request.Count, request.ContinuationToken, "inventory");
  auto& db = call.core.db;
  const auto read = db.Read();
  const PlayerStore player(db, call.account, call.now);
  std::map<std::string, std::int64_t> amounts;  // friendly ID -> stack amount or number of instances
  for (const auto& stack : player.Stacks()) amounts[stack.friendlyId] += stack.amount;
  for (const auto& instance : player.Instances()) amounts[instance.friendlyId] += 1;

  std::vector<InventoryEntry> entries;
  for (const auto& [friendlyId, amount] : amounts) {
    auto query = db.Prepare(
        "SELECT position, item_id FROM catalog_items WHERE title = ? AND friendly_id = ? ORDER BY position LIMIT 1");
    query.Bind(1, call.title.id).Bind(2, friendlyId);
    if (query.Step()) {
      entries.push_back({query.Int(0), query.Text(1), amount});
    } else {
      call.core.Report("[Service] the inventory of " + call.SessionAccount().playerId + " holds " + friendlyId +
                       ", which the catalog of " + call.title.id + " lacks; left out of its pages");
    }
  }
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
  return PageAnswer<GetInventoryItemsResponse>(entries, page, "inventory", [](const InventoryEntry& e) {
    return InventoryItem{e.catalogId, static_cast<int>(e.amount)};
  });
}

}  // namespace server::ops
