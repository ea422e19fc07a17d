// The HTTP server against hostile clients on loopback: bodies and chunk framing over the limit
// however they are sent, compressed bodies and transfer codings, oversized headers, slow clients,
// too many connections, long polls that hold no thread, and an address that is taken.
#include <string>
#include <ostream>
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <thread>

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
  // A normal call from its own address, and how long it took.
  std::pair<int, std::chrono::milliseconds> TimedCall(const std::string& from = "127.0.0.1") {
    const auto started = std::chrono::steady_clock::now();
    RawConnection connection(http->Port(), from.c_str());
    connection.Send(PostRequest("/ORBDEV/api/LoginWithCustomID", R"({"CustomId": "timed", "CreateAccount": true})",
                                "Connection: close\r\n"));
    const int status = StatusOf(connection.Receive());
    return {status, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)};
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
  EXPECT_EQ(TimedCall().first, 200) << "the server still serves";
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

TEST_F(HttpLimits, SlowClientsAreCutOffAndNeverHoldUpANormalCall) {
  server::HttpServerOptions options;
  options.threads = 2;
  options.requestDeadline = 1500ms;
  Serve(options);
  // 200 connections from other addresses, each sending its request a byte at a time.
  std::vector<RawConnection> slow;
  for (int i = 0; i < 200; ++i) {
    slow.emplace_back(http->Port(), ("127.0.0." + std::to_string(2 + i / 50)).c_str());
    ASSERT_TRUE(slow.back().Connected());
    slow.back().Send("P");
  }
  for (int round = 0; round < 3; ++round) {
    for (auto& connection : slow) connection.Send("O");
    const auto [status, took] = TimedCall();
    EXPECT_EQ(status, 200);
    // Held up, the call would wait for the slow requests' 1.5 s deadline; the bound stays well clear of
    // a slow build on a busy machine (the latency itself is measured in bench/).
    EXPECT_LT(took, 1000ms) << "round " << round;
    std::this_thread::sleep_for(100ms);
  }
  // Past the deadline for the whole request, trickling bytes keeps nobody connected.
  std::this_thread::sleep_for(1500ms);
  slow.front().Send("S");
  slow.front().Receive(500ms);
  EXPECT_TRUE(slow.front().Closed());
}

TEST_F(HttpLimits, ConnectionsAreCappedPerAddressAndInTotal) {
  server::HttpServerOptions options;
  options.maxConnectionsPerAddress = 8;
  options.maxConnections = 12;
  Serve(options);
  std::vector<RawConnection> held;
  // Each held connection has had an answer, so the server counts it.
  const auto hold = [&](const char* from) {
    held.emplace_back(http->Port(), from);
    held.back().Send(PostRequest("/ORBDEV/api/GetAccountInfo", "{}"));
    EXPECT_EQ(StatusOf(held.back().ReceiveAnswer()), 401);
  };
  for (int i = 0; i < 8; ++i) hold("127.0.0.2");
  // Closed at once, before any byte is read.
  RawConnection ninth(http->Port(), "127.0.0.2");
  ninth.Receive(1000ms);
  EXPECT_TRUE(ninth.Closed());
  EXPECT_EQ(TimedCall("127.0.0.3").first, 200);
  for (int i = 0; i < 4; ++i) hold("127.0.0.4");
  RawConnection overTotal(http->Port(), "127.0.0.5");
  overTotal.Receive(1000ms);
  EXPECT_TRUE(overTotal.Closed());
  held.clear();
  // The server sees the closes soon after; until then the new connection may be refused.
  int status = 0;
  for (int attempt = 0; attempt < 50 && status != 200; ++attempt) {
    status = TimedCall("127.0.0.5").first;
    if (status != 200) std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(status, 200) << "the slots are given back";
}

TEST_F(HttpLimits, LongPollsHoldNoThread) {
  server::HttpServerOptions options;
  options.threads = 2;
  Serve(options);
  const std::string ticket = Register("ann@example.com");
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
  std::this_thread::sleep_for(200ms);
  const auto [status, took] = TimedCall();
  EXPECT_EQ(status, 200);
  EXPECT_LT(took, 100ms) << "16 waiting polls on 2 threads";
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
