#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

DataFolderLock::~DataFolderLock() {
  if (_fd >= 0) ::close(_fd);
}

std::string DataFolderLock::Take(const std::string& folder) {
  const std::string file = folder + "/.lock";
  _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // A folder we may read but not write is still usable read-only; the stores say so themselves.
  if (_fd < 0 && (errno == EACCES || errno == EROFS)) _fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (_fd < 0) {
    if (errno == EACCES || errno == EROFS || errno == ENOENT) return {};
    return "cannot make the lock file " + file + ": " + std::strerror(errno);
  }
  if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) return {};
  const int error = errno;
  ::close(_fd);
  _fd = -1;
  if (error == EWOULDBLOCK) return "another orbitsnare run is using the data folder " + folder + "; wait for it to end";
  return "cannot lock the data folder " + folder + " (" + file + "): " + std::strerror(error);
}

}  // namespace app
