#pragma once
// A client of the service's push endpoints over HTTP, as a device's push client would use them:
// take a registration token, subscribe topics, and long-poll for messages, as the player of a
// session. For tests; every call blocks until the service answered. A failed call leaves the status
// and body in LastError().
#include <httplib.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

class PushTestClient {
 public:
  struct Message {
    std::string topic;
    std::map<std::string, std::string> data;
  };

  PushTestClient(const std::string& host, int port, std::string title, const std::string& sessionTicket)
      : _http(host, port), _title(std::move(title)) {
    // A poll may wait up to 25 s for a message.
    _http.set_read_timeout(30, 0);
    if (!sessionTicket.empty()) _http.set_default_headers({{"X-Session", sessionTicket}});
  }

  bool Register() {
    const auto body = Post("/push/token", nlohmann::json::object());
    if (!body) return false;
    _token = body->value("Token", "");
    return !_token.empty();
  }
  bool DeleteToken() { return Post("/push/token/delete", {{"Token", _token}}).has_value(); }
  bool Subscribe(const std::string& topic) { return Post("/push/subscribe", {{"Token", _token}, {"Topic", topic}}).has_value(); }
  bool Unsubscribe(const std::string& topic) {
    return Post("/push/unsubscribe", {{"Token", _token}, {"Topic", topic}}).has_value();
  }
  // The messages that waited or arrived within waitSeconds; none when the poll failed.
  std::optional<std::vector<Message>> Poll(int waitSeconds) {
    const std::string path = "/" + _title + "/push?token=" + _token + "&wait=" + std::to_string(waitSeconds);
    const auto body = Answered(_http.Get(path.c_str()));
    if (!body) return std::nullopt;
    std::vector<Message> messages;
    for (const auto& message : body->value("Messages", nlohmann::json::array()))
      messages.push_back({message.value("Topic", ""), message.value("data", std::map<std::string, std::string>{})});
    return messages;
  }

  const std::string& Token() const { return _token; }
  void UseToken(std::string token) { _token = std::move(token); }
  int LastStatus() const { return _lastStatus; }
  const nlohmann::json& LastError() const { return _lastError; }

 private:
  std::optional<nlohmann::json> Post(const std::string& path, const nlohmann::json& body) {
    return Answered(_http.Post(("/" + _title + path).c_str(), body.dump(), "application/json"));
  }
  std::optional<nlohmann::json> Answered(const httplib::Result& result) {
    _lastStatus = result ? result->status : 0;
    _lastError = nlohmann::json();
    if (!result) return std::nullopt;
    auto body = nlohmann::json::parse(result->body, nullptr, false);
    if (result->status != 200) {
      _lastError = body;
      return std::nullopt;
    }
    return body;
  }

  httplib::Client _http;
  std::string _title;
  std::string _token;
  int _lastStatus = 0;
  nlohmann::json _lastError;
};
