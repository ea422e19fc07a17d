// The HTTP server against hostile clients on loopback: bodies and chunk framing over the limit
// however they are sent, compressed bodies and transfer codings, oversized headers, slow clients,
// too many connections (in all and behind one address), long polls that hold no thread, and an
// address that is taken.
#include <string>
#include <ostream>
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <thread>

#include "server/Eventually.h"
#include "server/HttpServer.h"
#include "server/PushTestClient.h"
#include "server/RawHttp.h"
#include "server/ServiceTest.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

std::size_t ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
  return 0;
}

class HttpLimits : public ServiceTest {
 protected:
  void Serve(server::HttpServerOptions options = {}) {
    options.host = "127.0.0.1";
    options.port = 0;
    http = std::make_unique<server::HttpServer>(*service, options);
    http->Start();
  }
  // A normal call from its own address: its status.
  int Bystander(const std::string& from = "127.0.0.1") {
    RawConnection connection(http->Port(), from.c_str());
    connection.Send(PostRequest("/ORBDEV/api/LoginWithCustomID", R"({"CustomId": "bystander", "CreateAccount": true})",
                                "Connection: close\r\n"));
    return StatusOf(connection.Receive());
  }
  std::unique_ptr<server::HttpServer> http;
};

// A request that never ends: its header, then what follows it, then one piece sent again and again.
struct EndlessCase {
  const char* name;
  std::string header;  // after the request line
  std::string start;
  std::string piece;
  int status;
};
void PrintTo(const EndlessCase& c, std::ostream* out) { *out << c.name; }

std::string Repeated(const std::string& text, std::size_t bytes = 64 * 1024) {
  std::string out;
  while (out.size() < bytes) out += text;
  return out;
}

const std::string kChunked = "Transfer-Encoding: chunked\r\n";
const std::string kData(64 * 1024, '[');

class EndlessRequests : public HttpLimits, public ::testing::WithParamInterface<EndlessCase> {};

TEST_P(EndlessRequests, AreRefusedWhileTheyArriveWithBoundedMemory) {
  const auto& c = GetParam();
  Serve();
  RawConnection connection(http->Port());
  const std::size_t before = ResidentBytes();
  ASSERT_TRUE(connection.Send("POST /ORBDEV/api/GetTitleData HTTP/1.1\r\nHost: x\r\n" + c.header + "\r\n" + c.start));
  // Up to 256 MiB offered; the server must stop taking it long before.
  std::size_t sent = 0;
  while (sent < 256u * 1024 * 1024 && connection.Send(c.piece)) sent += c.piece.size();
  const std::string answer = connection.Receive();
  EXPECT_LT(sent, 64u * 1024 * 1024) << "the server kept reading";
  EXPECT_LT(ResidentBytes(), before + 64u * 1024 * 1024);
  // The server reads on a little after its answer, so that the answer is not lost in a reset.
  EXPECT_EQ(StatusOf(answer), c.status) << answer.substr(0, 200);
  EXPECT_NE(answer.find("\"httpCode\":" + std::to_string(c.status)), std::string::npos);
  EXPECT_EQ(answer.find("exception"), std::string::npos);
  EXPECT_EQ(Bystander(), 200) << "the server still serves";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndlessRequests,
    ::testing::Values(EndlessCase{"chunked", kChunked, "", "10000\r\n" + kData + "\r\n", 413},
                      EndlessCase{"declared_length", "Content-Length: 1073741824\r\n", "", kData, 413},
                      EndlessCase{"gzip_chunked", kChunked + "Content-Encoding: gzip\r\n", "", "10000\r\n" + kData + "\r\n", 415},
                      EndlessCase{"transfer_coding_gzip", "Transfer-Encoding: gzip, chunked\r\n", "", "10000\r\n" + kData + "\r\n", 501},
                      EndlessCase{"transfer_codings_in_two_fields", "Transfer-Encoding: gzip\r\n" + kChunked, "",
                                  "10000\r\n" + kData + "\r\n", 501},
                      // Framing: one endless chunk extension, endless trailers, and many extensions
                      // each of a modest size.
                      EndlessCase{"chunk_extension", kChunked, "1;name=", std::string(64 * 1024, 'e'), 413},
                      EndlessCase{"trailers", kChunked, "1\r\n[\r\n0\r\n", Repeated("X-Trailer: " + std::string(1000, 't') + "\r\n"), 413},
                      EndlessCase{"chunk_extensions", kChunked, "", Repeated("1;name=" + std::string(4000, 'e') + "\r\n[\r\n"), 413}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpLimits, CompressedBodiesAreRefusedAndHeadersAreBounded) {
  Serve();
  struct Case {
    std::string request;
    int status;
  };
  const Case cases[] = {
      {PostRequest("/ORBDEV/api/GetTitleData", "{}", "Content-Encoding: gzip\r\n"), 415},
      {PostRequest("/ORBDEV/api/GetTitleData", "{}", "Content-Encoding: deflate\r\n"), 415},
      {PostRequest("/ORBDEV/api/GetTitleData", "{}", "X-Long: " + std::string(64 * 1024, 'a') + "\r\n"), 431},
      {PostRequest("/ORBDEV/api/GetTitleData", "{}", [] {
         std::string many;
         for (int i = 0; i < 100; ++i) many += "X-" + std::to_string(i) + ": 1\r\n";
         return many;
       }()),
       431},
      {"GARBAGE\r\n\r\n", 400},
  };
  for (const auto& c : cases) {
    RawConnection connection(http->Port());
    connection.Send(c.request);
    const std::string answer = connection.Receive();
    EXPECT_EQ(StatusOf(answer), c.status) << c.request.substr(0, 80);
    EXPECT_NE(answer.find("\"errorCode\":1001"), std::string::npos) << answer;
  }
  // A client that asks before it sends its body is told to go on.
  RawConnection asking(http->Port());
  asking.Send("POST /ORBDEV/api/GetAccountInfo HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n");
  EXPECT_EQ(StatusOf(asking.ReceiveAnswer()), 100);
  asking.Send("{}");
  EXPECT_EQ(StatusOf(asking.ReceiveAnswer()), 401);
  // Endless header lines stop at the header limit too.
  RawConnection endless(http->Port());
  endless.Send("GET /ORBDEV/push HTTP/1.1\r\n");
  std::size_t sent = 0;
  while (sent < 64u * 1024 * 1024 && endless.Send("X-Filler: " + std::string(1000, 'b') + "\r\n")) sent += 1012;
  EXPECT_LT(sent, 32u * 1024 * 1024);
}

TEST_F(HttpLimits, SlowClientsNeverHoldUpANormalCall) {
  server::HttpServerOptions options;
  options.threads = 2;
  options.headerDeadline = 10min;  // nobody is cut off: the call is served while all of them wait
  Serve(options);
  // 200 connections from other addresses, each in the middle of its request.
  std::vector<RawConnection> slow;
  for (int i = 0; i < 200; ++i) {
    slow.emplace_back(http->Port(), ("127.0.0." + std::to_string(2 + i / 50)).c_str());
    ASSERT_TRUE(slow.back().Connected());
    slow.back().Send("PO");
  }
  ASSERT_TRUE(Eventually([&] { return http->Counts().connections == 200; }));
  // Had the slow requests held the two threads, the call would wait for them.
  EXPECT_EQ(Bystander(), 200);
  ASSERT_TRUE(Eventually([&] { return http->Counts().connections == 200; })) << "the call's connection ends";
  EXPECT_EQ(http->Counts().waiting, 200u) << "every slow request still waits";
}

TEST_F(HttpLimits, TheHeaderHasAShortDeadlineAndTheBodyOneOfItsOwn) {
  server::HttpServerOptions options;
  options.headerDeadline = 2s;
  options.bodyDeadline = 10min;
  Serve(options);
  // A whole header, then the body later: the server says so by asking for the body.
  const std::string body = R"({"CustomId": "late", "CreateAccount": true})";
  RawConnection bodyLater(http->Port());
  bodyLater.Send("POST /ORBDEV/api/LoginWithCustomID HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) +
                 "\r\nExpect: 100-continue\r\nConnection: close\r\n\r\n");
  ASSERT_EQ(StatusOf(bodyLater.ReceiveAnswer()), 100);
  // A header that trickles in, a byte at a time, is cut off however steadily it comes.
  RawConnection trickling(http->Port());
  for (int bytes = 0; bytes < 100'000 && trickling.Send("X"); ++bytes)
    if (trickling.Receive(50ms); trickling.Closed()) break;
  EXPECT_TRUE(trickling.Closed());
  // Past the header's deadline, the body is still taken.
  bodyLater.Send(body);
  EXPECT_EQ(StatusOf(bodyLater.Receive()), 200);
}

TEST_F(HttpLimits, WhenFullTheConnectionWaitingLongestMakesRoom) {
  server::HttpServerOptions options;
  options.maxConnections = 8;
  options.headerDeadline = 10min;
  Serve(options);
  // Idle and dripping connections from several addresses fill the server.
  std::vector<RawConnection> waiting;
  for (int i = 0; i < 8; ++i) {
    waiting.emplace_back(http->Port(), ("127.0.0." + std::to_string(2 + i % 3)).c_str());
    if (i % 2) waiting.back().Send("POST /ORBDEV/api/Get");
    ASSERT_TRUE(Eventually([&] { return http->Counts().connections == waiting.size(); }));
  }
  // A client that sends its whole request is served, at the cost of the oldest waiting one.
  EXPECT_EQ(Bystander("127.0.0.9"), 200);
  waiting.front().Receive(10s);
  EXPECT_TRUE(waiting.front().Closed());
  for (std::size_t i = 1; i < waiting.size(); ++i) {
    waiting[i].Send((i % 2 ? std::string() : "POST /ORBDEV/api/Get") + "TitleData HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}");
    EXPECT_EQ(StatusOf(waiting[i].ReceiveAnswer()), 401) << "connection " << i << " was kept";
  }
}

TEST_F(HttpLimits, WithinAnAddressIdleConnectionsMakeRoomAndBusyOnesAreKept) {
  server::HttpServerOptions options;
  options.maxConnectionsPerAddress = 4;
  options.headerDeadline = 10min;
  Serve(options);
  // Players behind one address: an attacker's idle connections there make room for a player's call.
  std::vector<RawConnection> idle;
  for (int i = 0; i < 4; ++i) {
    idle.emplace_back(http->Port(), "127.0.0.2");
    ASSERT_TRUE(Eventually([&] { return http->Counts().connections == idle.size(); }));
  }
  EXPECT_EQ(Bystander("127.0.0.2"), 200);
  idle.front().Receive(10s);
  EXPECT_TRUE(idle.front().Closed());

  // Connections that sent their whole request (here long polls) are never closed for room.
  std::vector<std::string> tokens;
  std::vector<RawConnection> polls;
  for (int i = 0; i < 4; ++i) {
    const std::string ticket = Register("poller" + std::to_string(i) + "@example.com");
    PushTestClient client("127.0.0.1", http->Port(), "ORBDEV", ticket);
    ASSERT_TRUE(client.Register());
    ASSERT_TRUE(client.Subscribe("u09tunqu"));
    polls.emplace_back(http->Port(), "127.0.0.3");
    polls.back().Send("GET /ORBDEV/push?token=" + client.Token() + "&wait=25 HTTP/1.1\r\nHost: x\r\nX-Session: " + ticket + "\r\n\r\n");
  }
  ASSERT_TRUE(Eventually([&] { return service->Push().WaitingPolls() == 4; }));
  RawConnection fifth(http->Port(), "127.0.0.3");
  fifth.Receive(10s);
  EXPECT_TRUE(fifth.Closed()) << "refused: all four are busy";
  service->Push().Publish({"ORBDEV", "u09tunqu", {{"hubInfo", "[]"}}});
  for (auto& poll : polls) EXPECT_EQ(StatusOf(poll.ReceiveAnswer()), 200) << "every poll was answered";
}

TEST_F(HttpLimits, LongPollsHoldNoThread) {
  server::HttpServerOptions options;
  options.threads = 2;
  Serve(options);
  std::vector<std::thread> pollers;
  std::atomic<int> answered{0};
  std::vector<std::unique_ptr<PushTestClient>> clients;
  for (int i = 0; i < 16; ++i) {
    clients.push_back(std::make_unique<PushTestClient>("127.0.0.1", http->Port(), "ORBDEV", Register("p" + std::to_string(i) + "@example.com")));
    ASSERT_TRUE(clients.back()->Register());
    ASSERT_TRUE(clients.back()->Subscribe("u09tunqu"));
  }
  for (auto& client : clients)
    pollers.emplace_back([&answered, &client] {
      if (const auto messages = client->Poll(25); messages && messages->size() == 1) ++answered;
    });
  ASSERT_TRUE(Eventually([&] { return service->Push().WaitingPolls() == 16; }));
  // 16 polls wait on 2 threads; had they held them, this call would wait for the polls' end.
  EXPECT_EQ(Bystander(), 200);
  EXPECT_EQ(service->Push().WaitingPolls(), 16u);
  service->Push().Publish({"ORBDEV", "u09tunqu", {{"hubInfo", "[]"}}});
  for (auto& poller : pollers) poller.join();
  EXPECT_EQ(answered, 16);
}

TEST_F(HttpLimits, AnAddressInUseIsReportedAsTaken) {
  Serve();
  try {
    server::HttpServer second(*service, {"127.0.0.1", http->Port()});
    FAIL() << "a second server bound the same port";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("the port is taken"), std::string::npos) << e.what();
  }
}

TEST_F(HttpLimits, ARateLimitedCallCarriesRetryAfter) {
  auto options = TestServiceOptions(clock, reports);
  options.rateLimits.passwordFailuresPerAddress = {3, 0.1};
  Open(options);
  Serve();
  Register("ann@example.com");
  httplib::Client client("127.0.0.1", http->Port());
  const std::string wrong = json{{"Email", "ann@example.com"}, {"Password", "Wrong#123"}}.dump();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(client.Post("/ORBDEV/api/LoginWithEmailAddress", wrong, "application/json")->status, 401);
  const auto limited = client.Post("/ORBDEV/api/LoginWithEmailAddress", wrong, "application/json");
  ASSERT_TRUE(limited);
  EXPECT_EQ(limited->status, 429);
  EXPECT_EQ(limited->get_header_value("Retry-After"), "10");
  EXPECT_EQ(json::parse(limited->body).value("errorCode", 0), 1199);
}

}  // namespace
