/*
 * Builds the state that calls share and holds the steps they have in common. Construction migrates
 * the store, starts the save clock from the last kept time, writes the seed content for both
 * titles, sets up an optional developer account and registers the rules. After that a call finds
 * its title, turns its ticket into an account row ID through Authenticate, and uses the Call
 * helpers to hold what the client sent against that title and account. Save times go through the
 * meta table, so a restart goes on from the latest one.
 */
#include "ServiceCore.h"

#include <algorithm>
#include <iostream>
#include <thread>

#include "Accounts.h"
#include "ContentSeed.h"
#include "Draws.h"
#include "Schema.h"
#include "Validation.h"
#include "rules/Rules.h"

namespace server {

namespace {

constexpr const char* kLastSaveTime = "last_save_time_us";

std::shared_ptr<Clock> ClockOf(const ServiceOptions& options) {
  return options.clock ? options.clock : std::make_shared<SystemClock>();
}

// Migrates the store first: the save clock starts from the latest time it kept.
UtcTime PreparedStore(Database& db) {
  MigrateSchema(db);
  auto tx = db.Begin();
  auto query = db.Prepare("SELECT value FROM meta WHERE key = ?");
  query.Bind(1, std::string_view(kLastSaveTime));
  // The value is a decimal count of microseconds: "1500000" gives 1.5 s after the epoch. A store
  // that has kept no save time yet gives the epoch itself.
  return query.Step() ? UtcTime(std::chrono::microseconds(std::stoll(query.Text(0)))) : UtcTime{};
}

}  // namespace

// Members are built in the order the struct declares them, not the order listed here: options come
// first because the others read them, then clock and db, which the save clock needs. Moving one of
// those declarations could hand a later member an object not built yet. The number given to db is
// the hardware thread count held between 4 and 8; an unknown count is reported as 0 and becomes 4.
Service::Core::Core(ServiceOptions serviceOptions)
    : options(std::move(serviceOptions)),
      clock(ClockOf(options)),
      db(options.databasePath, std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 4, 8), options.writeGroups),
      passwords(options.passwordCost, options.rateLimits.concurrentPasswordHashes, options.rateLimits.passwordHashWait),
      saveClock(*clock, PreparedStore(db)),
      titles{{options.developmentTitleId, true, nullptr}, {options.productionTitleId, false, nullptr}} {
  // With equal IDs FindTitle would return the development title for both, and LoadSeed would
  // insert the same rows twice.
  if (options.developmentTitleId.empty() || options.productionTitleId.empty() ||
      options.developmentTitleId == options.productionTitleId)
    throw std::runtime_error("the development and production title IDs must be two different non-empty texts");
  if (options.drawSeed) SeedDraws(*options.drawSeed);
  LoadSeed();
  ProvisionDeveloper();
  RegisterRules(functions);
}

void Service::Core::Report(std::string_view text) const {
  if (options.log) options.log(text);
  else std::cerr << text << '\n';
}

// Null for an unknown ID. The pointer goes into titles, so it holds only while that vector is not
// resized.
const Title* Service::Core::FindTitle(std::string_view id) const {
  for (const auto& title : titles)
    if (title.id == id) return &title;
  return nullptr;
}

UtcTime Service::Core::NextSaveTime() {
  const UtcTime next = saveClock.Next();
  KeepSaveTime(next);
  return next;
}

// Both sides are cast because the time is bound as text, and as text "999" sorts after "1000".
// With 2000 kept, an arriving 1500 fails the WHERE and the row stays as it is.
void Service::Core::KeepSaveTime(UtcTime issued) {
  // Calls that ran beside each other apply theirs in any order: the latest stays.
  db.Prepare(
        "INSERT INTO meta (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value "
        "WHERE CAST(excluded.value AS INTEGER) > CAST(value AS INTEGER)")
      .Bind(1, std::string_view(kLastSaveTime))
      .Bind(2, std::to_string(issued.time_since_epoch().count()))
      .Run();
}

// Returns the account's row ID. Every refusal after the empty-ticket check throws the same error,
// so the answer does not tell which check failed.
std::int64_t Service::Core::Authenticate(const Title& title, std::string_view ticket, UtcTime now) {
  if (ticket.empty()) throw ApiError(401, ErrorCode::NotAuthenticated, "this call needs a session: log in first");
  const ApiError invalid(401, ErrorCode::NotAuthenticated, "the session is not valid or has expired: log in again");
  const auto claims = tickets.Check(ticket, title.id);
  // A ticket whose end equals now has already ended; the sweep in Revoke counts in the same way.
  if (!claims || claims->expires <= now || revocations.IsRevoked(db, ticket, now)) throw invalid;
  // The account must still be the one the ticket was made for (row IDs of deleted accounts return).
  // One found so holds until it is deleted, so it is looked up in the store once.
  if (sessionAccounts.Known(claims->account, title.id, claims->playerId)) return claims->account;
  // Must be taken before the read begins. If it is 5 here and a Forget makes it 6 while the row is
  // read, Remember finds 5 != 6 and stores nothing, so a deleted account is not put back.
  const auto generation = sessionAccounts.Generation();
  const auto read = db.Read();
  auto row = accounts::ById(db, claims->account);
  if (!row || row->title != title.id || row->playerId != claims->playerId) throw invalid;
  sessionAccounts.Remember(row->id, std::move(row->title), std::move(row->playerId), generation);
  return row->id;
}

// The title goes beside the claims because it is signed but not written into the ticket: Check
// must be given the same title again.
std::string Service::Core::NewSession(const AccountRow& account, UtcTime now) const {
  return tickets.Issue({account.id, account.playerId, now + options.sessionLifetime}, account.title);
}

void Service::Core::LoadSeed() {
  const auto stored = options.contentDir.empty()
                          ? std::make_shared<const StoredSeed>(PrepareSeed({}))
                          : SharedContentSeed(options.contentDir, [this](auto t) { Report(t); });
  const ContentSeed& seed = stored->seed;
  // The deletes and inserts share one transaction, so the old content is not lost without the new
  // taking its place.
  auto tx = db.Begin();
  // The seed is the content's truth: each start replaces the titles' content with it.
  db.Execute("DELETE FROM title_data");
  db.Execute("DELETE FROM catalog_items");
  for (const auto& title : titles) {
    for (const auto& [key, value] : seed.titleData)
      db.Prepare("INSERT INTO title_data (title, key, value) VALUES (?, ?, ?)").Bind(1, title.id).Bind(2, key).Bind(3, value).Run();
    // The position column keeps the seed's order. catalogTexts is read by the same index, so it
    // must run parallel to the catalog.
    for (std::size_t position = 0; position < seed.catalog.size(); ++position)
      db.Prepare("INSERT INTO catalog_items (title, position, item_id, friendly_id, item) VALUES (?, ?, ?, ?, ?)")
          .Bind(1, title.id)
          .Bind(2, static_cast<std::int64_t>(position))
          .Bind(3, seed.catalog[position].itemId)
          .Bind(4, seed.catalog[position].friendlyId)
          .Bind(5, stored->catalogTexts[position])
          .Run();
  }
  // What the rows just written read back as: the same for every title.
  for (auto& title : titles) title.content = stored->content;
  tx.Commit();
}

// Runs at each start, on the development title only. An account that already has this email gets
// the configured password again.
void Service::Core::ProvisionDeveloper() {
  if (!options.developerAccount) return;
  const std::string email = CheckedEmail(options.developerAccount->email);
  CheckPasswordPolicy(options.developerAccount->password);
  // Hashed before the transaction begins, because a password hash is slow by design and would hold
  // the transaction open meanwhile.
  const std::string hash = passwords.Hash(options.developerAccount->password);
  const std::string& title = options.developmentTitleId;
  auto tx = db.Begin();
  if (const auto existing = accounts::ByEmail(db, title, email)) accounts::SetPasswordHash(db, existing->id, hash);
  else accounts::Create(db, title, email, hash, clock->UtcNow());
  tx.Commit();
}

void Call::CheckTitleMember(const std::string& sent) const {
  if (!sent.empty() && sent != title.id)
    throw InvalidArgument("\"TitleId\" " + sent + " is not the title of the address, " + title.id);
}

// The account was confirmed earlier in the call, perhaps from memory alone, so its row can be gone
// by the time the transaction reads it.
AccountRow Call::SessionAccount() {
  auto row = accounts::ById(core.db, account);
  if (!row) throw ApiError(401, ErrorCode::NotAuthenticated, "the account of this session is gone");
  return *row;
}

void Call::TakeAccountCreation() {
  if (clientAddress.empty()) return;
  const std::string address(clientAddress);
  const auto now = core.clock->Monotonic();
  if (const int wait = core.limits.accountsPerAddress.Take(address, now))
    throw RateLimited("too many accounts were created from this address: try again later", wait);
  if (const int wait = core.limits.accountsInAll.Take("", now)) {
    // The address has already paid for this attempt. Without the refund, a refusal caused by
    // everyone's shared limit would count against this address too.
    core.limits.accountsPerAddress.Refund(address);
    throw RateLimited("the service takes no more new accounts for a moment: try again later", wait);
  }
}

void Call::CheckOwnPlayer(const AccountRow& row, const std::string& sent) {
  if (!sent.empty() && sent != row.playerId)
    throw ApiError(403, ErrorCode::NotAllowed, "a player's records can be read by that player only");
}

}  // namespace server
