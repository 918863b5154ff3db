#include "platform/read_file.h"

#include <cstdio>
#include <cstring>

namespace platform {

namespace {

template <class Bytes>
bool readInto(const std::string& path, Bytes& out) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  out.clear();
  // The size as the file says it, when it can be found; a file that is not seekable (a pipe)
  // or that grows is read on in chunks until its end.
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  if (std::fseek(f, 0, SEEK_SET) != 0) size = -1;
  size_t have = 0;
  if (size > 0) {
    out.resize(size_t(size));
    have = std::fread(out.data(), 1, out.size(), f);
    out.resize(have);
  }
  char chunk[4096];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0; have += n) {
    out.resize(have + n);
    std::memcpy(&out[have], chunk, n);
  }
  out.resize(have);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

}  // namespace

bool readWholeFile(const std::string& path, std::string& out) { return readInto(path, out); }
bool readWholeFile(const std::string& path, std::vector<uint8_t>& out) { return readInto(path, out); }

}  // namespace platform
