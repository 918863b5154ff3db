// Reading and writing reflected fields (MyVar's and the shell's) as store values and as JSON.
// Both directions check the value against the field's kind and rule: a value that does not fit
// is refused and the field keeps what it held.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/platform.h"
#include "state/MyVar.h"

namespace game {

// The field's value as the store holds it (slot lists with the placeholder as std::monostate).
platform::Value fieldToValue(const FieldDesc& f);
// Writes `v` into the field when it fits; false (with `why`) when it does not.
bool fieldFromValue(const FieldDesc& f, const platform::Value& v, std::string& why);
// The same for a load: a list of numbers that breaks its rule in some elements is mended
// element by element (a repeat, a number out of range or a non-number is dropped, a missing
// placeholder put back, the tail past the longest allowed cut) and written; `mended` then says
// what was changed. Any other misfit is refused as fieldFromValue refuses it.
bool fieldFromValueMending(const FieldDesc& f, const platform::Value& v, std::string& why, std::string& mended);

// The field's value as JSON (lists as arrays, the placeholder as "").
nlohmann::json fieldToJson(const FieldDesc& f);
bool fieldFromJson(const FieldDesc& f, const nlohmann::json& j, std::string& why);

// A store value as JSON, for messages and the driver.
nlohmann::json valueToJson(const platform::Value& v);

const char* kindName(FieldKind k);

}  // namespace game
