#pragma once
// One password check under the limits of failures. The attempt is reserved before the slow hash,
// so that guesses sent at once cannot all slip under the limit, and given back when the password
// was right: the limits charge failures, never the owner.
//  - Per client address: an address that has spent its failures is refused, whatever the account.
//  - Per e-mail: once an account has had its failures, from anywhere, it is tried only from
//    addresses with a clean record (no failure of theirs still counted), and a failure from one of
//    them costs that address its whole allowance. The owner still logs in from home while guessers,
//    from one address or many, are held to a trickle.
// In-process calls have no address: only the account's limit applies to them.
#include <string>

namespace server {

struct Call;

class PasswordAttempt {
 public:
  PasswordAttempt(Call& call, const std::string& email);  // throws RateLimited
  ~PasswordAttempt();  // neither outcome (the check did not run): the reservation is given back
  PasswordAttempt(const PasswordAttempt&) = delete;
  PasswordAttempt& operator=(const PasswordAttempt&) = delete;

  void Succeeded();
  void Failed();

 private:
  void GiveBack();

  Call& _call;
  std::string _address;
  std::string _email;
  bool _addressTaken = false;
  bool _accountTaken = false;
  bool _settled = false;
};

}  // namespace server
