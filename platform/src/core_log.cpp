// Texts quoted in log lines: a save's key, a settings value, a file's name may hold anything,
// and a log line goes to a terminal that would act on control sequences in it.
#include <cstdio>

#include "platform/platform.h"

namespace platform {

std::string quoteForLog(const std::string& text, size_t maxBytes) {
  std::string out;
  size_t shown = text.size() > maxBytes ? maxBytes : text.size();
  // A cut never splits a UTF-8 sequence: it moves back to the start of the character.
  if (shown < text.size())
    while (shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) --shown;
  out.reserve(shown + 16);
  for (size_t i = 0; i < shown; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '\t': out += "\\t"; continue;
      default: break;
    }
    // C0 controls, DEL, and the C1 controls as UTF-8 (U+0080..U+009F: 0xC2 0x80..0x9F), which
    // some terminals take as the escape character too.
    if (c < 0x20 || c == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else if (c == 0xC2 && i + 1 < shown && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      char hex[12];
      std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned char>(text[i + 1]));
      out += hex;
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes in all)";
  return out;
}

}  // namespace platform
