// Registration, e-mail and device logins, linking and the account's own records.
#include <string>
#include <ostream>
#include <sqlite3.h>

#include <unistd.h>

#include <filesystem>

#include "server/ServiceTest.h"

namespace {

using nlohmann::json;

class Accounts : public ServiceTest {};

TEST_F(Accounts, RegistrationOpensASessionAndTheEmailLogsInAfterwards) {
  // The capitals and the trailing space are deliberate: the login below sends the address in small
  // letters without the space and must reach the same account.
  const Reply registered = Call("RegisterPlayFabUser", {{"Email", "Ann@Example.com "},
                                                        {"Password", kGoodPassword},
                                                        {"RequireBothUsernameAndEmail", false}});
  ASSERT_EQ(registered.status, 200) << registered.body;
  const std::string playerId = registered.body["PlayFabId"];
  EXPECT_EQ(playerId.size(), 16u);
  EXPECT_EQ(PlayerId(registered.body["SessionTicket"]), playerId) << "the ticket is a session at once";

  const Reply login = Call("LoginWithEmailAddress", {{"Email", "ann@example.com"}, {"Password", kGoodPassword}});
  ASSERT_EQ(login.status, 200) << login.body;
  EXPECT_EQ(login.body["PlayFabId"], playerId) << "e-mail addresses are compared trimmed and in any case";
  EXPECT_EQ(login.body["NewlyCreated"], false);
  // Each of the two calls opens its own session, so the tickets differ although the player is the
  // same.
  EXPECT_NE(login.body["SessionTicket"], registered.body["SessionTicket"]);
}

TEST_F(Accounts, AnEmailRegistersOncePerTitle) {
  Register("ann@example.com");
  // Both the case of the address and the password differ from the first registration, so the
  // conflict can only come from the address being compared without regard to case.
  EXPECT_REFUSED(Call("RegisterPlayFabUser", {{"Email", "ANN@example.com"}, {"Password", "Other#Pass9"}}), 409, 1004);
  // The titles keep their accounts apart.
  EXPECT_FALSE(Register("ann@example.com", "ORBPROD").empty());
}

// The reason is a piece of the expected error message. Since the refusals share one status and one
// code, it is what shows which rule refused the registration.
struct BadRegistration {
  const char* name;
  const char* email;
  const char* password;
  const char* reason;
};
void PrintTo(const BadRegistration& c, std::ostream* out) { *out << c.name; }

// ServiceTest already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class RefusedRegistration : public ServiceTest, public ::testing::WithParamInterface<BadRegistration> {};

TEST_P(RefusedRegistration, IsRefusedAndCreatesNoAccount) {
  const auto& c = GetParam();
  const Reply reply = Call("RegisterPlayFabUser", {{"Email", c.email}, {"Password", c.password}});
  EXPECT_REFUSED(reply, 400, 1001);
  EXPECT_NE(reply.body["errorMessage"].get<std::string>().find(c.reason), std::string::npos) << reply.body;
  // A well-formed version of the same registration still finds the e-mail free.
  EXPECT_FALSE(Register("ann@example.com").empty());
}

// Each case breaks one rule and keeps the others, so the reason is unambiguous: "Sec#123" has a
// capital, a digit and a special character and fails by its length of seven alone.
INSTANTIATE_TEST_SUITE_P(
    Policy, RefusedRegistration,
    ::testing::Values(BadRegistration{"seven_characters", "ann@example.com", "Sec#123", "at least 8"},
                      BadRegistration{"no_capital", "ann@example.com", "secret#123", "capital"},
                      BadRegistration{"no_digit", "ann@example.com", "Secret#abc", "number"},
                      BadRegistration{"no_special", "ann@example.com", "Secret1234", "special"},
                      BadRegistration{"no_at_sign", "ann.example.com", "Secret#123", "e-mail"},
                      BadRegistration{"no_dot_in_domain", "ann@example", "Secret#123", "e-mail"},
                      BadRegistration{"space_inside", "ann smith@example.com", "Secret#123", "e-mail"},
                      BadRegistration{"two_at_signs", "ann@x@example.com", "Secret#123", "e-mail"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Accounts, WrongPasswordAndUnknownEmailGetTheSameAnswer) {
  Register("ann@example.com");
  // This password satisfies the registration policy, so the refusal is about the mismatch and not
  // about its form.
  const Reply wrong = Call("LoginWithEmailAddress", {{"Email", "ann@example.com"}, {"Password", "Secret#124"}});
  const Reply unknown = Call("LoginWithEmailAddress", {{"Email", "bob@example.com"}, {"Password", kGoodPassword}});
  EXPECT_REFUSED(wrong, 401, 1003);
  // The whole bodies are compared, so no field may tell an address without an account from a wrong
  // password.
  EXPECT_EQ(wrong.body, unknown.body);
  EXPECT_EQ(wrong.body["errorMessage"], "invalid e-mail or password");
}

TEST_F(Accounts, PasswordsAreStoredOnlyAsArgon2idHashes) {
  // The test reads the table through its own SQLite connection, which needs a database on disk.
  // The process ID in the name keeps test processes that run at the same time apart.
  const auto file = std::filesystem::temp_directory_path() / ("orbitsnare-accounts-" + std::to_string(::getpid()) + ".sqlite");
  // A file left by an earlier run with the same process ID would bring its old accounts along;
  // removing a file that does not exist is no error.
  std::filesystem::remove(file);
  auto options = TestServiceOptions(clock, reports);
  options.databasePath = file.string();
  Open(options);
  Register("ann@example.com");
  // The service is destroyed before the file is opened here, so that the table is read after the
  // service has finished with it.
  service.reset();

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT password_hash FROM accounts", -1, &query, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
  // The text belongs to the statement and is gone once that is finalized, so it is copied into a
  // string first.
  const std::string hash = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
  sqlite3_finalize(query);
  sqlite3_close(db);
  // A search from the right that may start only at position 0 tests for a prefix.
  EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u) << hash;
  EXPECT_EQ(hash.find(kGoodPassword), std::string::npos);
  // In write-ahead mode SQLite keeps two more files beside the database, which are removed with it
  // if they are there.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

// One row describes one kind of ID: the calls that log in with it and link it, the request member
// that carries it, and the record and member of the account info that show it. The last two are
// separate because names can differ: an iOS ID is sent as DeviceId but shown as IosDeviceId.
struct DeviceLogin {
  const char* login;
  const char* link;
  const char* member;
  const char* infoRecord;
  const char* infoMember;
};
void PrintTo(const DeviceLogin& c, std::ostream* out) { *out << c.link; }

class DeviceLogins : public ServiceTest, public ::testing::WithParamInterface<DeviceLogin> {};

TEST_P(DeviceLogins, AnUnknownIdIsAnErrorUnlessAnAccountIsToBeCreated) {
  const auto& c = GetParam();
  EXPECT_REFUSED(Call(c.login, {{c.member, "device-1"}, {"TitleId", "ORBDEV"}, {"CreateAccount", false}}), 404, 1005);
  // Leaving CreateAccount out must act like false. Had the first try created an account in spite
  // of its refusal, this call would log in.
  EXPECT_REFUSED(Call(c.login, {{c.member, "device-1"}}), 404, 1005) << "no account was created by the first try";

  const Reply created = Call(c.login, {{c.member, "device-1"}, {"CreateAccount", true}});
  ASSERT_EQ(created.status, 200) << created.body;
  EXPECT_EQ(created.body["NewlyCreated"], true);
  // The ID is known by now, so the login succeeds without CreateAccount and reports an account
  // that is not new.
  const Reply again = Call(c.login, {{c.member, "device-1"}});
  EXPECT_EQ(again.body["PlayFabId"], created.body["PlayFabId"]);
  EXPECT_EQ(again.body["NewlyCreated"], false);
}

TEST_P(DeviceLogins, LinkingPutsTheIdOnTheAccountAndForceMovesIt) {
  const auto& c = GetParam();
  const std::string ann = Register("ann@example.com");
  const std::string bob = Register("bob@example.com");
  // Without a linked ID the whole record is absent, not present with an empty member; the check
  // after the forced move relies on the same rule.
  EXPECT_FALSE(Call("GetAccountInfo", json::object(), ann).body["AccountInfo"].contains(c.infoRecord));

  // ForceLink is harmless when nobody holds the ID: it is linked as it would be without it.
  ASSERT_EQ(Call(c.link, {{c.member, "device-1"}, {"ForceLink", true}}, ann).status, 200);
  EXPECT_EQ(Call("GetAccountInfo", json::object(), ann).body["AccountInfo"][c.infoRecord][c.infoMember], "device-1");
  EXPECT_EQ(Call(c.link, {{c.member, "device-1"}}, ann).status, 200) << "linking an ID the account holds is a no-op";

  // Without force, another account's ID is refused and stays where it is.
  EXPECT_REFUSED(Call(c.link, {{c.member, "device-1"}}, bob), 409, 1006);
  // A login with the ID shows who owns it, so this proves that the refused link changed nothing.
  EXPECT_EQ(Call(c.login, {{c.member, "device-1"}}).body["PlayFabId"], PlayerId(ann));

  // Bob holds no ID of this kind yet, so the force is needed only to take the ID from Ann.
  ASSERT_EQ(Call(c.link, {{c.member, "device-1"}, {"ForceLink", true}}, bob).status, 200);
  EXPECT_EQ(Call(c.login, {{c.member, "device-1"}}).body["PlayFabId"], PlayerId(bob));
  EXPECT_FALSE(Call("GetAccountInfo", json::object(), ann).body["AccountInfo"].contains(c.infoRecord));

  // One ID of a kind per account: a forced link replaces the account's own, which no longer logs in.
  ASSERT_EQ(Call(c.link, {{c.member, "device-2"}, {"ForceLink", true}}, bob).status, 200);
  // Nobody holds device-3, so this conflict comes from Bob's own device-2: without force an
  // account's ID is not replaced, even by a free one.
  EXPECT_REFUSED(Call(c.link, {{c.member, "device-3"}}, bob), 409, 1006);
  EXPECT_EQ(Call("GetAccountInfo", json::object(), bob).body["AccountInfo"][c.infoRecord][c.infoMember], "device-2");
  // The replaced ID does not fall back to Ann, who held it first; it belongs to no account and is
  // unknown again.
  EXPECT_REFUSED(Call(c.login, {{c.member, "device-1"}}), 404, 1005);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DeviceLogins,
    ::testing::Values(DeviceLogin{"LoginWithAndroidDeviceID", "LinkAndroidDeviceID", "AndroidDeviceId",
                                  "AndroidDeviceInfo", "AndroidDeviceId"},
                      DeviceLogin{"LoginWithIOSDeviceID", "LinkIOSDeviceID", "DeviceId", "IosDeviceInfo", "IosDeviceId"},
                      DeviceLogin{"LoginWithCustomID", "LinkCustomID", "CustomId", "CustomIdInfo", "CustomId"}),
    [](const auto& info) { return std::string(info.param.link); });

// The same text is linked as two kinds on one account, and neither displaces the other. The iOS
// login with it must then find nothing, which shows that an ID is looked up together with its
// kind.
TEST_F(Accounts, KindsOfIdAreSeparate) {
  const std::string ann = Register("ann@example.com");
  Call("LinkAndroidDeviceID", {{"AndroidDeviceId", "same"}}, ann);
  Call("LinkCustomID", {{"CustomId", "same"}}, ann);
  const json info = Call("GetAccountInfo", json::object(), ann).body["AccountInfo"];
  EXPECT_EQ(info["AndroidDeviceInfo"]["AndroidDeviceId"], "same");
  EXPECT_EQ(info["CustomIdInfo"]["CustomId"], "same");
  EXPECT_REFUSED(Call("LoginWithIOSDeviceID", {{"DeviceId", "same"}}), 404, 1005);
}

TEST_F(Accounts, TheDeveloperAccountExistsOnTheDevelopmentTitleOnly) {
  auto options = TestServiceOptions(clock, reports);
  options.developerAccount = server::DeveloperAccount{"dev@example.com", "Dev#Pass99"};
  Open(options);
  const json credentials = {{"Email", "dev@example.com"}, {"Password", "Dev#Pass99"}};
  EXPECT_EQ(Call("LoginWithEmailAddress", credentials, {}, "ORBDEV").status, 200);
  // The credentials are those that just worked on the other title, and here they get the same
  // refusal as a wrong password.
  EXPECT_REFUSED(Call("LoginWithEmailAddress", credentials, {}, "ORBPROD"), 401, 1003);
  // The password reaches the service through its options, so this checks that it does not end up
  // in the reports.
  EXPECT_FALSE(reports->Contains("Dev#Pass99"));

  // A restart with a changed password keeps the one account and takes the new password.
  options.developerAccount->password = "Dev#Pass100";
  Open(options);
  EXPECT_EQ(Call("LoginWithEmailAddress", {{"Email", "dev@example.com"}, {"Password", "Dev#Pass100"}}).status, 200);
}

// A null in stored marks a name that must be refused. With raw set, the bytes go into the request
// body as they are, so such a name must hold nothing that JSON would need escaped.
struct NameCase {
  const char* name;
  const char* sent;
  const char* stored;  // null: refused
  bool raw = false;
};
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class DisplayNames : public ServiceTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(DisplayNames, AreTrimmedAndChecked) {
  const auto& c = GetParam();
  const std::string ticket = Register("ann@example.com");
  // A known name is set first, so that a refused update can be shown to leave it in place.
  ASSERT_EQ(Call("UpdateUserTitleDisplayName", {{"DisplayName", "Before"}}, ticket).status, 200);
  // Broken UTF-8 cannot be written by a JSON writer, so its body is put together by hand.
  const std::string body = c.raw ? std::string("{\"DisplayName\": \"") + c.sent + "\"}" : json{{"DisplayName", c.sent}}.dump();
  const Reply reply = CallText("UpdateUserTitleDisplayName", body, ticket);
  // Read after the update in both cases: it must show the trimmed name when the update was
  // accepted and "Before" when it was refused.
  const json profile = Call("GetPlayerProfile", json::object(), ticket).body["PlayerProfile"];
  if (c.stored) {
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.body["DisplayName"], c.stored);
    EXPECT_EQ(profile["DisplayName"], c.stored);
  } else {
    EXPECT_REFUSED(reply, 400, 1001);
    EXPECT_EQ(profile["DisplayName"], "Before");
  }
}

// These go through the whole service, while the rule itself has its own tests. The accented name
// has four letters in six bytes, so it passes the shortest length by letters. The byte order mark
// is a literal of its own because the A of "Annie" would otherwise be read as one more hex digit
// of the escape before it.
INSTANTIATE_TEST_SUITE_P(
    Rules, DisplayNames,
    ::testing::Values(NameCase{"plain", "Nova", "Nova"}, NameCase{"trimmed", "  Nova Prime \t", "Nova Prime"},
                      NameCase{"twenty_five", "abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrstuvwxy"},
                      NameCase{"accented_counts_letters", "Zoë\xC3\xA9", "Zoë\xC3\xA9"},
                      NameCase{"three_after_trim", "  Ann  ", nullptr},
                      NameCase{"twenty_six", "abcdefghijklmnopqrstuvwxyz", nullptr},
                      NameCase{"control_character", "Ann\x07ie", nullptr},
                      NameCase{"right_to_left_override", "Ann\xE2\x80\xAEie", nullptr},
                      NameCase{"zero_width_space", "Ann\xE2\x80\x8Bie", nullptr},
                      NameCase{"byte_order_mark", "\xEF\xBB\xBF" "Annie", nullptr},
                      NameCase{"bidi_isolate", "Ann\xE2\x81\xA6ie", nullptr},
                      NameCase{"broken_utf8", "Ann\xC3ie", nullptr, true},
                      // Nothing visible: Hangul fillers, blank Braille, an ideographic space.
                      NameCase{"hangul_fillers", "\xE3\x85\xA4\xE3\x85\xA4\xE3\x85\xA4\xE3\x85\xA4", nullptr},
                      NameCase{"braille_blanks", "\xE2\xA0\x80\xE2\xA0\x80\xE2\xA0\x80\xE2\xA0\x80", nullptr},
                      NameCase{"ideographic_spaces", "\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80", nullptr},
                      // Counted as the game counts, in UTF-16 code units: two emoji make four.
                      NameCase{"two_emoji", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Accounts, ANewAccountHasNoDisplayName) {
  const json profile = Call("GetPlayerProfile", json::object(), Register("ann@example.com")).body["PlayerProfile"];
  // A name that was never set is left out of the profile, not sent as null or as an empty text.
  EXPECT_FALSE(profile.contains("DisplayName"));
  EXPECT_EQ(profile["PlayerId"].get<std::string>().size(), 16u);
}

TEST_F(Accounts, TheRecoveryEmailRequestAlwaysSucceedsAndSendsNothing) {
  Register("ann@example.com");
  // A registered address, an unknown one and a text that is no address get the same status and the
  // same empty object, so the answer does not tell whether an account exists.
  for (const char* email : {"ann@example.com", "nobody@example.com", "not an address"}) {
    const Reply reply = Call("SendAccountRecoveryEmail", {{"Email", email}, {"TitleId", "ORBDEV"}});
    EXPECT_EQ(reply.status, 200) << email;
    EXPECT_EQ(reply.body, json::object()) << email;
  }
  // Only the content of the address is ignored: a number where a text belongs is still refused as
  // a malformed request.
  EXPECT_REFUSED(Call("SendAccountRecoveryEmail", {{"Email", 5}}), 400, 1001);
}

}  // namespace
