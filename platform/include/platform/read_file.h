// Reading a file whole: its size once, then one read into the buffer, through stdio (no
// iostreams, which are slow in the web page and large in its download).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// False when the file cannot be opened or read to its end; `out` holds its bytes otherwise.
bool readWholeFile(const std::string& path, std::string& out);
bool readWholeFile(const std::string& path, std::vector<uint8_t>& out);

}  // namespace platform
