#pragma once
// The key that signs session tickets, kept in a file beside the store so that the players' sessions
// outlive a restart of orbitsnare-backend: made on the first start (owner-only), read on every later
// one. ORBITSNARE_SESSION_KEY, when set, is used instead and no file is touched.
#include <string>

namespace server {

// "<store>.session-key": 64 hex digits and a newline.
std::string SessionKeyFileOf(const std::string& storePath);

struct SessionKeySource {
  std::string keyHex;  // empty on error
  std::string error;   // what is wrong with the file, and what to do about it
  bool created = false;
};

// The key of the file beside the store, made when there is none. A file that others may read, or
// that holds anything but a key, is refused (never replaced): the message says how to start anew.
SessionKeySource LoadOrCreateSessionKey(const std::string& storePath);

}  // namespace server
