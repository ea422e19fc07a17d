#include "PasswordAttempt.h"

#include "ServiceCore.h"

namespace server {

PasswordAttempt::PasswordAttempt(Call& call, const std::string& email)
    : _call(call), _address(call.clientAddress), _email(call.title.id + "/" + email) {
  auto& limits = call.core.limits;
  const auto now = call.core.clock->Monotonic();
  bool clean = false;
  if (!_address.empty()) {
    if (const int wait = limits.passwordFailuresPerAddress.Take(_address, now, &clean))
      throw RateLimited("too many failed logins from this address: try again later", wait);
    _addressTaken = true;
  }
  const int accountWait = limits.passwordFailuresPerAccount.Take(_email, now);
  _accountTaken = accountWait == 0;
  if (accountWait && !clean) {
    GiveBack();
    _settled = true;
    throw RateLimited("too many failed logins: try again later", accountWait);
  }
}

PasswordAttempt::~PasswordAttempt() {
  if (!_settled) GiveBack();
}

void PasswordAttempt::Succeeded() {
  GiveBack();
  _settled = true;
}

void PasswordAttempt::Failed() {
  _settled = true;
  // The account had spent its failures already: this address had its one try at it.
  if (!_accountTaken && !_address.empty())
    _call.core.limits.passwordFailuresPerAddress.Drain(_address, _call.core.clock->Monotonic());
}

void PasswordAttempt::GiveBack() {
  auto& limits = _call.core.limits;
  if (_addressTaken) limits.passwordFailuresPerAddress.Refund(_address);
  if (_accountTaken) limits.passwordFailuresPerAccount.Refund(_email);
  _addressTaken = _accountTaken = false;
}

}  // namespace server
