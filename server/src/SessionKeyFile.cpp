/*
 * Finds the session key in a file beside the store, or makes a random one when there is no file.
 * LoadOrCreateSessionKey looks at the file's type, permissions and size before it reads the text,
 * and returns each refusal as an error text with an empty key. Only a missing file leads to
 * Create; one that fails a check is left in place, since a new key would end every session.
 */
#include "server/SessionKeyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Secrets.h"

namespace server {

namespace {

constexpr std::size_t kKeyBytes = 32;
// Create writes 65 bytes, so there is room for extra line ends, which are cut off before the key
// is checked.
constexpr std::size_t kMaxFileBytes = 256;

bool IsKeyHex(const std::string& text) {
  return text.size() == 2 * kKeyBytes && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

std::string StartAnew(const std::string& file) {
  return "; to start with a new key (every player then logs in again), move it aside: mv '" + file + "' '" + file +
         ".old'";
}

SessionKeySource Refused(std::string why) { return {{}, std::move(why), false}; }

SessionKeySource Create(const std::string& file) {
  InitSodium();
  const std::string key = RandomHex(kKeyBytes);
  // Exclusive: two servers starting at once on one store never write two keys.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return Refused("cannot create the session key file " + file + ": " + std::strerror(errno));
  const std::string text = key + "\n";
  // A short write counts as a failure. The fsync puts the key on disk before it signs anything; a
  // crash could otherwise lose the key of tickets already handed out.
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written) return Refused("cannot write the session key file " + file + ": " + std::strerror(errno));
  return {key, {}, true};
}

}  // namespace

std::string SessionKeyFileOf(const std::string& storePath) { return storePath + ".session-key"; }

SessionKeySource LoadOrCreateSessionKey(const std::string& storePath) {
  const std::string file = SessionKeyFileOf(storePath);
  struct stat info {};
  // lstat does not follow a symbolic link, so a link is seen as itself and refused below as not a
  // regular file.
  if (::lstat(file.c_str(), &info) != 0) {
    if (errno != ENOENT) return Refused("cannot read the session key file " + file + ": " + std::strerror(errno));
    const SessionKeySource made = Create(file);
    // Lost a race with another start: read what it wrote.
    if (!made.error.empty() && ::lstat(file.c_str(), &info) == 0) return LoadOrCreateSessionKey(storePath);
    return made;
  }
  if (!S_ISREG(info.st_mode)) return Refused("the session key file " + file + " is not a regular file" + StartAnew(file));
  // Any group or other bit refuses the file: mode 0600 passes, 0640 does not.
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    return Refused("the session key file " + file + " may be read by others than its owner: make it the owner's " +
                   "alone (chmod 600 '" + file + "')" + StartAnew(file));
  if (info.st_size > static_cast<off_t>(kMaxFileBytes))
    return Refused("the session key file " + file + " holds no key (it is too long)" + StartAnew(file));
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // This catches a file that did not open. An empty one marks the output stream as failed, not
  // this one, and is refused by the key check below.
  if (!in) return Refused("cannot read the session key file " + file);
  std::string key = text.str();
  while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
  if (!IsKeyHex(key)) return Refused("the session key file " + file + " holds no key (64 hex digits)" + StartAnew(file));
  return {key, {}, false};
}

}  // namespace server
