// Which addresses the game may hand to an external browser: http and https ones with a host.
#include <cctype>

#include "platform/platform.h"

namespace platform {

namespace {

bool startsWithNoCase(const std::string& s, const char* prefix) {
  size_t i = 0;
  for (; prefix[i]; ++i)
    if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

bool hostChar(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '%' || c >= 0x80;
}

}  // namespace

bool Browser::mayOpen(const std::string& url) const {
  return isWebAddress(url) || (!shipped_.empty() && url == shipped_);
}

bool isWebAddress(const std::string& url) {
  size_t rest;
  if (startsWithNoCase(url, "https://")) rest = 8;
  else if (startsWithNoCase(url, "http://")) rest = 7;
  else return false;
  if (url.size() > 8192) return false;
  // No spaces or control characters anywhere: they have no place in an address.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  size_t end = url.find_first_of("/?#", rest);
  std::string authority = url.substr(rest, end == std::string::npos ? std::string::npos : end - rest);
  // Drop user information, then the port.
  size_t at = authority.rfind('@');
  std::string host = at == std::string::npos ? authority : authority.substr(at + 1);
  if (!host.empty() && host.front() == '[') {  // an IPv6 literal, with an optional port
    size_t close = host.find(']');
    if (close == std::string::npos || close == 1) return false;
    for (size_t i = 1; i < close; ++i) {
      unsigned char c = host[i];
      if (!std::isxdigit(c) && c != ':' && c != '.') return false;
    }
    std::string after = host.substr(close + 1);
    if (after.empty()) return true;
    if (after[0] != ':') return false;
    for (size_t i = 1; i < after.size(); ++i)
      if (!std::isdigit(static_cast<unsigned char>(after[i]))) return false;
    return true;
  }
  size_t colon = host.find(':');
  if (colon != std::string::npos) {
    for (size_t i = colon + 1; i < host.size(); ++i)
      if (!std::isdigit(static_cast<unsigned char>(host[i]))) return false;
    host = host.substr(0, colon);
  }
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  for (unsigned char c : host)
    if (!hostChar(c)) return false;
  return true;
}

}  // namespace platform
