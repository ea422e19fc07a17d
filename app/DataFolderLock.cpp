/*
 * Tests a folder by making and removing a file in it, and keeps other runs out with a flock that
 * lasts as long as _fd stays open.
 */
#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace app {

DataFolderLock::~DataFolderLock() {
  if (_fd >= 0) ::close(_fd);
}

std::string CheckWritable(const std::string& folder) {
  const std::string probe = folder + "/.write-check-" + std::to_string(::getpid());
  // O_EXCL refuses a file that already exists, so the unlink below removes only what this call
  // made.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0)
    return "the data folder " + folder + " cannot be written (" + std::strerror(errno) +
           "); the player kept there is left as it is: make the folder writable or choose another with --data-dir";
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

std::string DataFolderLock::Take(const std::string& folder) {
  const std::string file = folder + "/.lock";
  _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (_fd < 0) return "cannot make the lock file " + file + ": " + std::strerror(errno);
  if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) return {};
  // Kept before close, which may change errno, since both the comparison and the message need
  // flock's own error.
  const int error = errno;
  ::close(_fd);
  _fd = -1;
  if (error == EWOULDBLOCK) return "another orbitsnare run is using the data folder " + folder + "; wait for it to end";
  return "cannot lock the data folder " + folder + " (" + file + "): " + std::strerror(error);
}

}  // namespace app
