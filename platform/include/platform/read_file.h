// Reading a file whole: its size once, then one read into the buffer, through stdio (no
// iostreams, which are slow in the web page and large in its download).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class ReadResult { Ok, CannotRead, TooLarge };

// Reads the file whole into `out` unless it holds more than `limit` bytes (the bound holds for
// what is read too, so a file that grows while it is read is still cut off at the bound).
ReadResult readFileUpTo(const std::string& path, size_t limit, std::string& out);
ReadResult readFileUpTo(const std::string& path, size_t limit, std::vector<uint8_t>& out);

// False when the file cannot be opened or read to its end; `out` holds its bytes otherwise.
bool readWholeFile(const std::string& path, std::string& out);
bool readWholeFile(const std::string& path, std::vector<uint8_t>& out);

}  // namespace platform
