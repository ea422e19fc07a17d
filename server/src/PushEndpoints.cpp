#include "PushEndpoints.h"

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cctype>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "RequestReader.h"
#include "protocol/JsonRecordCodec.h"
#include "server/ApiError.h"
#include "server/Service.h"

namespace server {

namespace {

constexpr std::size_t kMaxTokenLength = 64;
constexpr std::size_t kMaxBody = 4096;

HttpReply Ok(const nlohmann::json& body) { return {200, body.dump(), 0}; }

// Topics are hub IDs; the same characters a push service allows in topic names.
std::string CheckedTopic(const std::string& topic) {
  const bool allowed = !topic.empty() && topic.size() <= 128 && std::all_of(topic.begin(), topic.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '~' || c == '%' || c == '-';
  });
  if (!allowed) throw InvalidArgument("\"Topic\" must be 1 to 128 letters, digits or any of - _ . ~ %");
  return topic;
}

// The bodies of the mailbox calls.
struct MailboxRequest {
  std::string Token;
};
struct TopicRequest {
  std::string Token;
  std::string Topic;
};

void Members(auto& visit, protocol::RecordOf<MailboxRequest> auto& r) {
  visit("Token", r.Token, protocol::kRequired, protocol::MaxBytes{kMaxTokenLength});
}
void Members(auto& visit, protocol::RecordOf<TopicRequest> auto& r) {
  visit("Token", r.Token, protocol::kRequired, protocol::MaxBytes{kMaxTokenLength});
  visit("Topic", r.Topic, protocol::kRequired, protocol::MaxBytes{128});
}
ORBITSNARE_JSON_RECORD(MailboxRequest)
ORBITSNARE_JSON_RECORD(TopicRequest)
ORBITSNARE_JSON_RECORD_CODEC(MailboxRequest)
ORBITSNARE_JSON_RECORD_CODEC(TopicRequest)

template <class Request>
Request ReadBody(const HttpCall& call) {
  return ReadRequest<Request>(ParseBounded(call.body, kMaxBody, 4, "the request body"));
}

TopicRequest ReadTopicRequest(const HttpCall& call) {
  TopicRequest request = ReadBody<TopicRequest>(call);
  request.Topic = CheckedTopic(request.Topic);
  return request;
}

void CheckTopicChange(PushBus::TopicChange change) {
  if (change == PushBus::TopicChange::NoMailbox)
    throw ApiError(404, ErrorCode::NotFound, "there is no mailbox with this token: ask for a new one");
  if (change == PushBus::TopicChange::TooManyTopics)
    throw ApiError(409, ErrorCode::NotAllowed, "the mailbox already holds its limit of topics");
}

ApiError NoMailbox() { return ApiError(404, ErrorCode::NotFound, "there is no mailbox with this token: ask for a new one"); }

HttpReply Messages(const std::vector<PushMessage>& messages) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& message : messages) list.push_back({{"Topic", message.topic}, {"data", message.data}});
  return Ok({{"Messages", list}});
}

// The value of one parameter of a query ("a=1&b=2"); our tokens and numbers need no decoding.
std::optional<std::string> QueryValue(const std::string& query, const std::string& name) {
  std::size_t at = 0;
  while (at <= query.size()) {
    const std::size_t end = std::min(query.find('&', at), query.size());
    const std::string_view pair(query.data() + at, end - at);
    if (pair.substr(0, name.size() + 1) == name + "=") return std::string(pair.substr(name.size() + 1));
    at = end + 1;
  }
  return std::nullopt;
}

// One waiting poll: answered once, by the first of its mailbox's wake and its timer.
struct WaitingPoll : std::enable_shared_from_this<WaitingPoll> {
  WaitingPoll(boost::asio::io_context& io, Service& service, std::string title, std::string token, HttpResponder respond)
      : timer(io), service(service), title(std::move(title)), token(std::move(token)), respond(std::move(respond)) {}

  void Finish() {
    if (answered.exchange(true)) return;
    // The timer is only touched on its own executor.
    boost::asio::post(timer.get_executor(), [self = shared_from_this()] { self->timer.cancel(); });
    const auto messages = service.Push().Take(title, token);
    respond(messages ? Messages(*messages) : ErrorReply(404, ErrorCode::NotFound, NoMailbox().what()));
  }

  boost::asio::steady_timer timer;
  Service& service;
  std::string title;
  std::string token;
  HttpResponder respond;
  std::atomic<bool> answered{false};
};

}  // namespace

PushEndpoints::PushEndpoints(Service& service, boost::asio::io_context& io) : _service(service), _io(io) {}

void PushEndpoints::Serve(const std::string& title, const std::string& path, const HttpCall& call,
                          const HttpResponder& respond) {
  try {
    if (!_service.HostsTitle(title)) throw ApiError(404, ErrorCode::NotFound, "there is no title " + title);
    const std::size_t question = path.find('?');
    const std::string route = path.substr(0, question);
    const std::string query = question == std::string::npos ? std::string() : path.substr(question + 1);
    const bool known = (call.method == "GET" && route.empty()) ||
                       (call.method == "POST" &&
                        (route == "/token" || route == "/token/delete" || route == "/subscribe" || route == "/unsubscribe"));
    if (!known) throw ApiError(404, ErrorCode::InvalidArgument, "there is no push call " + call.method + " " + route);
    // Every push call is a player's: mailboxes are counted per account, and nobody else may open one.
    const auto account = _service.SessionAccount(title, call.sessionTicket);
    if (!account) throw ApiError(401, ErrorCode::NotAuthenticated, "push calls need a session: log in first");
    if (route.empty()) return Poll(title, query, respond);
    if (route == "/token") {
      const auto token = _service.Push().OpenMailbox(title, *account);
      if (!token) throw ApiError(503, ErrorCode::NotAllowed, "the push service holds its limit of mailboxes");
      return respond(Ok({{"Token", *token}}));
    }
    if (route == "/token/delete") {
      const std::string token = ReadBody<MailboxRequest>(call).Token;
      if (!_service.Push().CloseMailbox(token)) throw ApiError(404, ErrorCode::NotFound, "there is no mailbox with this token");
      return respond(Ok(nlohmann::json::object()));
    }
    const TopicRequest topic = ReadTopicRequest(call);
    CheckTopicChange(route == "/subscribe" ? _service.Push().SubscribeMailbox(topic.Token, topic.Topic)
                                           : _service.Push().UnsubscribeMailbox(topic.Token, topic.Topic));
    respond(Ok(nlohmann::json::object()));
  } catch (const ApiError& e) {
    respond(ErrorReply(e.httpStatus(), e.code(), e.what()));
  } catch (const std::exception&) {
    respond(ErrorReply(500, ErrorCode::Internal, "the push request could not be served"));
  }
}

void PushEndpoints::Poll(const std::string& title, const std::string& query, const HttpResponder& respond) {
  const std::string token = QueryValue(query, "token").value_or("");
  if (token.empty() || token.size() > kMaxTokenLength) throw InvalidArgument("\"token\" must name a mailbox");
  int waitSeconds = kMaxWaitSeconds;
  if (const auto text = QueryValue(query, "wait")) {
    if (text->empty() || text->size() > 2 ||
        !std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
      throw InvalidArgument("\"wait\" must be a number of seconds from 0 to " + std::to_string(kMaxWaitSeconds));
    waitSeconds = std::min(std::stoi(*text), kMaxWaitSeconds);
  }
  const auto waiting = _service.Push().Take(title, token);
  if (!waiting) throw NoMailbox();
  if (!waiting->empty() || waitSeconds == 0 || _stopping) return respond(Messages(*waiting));
  auto poll = std::make_shared<WaitingPoll>(_io, _service, title, token, respond);
  poll->timer.expires_after(std::chrono::seconds(waitSeconds));
  poll->timer.async_wait([poll](const boost::system::error_code&) { poll->Finish(); });
  if (!_service.Push().Notify(token, [poll] { poll->Finish(); })) poll->Finish();
  // A stop that began meanwhile woke the mailboxes before this poll's wake was in place.
  if (_stopping) poll->Finish();
}

void PushEndpoints::Stop() {
  _stopping = true;
  _service.Push().WakeAll();
}

}  // namespace server
