#include "FileState.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

namespace kvstore {

namespace fs = std::filesystem;

namespace {

std::uint32_t BigEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
  return value;
}

bool Present(const fs::path& file, const char* suffix) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(fs::path(file.string() + suffix), ec));
}

}  // namespace

FileState InspectFile(const fs::path& file) {
  std::error_code ec;
  const auto status = fs::symlink_status(file, ec);
  if (ec || !fs::is_regular_file(status)) return FileState::Unsure;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return FileState::Unsure;
  // A write-ahead log or a rollback journal left beside the file means the last connection did not
  // close: SQLite removes both when it does.
  if (Present(file, "-wal") || Present(file, "-journal")) return FileState::Unsure;
  if (size == 0) return FileState::Fresh;

  // The header (the first 100 bytes) keeps the page size and, valid while the change counter and the
  // version-valid-for number agree, the number of pages: a file of another length was cut or grown.
  std::array<unsigned char, 100> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return FileState::Unsure;
  if (std::memcmp(header.data(), "SQLite format 3", 16) != 0) return FileState::Unsure;
  std::uint32_t pageSize = BigEndian(&header[16], 2);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return FileState::Unsure;
  if (BigEndian(&header[24], 4) != BigEndian(&header[92], 4)) return FileState::Unsure;
  const std::uint32_t pages = BigEndian(&header[28], 4);
  if (pages == 0 || std::uintmax_t{pages} * pageSize != size) return FileState::Unsure;
  return FileState::ClosedCleanly;
}

}  // namespace kvstore
