// JSON helpers shared by the store and the settings: parsing without exceptions, and the place
// and reason of a parse failure for messages.
#pragma once
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {
namespace jsonutil {

// Parses `text`; on failure returns a discarded value and sets `problem` (with the byte offset).
nlohmann::json parse(const std::string& text, std::string& problem);

// Serialises without ever throwing: invalid UTF-8 in texts is replaced.
std::string dump(const nlohmann::json& j);

// "flag", "integer", "real", "text", "list", "object", "null".
const char* kindName(const nlohmann::json& j);
// The same with an article: "a flag", "an integer", ..., "null".
std::string aKind(const nlohmann::json& j);

}  // namespace jsonutil
}  // namespace platform
