#include "platform/read_file.h"

#include <cstdio>
#include <cstring>

namespace platform {

namespace {

template <class Bytes>
ReadResult readInto(const std::string& path, size_t limit, Bytes& out) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return ReadResult::CannotRead;
  out.clear();
  // The size as the file says it, when it can be found; a file that is not seekable (a pipe)
  // or that grows is read on in chunks until its end.
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  if (std::fseek(f, 0, SEEK_SET) != 0) size = -1;
  if (size > 0 && size_t(size) > limit) {
    std::fclose(f);
    return ReadResult::TooLarge;
  }
  size_t have = 0;
  if (size > 0) {
    out.resize(size_t(size));
    have = std::fread(out.data(), 1, out.size(), f);
    out.resize(have);
  }
  char chunk[4096];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0; have += n) {
    if (have + n > limit) {
      std::fclose(f);
      return ReadResult::TooLarge;
    }
    out.resize(have + n);
    std::memcpy(&out[have], chunk, n);
  }
  out.resize(have);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok ? ReadResult::Ok : ReadResult::CannotRead;
}

constexpr size_t kNoLimit = ~size_t(0);

}  // namespace

ReadResult readFileUpTo(const std::string& path, size_t limit, std::string& out) { return readInto(path, limit, out); }
ReadResult readFileUpTo(const std::string& path, size_t limit, std::vector<uint8_t>& out) {
  return readInto(path, limit, out);
}

bool readWholeFile(const std::string& path, std::string& out) { return readInto(path, kNoLimit, out) == ReadResult::Ok; }
bool readWholeFile(const std::string& path, std::vector<uint8_t>& out) {
  return readInto(path, kNoLimit, out) == ReadResult::Ok;
}

}  // namespace platform
