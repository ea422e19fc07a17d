#pragma once
// One run at a time on a data folder: two runs would write the same stores and device profile
// under each other. The lock is an advisory lock on "<folder>/.lock", held while this object lives
// and let go by the system when the process ends, however it ends.
#include <string>

namespace app {

// A folder the run cannot write is not one to play in: the stores would be taken for damaged and
// the player forgotten. The error naming the folder and the cause, or empty.
std::string CheckWritable(const std::string& folder);

class DataFolderLock {
 public:
  DataFolderLock() = default;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  // Takes the folder's lock. The error, or empty: another run holds it, or the lock file cannot be
  // made (naming the file and the cause).
  std::string Take(const std::string& folder);

 private:
  int _fd = -1;
};

}  // namespace app
