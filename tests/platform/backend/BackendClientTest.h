#pragma once
// A backend client on a fresh engine, talking to a test service either in-process or over HTTP
// through an in-process server on a free loopback port.
#include <ostream>
#include <optional>

#include "backend/Client.h"
#include "backend/EmbeddedTransport.h"
#include "backend/HttpTransport.h"
#include "helpers/AwaitedTransport.h"
#include "helpers/EngineTest.h"
#include "server/HttpServer.h"
#include "server/TestService.h"

enum class TransportKind { Embedded, Http };

inline std::string KindName(const ::testing::TestParamInfo<TransportKind>& info) {
  return info.param == TransportKind::Embedded ? "Embedded" : "Http";
}
inline void PrintTo(TransportKind kind, std::ostream* out) { *out << (kind == TransportKind::Embedded ? "Embedded" : "Http"); }

// What one call delivered, if anything yet.
template <class Result>
struct Outcome {
  std::optional<Result> result;
  std::optional<backend::BackendError> error;
  int deliveries = 0;

  backend::ResultCallback<Result> OnSuccess() {
    return [this](const Result& r) {
      result = r;
      ++deliveries;
    };
  }
  backend::ErrorCallback OnError() {
    return [this](const backend::BackendError& e) {
      error = e;
      ++deliveries;
    };
  }
  bool Done() const { return deliveries > 0; }
};

class BackendClientTest : public EngineTest {
 protected:
  BackendClientTest() {
    BootEmpty();
    service = std::make_shared<server::Service>(TestServiceOptions(clock, reports));
  }
  ~BackendClientTest() override {
    client.reset();  // before the engine it posts to, and before the server it calls
    http.reset();
  }

  void Connect(TransportKind kind, double latency = 0.0) {
    transportKind = kind;
    client.reset();
    if (kind == TransportKind::Embedded) {
      client = std::make_unique<backend::Client>(
          std::make_unique<backend::EmbeddedTransport>(service, backend::EmbeddedOptions{latency}));
    } else {
      if (!http) {
        http = std::make_unique<server::HttpServer>(*service, server::HttpServerOptions{"127.0.0.1", 0});
        http->Start();
      }
      ConnectHttp(http->Port());
      return;
    }
    client->SetTitleId("ORBDEV");
  }

  // A client over HTTP to a service listening on the loopback port.
  void ConnectHttp(int port) {
    transportKind = TransportKind::Http;
    backend::HttpTransportOptions options;
    options.port = port;
    auto transport = std::make_unique<AwaitedTransport>(std::make_unique<backend::HttpTransport>(options));
    httpCalls = transport->InFlight();
    client = std::make_unique<backend::Client>(std::move(transport));
    client->SetTitleId("ORBDEV");
  }

  // Runs frames until the outcome arrives, at most kMaxFrames (a minute of game time). Over HTTP
  // each frame first waits until the calls in flight have been answered, so that a call's answer
  // is delivered in the same frame whichever transport carried it.
  static constexpr int kMaxFrames = 3600;
  template <class Result>
  bool Await(const Outcome<Result>& outcome) {
    return AwaitUntil([&] { return outcome.Done(); });
  }
  bool AwaitUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < kMaxFrames && !done(); ++frame) {
      if (transportKind == TransportKind::Http) httpCalls->WaitForAnswers();
      engine->Frame();
    }
    return done();
  }

  // Registers and logs the client in.
  std::string RegisterAndLogIn(const std::string& email) {
    Outcome<backend::RegisterPlayFabUserResult> registered;
    client->RegisterPlayFabUser({email, kGoodPassword}, registered.OnSuccess(), registered.OnError());
    EXPECT_TRUE(Await(registered));
    EXPECT_TRUE(registered.result) << (registered.error ? registered.error->ErrorMessage : "");
    return registered.result ? registered.result->PlayFabId : "";
  }

  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  std::shared_ptr<Reports> reports = std::make_shared<Reports>();
  std::shared_ptr<server::Service> service;
  std::unique_ptr<server::HttpServer> http;
  std::unique_ptr<backend::Client> client;
  std::shared_ptr<AwaitedTransport::Calls> httpCalls;
  TransportKind transportKind = TransportKind::Embedded;
};

class BothTransports : public BackendClientTest, public ::testing::WithParamInterface<TransportKind> {
 protected:
  BothTransports() { Connect(GetParam()); }
};
