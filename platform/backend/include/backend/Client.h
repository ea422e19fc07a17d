#pragma once
// The game's client of the backend, shaped like the hosted backend's client. Every call takes a
// request, a success callback and an error callback (either may be empty). Answers arrive on the
// main thread in the posted-task phase of a later engine frame, never inside the call. The session
// ticket that a login returns is kept in memory only and sent with every later call.
// Main thread only. Destroy the client before the engine it posts to.
#include <functional>
#include <memory>
#include <string>

#include "backend/BackendError.h"
#include "backend/FaultInjector.h"
#include "backend/Records.h"
#include "backend/Transport.h"
#include "protocol/Operations.h"

namespace backend {

template <class Result>
using ResultCallback = std::function<void(const Result&)>;
using ErrorCallback = std::function<void(const BackendError&)>;

class Client {
 public:
  explicit Client(std::unique_ptr<Transport> transport);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // The title every later call is addressed to.
  void SetTitleId(std::string titleId) { _titleId = std::move(titleId); }
  const std::string& TitleId() const { return _titleId; }

  bool IsClientLoggedIn() const;
  // The ticket of the session, empty when logged out; the push service over HTTP wants it too.
  const std::string& SessionTicket() const;
  // Drops the session ticket at once; an answer to a login sent before is not kept either.
  void ForgetAllCredentials();

  FaultInjector& Faults() { return _faults; }

  // One method per operation of the contract (protocol/Operations.h), each as Call<op::Name>.
#define ORBITSNARE_CLIENT_METHOD(Name, RequestRecord, ResultRecord, Session)                                  \
  void Name(const RequestRecord& request, ResultCallback<ResultRecord> onSuccess, ErrorCallback onError) { \
    Call<protocol::op::Name>(request, std::move(onSuccess), std::move(onError));                          \
  }
  ORBITSNARE_BACKEND_OPERATIONS(ORBITSNARE_CLIENT_METHOD)
#undef ORBITSNARE_CLIENT_METHOD

  // Any operation of the contract. A login's answer opens the session; Logout forgets it at once.
  template <class Operation>
  void Call(const typename Operation::Request& request, ResultCallback<typename Operation::Result> onSuccess,
            ErrorCallback onError);

  struct Session;

 private:
  std::unique_ptr<Transport> _transport;
  std::shared_ptr<Session> _session;
  std::string _titleId;
  FaultInjector _faults;
};

}  // namespace backend
