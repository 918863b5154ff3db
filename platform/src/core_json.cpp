/*
 * Turns text into a JSON value without throwing, and words values and failures for messages people
 * read. parse() makes one plain attempt; when that fails, a second pass through ErrorFinder finds
 * the place, so good input is read once. The caller tests the result with is_discarded() and reads
 * `problem` on failure, since success leaves it untouched. dump() and aKind() supply the "found
 * ..." half of such messages.
 */
#include "json_util.h"

namespace platform {
namespace jsonutil {
namespace {

// Accepts everything and remembers where parsing stopped.
struct ErrorFinder {
  using json = nlohmann::json;
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(json::number_integer_t) { return true; }
  bool number_unsigned(json::number_unsigned_t) { return true; }
  bool number_float(json::number_float_t, const json::string_t&) { return true; }
  bool string(json::string_t&) { return true; }
  bool binary(json::binary_t&) { return true; }
  bool start_object(std::size_t) { return true; }
  bool key(json::string_t&) { return true; }
  bool end_object() { return true; }
  bool start_array(std::size_t) { return true; }
  bool end_array() { return true; }
  bool parse_error(std::size_t position, const std::string& lastToken,
                   const nlohmann::detail::exception&) {
    pos = position;
    token = lastToken;
    failed = true;
    // Returning false ends the pass, so the first error is the one kept.
    return false;
  }
  std::size_t pos = 0;
  std::string token;
  bool failed = false;
};

}  // namespace

nlohmann::json parse(const std::string& text, std::string& problem) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_discarded()) return j;
  // Empty text also lands here, because the search then finds nothing.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    problem = "the file is empty";
    return j;
  }
  ErrorFinder finder;
  nlohmann::json::sax_parse(text, &finder);
  if (finder.failed) {
    // A long token is cut so that the message stays short: 30 bytes become the first 20 and "...".
    std::string tok = finder.token.size() > 20 ? finder.token.substr(0, 20) + "..." : finder.token;
    problem = "not valid JSON near byte " + std::to_string(finder.pos);
    if (!tok.empty()) problem += " (at '" + tok + "')";
  } else {
    problem = "not valid JSON";
  }
  return j;
}

std::string dump(const nlohmann::json& j) {
  // Indent -1 keeps the text on one line; `replace` swaps invalid UTF-8 for a substitute character
  // where the default would throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const char* kindName(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::boolean: return "flag";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "integer";
    case nlohmann::json::value_t::number_float: return "real";
    case nlohmann::json::value_t::string: return "text";
    case nlohmann::json::value_t::array: return "list";
    case nlohmann::json::value_t::object: return "object";
    case nlohmann::json::value_t::null: return "null";
    default: return "other";
  }
}

std::string aKind(const nlohmann::json& j) {
  std::string k = kindName(j);
  if (k == "null") return k;
  return (k == "integer" || k == "object" || k == "other" ? "an " : "a ") + k;
}

}  // namespace jsonutil
}  // namespace platform
