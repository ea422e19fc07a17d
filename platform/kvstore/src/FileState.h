#pragma once
// What a store's file says about its last use before SQLite opens it, so that the full check of the
// pages runs only where the last use may not have ended well.
#include <filesystem>

namespace kvstore {

enum class FileState {
  Fresh,          // empty: nothing to check, nothing to lose
  ClosedCleanly,  // no log or journal beside it, and as long as its header says
  Unsure,         // anything else: a crash, a copy cut short, or no store at all
};

FileState InspectFile(const std::filesystem::path& file);

}  // namespace kvstore
