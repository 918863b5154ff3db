/*
 * Moves field values between C++ variables, the platform's Value variant and JSON, guided by a
 * FieldDesc whose kind tells the type behind its untyped pointer and whose rule gives the limits.
 * Reading goes from fieldToJson through fieldToValue to valueToJson; writing goes from
 * fieldFromJson to fieldFromValue, which checks the value before it touches the variable. A
 * refused write therefore leaves the field as it was and explains itself in `why`.
 * fieldFromValueMending is the lenient way in: it repairs lists instead of refusing them and
 * reports each repair in `mended`.
 */
#include "state/Fields.h"

#include <cmath>
#include <set>

namespace game {

using platform::List;
using platform::ListItem;
using platform::Value;

// The phrases carry their article because they complete the "expected ..." messages of
// fieldFromValue and fieldFromJson.
const char* kindName(FieldKind k) {
  switch (k) {
    case FieldKind::Bool: return "a flag";
    case FieldKind::Int: return "an integer";
    case FieldKind::Real: return "a number";
    case FieldKind::Text: return "a text";
    case FieldKind::Ids: return "a list of integers";
    case FieldKind::Slots: return "a list of \"\" followed by integers";
    case FieldKind::Any: return "a list of integers and texts";
  }
  return "?";
}

// The casts trust f.kind: a descriptor whose kind does not match the variable behind ptr is
// undefined behaviour. The result is a copy, so changing it does not change the field.
Value fieldToValue(const FieldDesc& f) {
  switch (f.kind) {
    case FieldKind::Bool: return *static_cast<bool*>(f.ptr);
    case FieldKind::Int: return *static_cast<int32_t*>(f.ptr);
    case FieldKind::Real: return *static_cast<double*>(f.ptr);
    case FieldKind::Text: return *static_cast<std::string*>(f.ptr);
    case FieldKind::Ids:
    case FieldKind::Slots: {
      const auto& v = *static_cast<std::vector<int>*>(f.ptr);
      List l;
      l.reserve(v.size());
      for (size_t i = 0; i < v.size(); ++i) {
        // The number held in slot 0 is not passed on, only its role as placeholder: {0, 5, 7}
        // becomes placeholder, 5, 7.
        if (i == 0 && f.kind == FieldKind::Slots)
          l.emplace_back(std::monostate{});
        else
          l.emplace_back(static_cast<int32_t>(v[i]));
      }
      return l;
    }
    case FieldKind::Any: return *static_cast<List*>(f.ptr);
  }
  return false;
}

namespace {

bool inRange(const FieldRule& r, int64_t n) { return n >= r.lo && n <= r.hi; }

std::string rangeText(const FieldRule& r) {
  return std::to_string(r.lo) + ".." + std::to_string(r.hi);
}

// The integers of a list value, checked against the rule. `slots`: element 0 must be the
// placeholder (std::monostate or the empty text). With `mended` given, elements that break the
// rule are dropped instead (each noted in `mended`) and a missing placeholder is put back.
bool listNumbers(const FieldDesc& f, const List& l, bool slots, std::vector<int>& out,
                 std::string& why, std::string* mended = nullptr) {
  const FieldRule& r = f.rule;
  // Only the strict mode refuses by raw length. When mending, a list that is too long may still
  // fit once bad elements are gone, so its length is judged at the end.
  if (l.size() > r.maxLen && !mended) {
    why = "the list is too long (" + std::to_string(l.size()) + " elements)";
    return false;
  }
  out.clear();
  std::set<int> seen;
  // Returns whether the caller may go on: false in strict mode, with the reason in `why`, and true
  // when mending, with the reason added to the notes.
  auto drop = [&](const std::string& what) {
    if (!mended) {
      why = what;
      return false;
    }
    *mended += (mended->empty() ? "" : "; ") + what + " is dropped";
    return true;
  };
  for (size_t i = 0; i < l.size(); ++i) {
    const ListItem& it = l[i];
    bool placeholder = std::holds_alternative<std::monostate>(it) ||
                       (std::holds_alternative<std::string>(it) && std::get<std::string>(it).empty());
    if (slots && i == 0) {
      // The placeholder is stored as 0 and skips the checks below, so 0 need not lie in the rule's
      // range and does not count as seen for the repeat check.
      if (placeholder) {
        out.push_back(0);
        continue;
      }
      if (!mended) {
        why = "element 0 must be the empty placeholder \"\"";
        return false;
      }
      *mended += (mended->empty() ? "" : "; ") + std::string("the placeholder element 0 is put back");
      // There is no `continue` here: the element found in place 0 goes on to be checked as an
      // ordinary number, so {5, 7} is mended to {0, 5, 7} and the 5 is not lost.
      out.push_back(0);
    }
    // An empty placeholder anywhere but in slot 0 ends up here too, as it holds no integer.
    if (!std::holds_alternative<int32_t>(it)) {
      if (!drop("element " + std::to_string(i) + " (not an integer)")) return false;
      continue;
    }
    int n = std::get<int32_t>(it);
    if (!inRange(r, n)) {
      if (!drop("element " + std::to_string(i) + " (" + std::to_string(n) + ", outside " + rangeText(r) + ")"))
        return false;
      continue;
    }
    // The first of several equal numbers is the one kept: {3, 5, 3} is mended to {3, 5}.
    if (r.unique && !seen.insert(n).second) {
      if (!drop("element " + std::to_string(i) + " (" + std::to_string(n) + ", a repeat)")) return false;
      continue;
    }
    out.push_back(n);
  }
  // Reached only for an empty input list, since any other list has filled slot 0 in the loop or
  // has been refused.
  if (slots && out.empty()) {
    if (!mended) {
      why = "the list lacks its placeholder element 0";
      return false;
    }
    *mended += (mended->empty() ? "" : "; ") + std::string("the placeholder element 0 is put back");
    out.push_back(0);
  }
  // Only mending can get here, so `mended` is not null: a strict list passed the length check at
  // the top and never grows. A restored placeholder counts towards the limit; with maxLen 3, {5,
  // 6, 7} becomes {0, 5, 6, 7} and is cut to {0, 5, 6}.
  if (out.size() > r.maxLen) {
    *mended += (mended->empty() ? "" : "; ") + std::string("elements from ") + std::to_string(r.maxLen) +
               " on are dropped (the list is too long)";
    out.resize(r.maxLen);
  }
  return true;
}

// A list of integers and texts, checked against the rule's lengths. With `mended` given, a text
// item that is too long is dropped and the tail past the longest allowed list cut (each noted).
bool listItems(const FieldDesc& f, const List& l, List& out, std::string& why, std::string* mended = nullptr) {
  const FieldRule& r = f.rule;
  // Writes through `mended` unchecked, so it may be called only after the null test.
  auto note = [&](const std::string& what) { *mended += (mended->empty() ? "" : "; ") + what; };
  out.clear();
  for (size_t i = 0; i < l.size(); ++i) {
    const auto* t = std::get_if<std::string>(&l[i]);
    if (t && t->size() > r.maxItemText) {
      if (!mended) {
        why = "element " + std::to_string(i) + " is a text of " + std::to_string(t->size()) + " bytes, longer than " +
              std::to_string(r.maxItemText);
        return false;
      }
      note("element " + std::to_string(i) + " (a text of " + std::to_string(t->size()) + " bytes) is dropped");
      continue;
    }
    // Integers and placeholders pass as they are; the rule's lo and hi are not applied to this
    // kind of list.
    out.push_back(l[i]);
  }
  // Counted after the loop, so texts dropped while mending no longer take up room. In strict mode
  // nothing is dropped and this is the input's own length.
  if (out.size() > r.maxLen) {
    if (!mended) {
      why = "the list is too long (" + std::to_string(l.size()) + " elements, at most " + std::to_string(r.maxLen) + ")";
      return false;
    }
    note("elements from " + std::to_string(r.maxLen) + " on are dropped (the list is too long: " +
         std::to_string(out.size()) + " elements)");
    out.resize(r.maxLen);
  }
  return true;
}

bool realInRange(const FieldRule& r, double d) { return d >= double(r.lo) && d <= double(r.hi); }

}  // namespace

// Sets the variable and returns true, or leaves it alone, fills `why` and returns false.
bool fieldFromValue(const FieldDesc& f, const Value& v, std::string& why) {
  auto wrongType = [&] {
    why = std::string("expected ") + kindName(f.kind);
    return false;
  };
  switch (f.kind) {
    case FieldKind::Bool:
      if (!std::holds_alternative<bool>(v)) return wrongType();
      *static_cast<bool*>(f.ptr) = std::get<bool>(v);
      return true;
    // Whole doubles are accepted as integers, so 3.0 is stored as 3 while 3.5 is a wrong type.
    case FieldKind::Int: {
      double d;
      if (std::holds_alternative<int32_t>(v))
        d = std::get<int32_t>(v);
      else if (std::holds_alternative<double>(v) && std::isfinite(std::get<double>(v)) &&
               std::get<double>(v) == std::floor(std::get<double>(v)))
        d = std::get<double>(v);
      else
        return wrongType();
      // The check has to precede the cast, because converting a double such as 1e10 to int32_t is
      // undefined. This relies on the rule's bounds fitting into 32 bits themselves.
      if (d < f.rule.lo || d > f.rule.hi) {
        why = "the value is outside " + rangeText(f.rule);
        return false;
      }
      *static_cast<int32_t*>(f.ptr) = static_cast<int32_t>(d);
      return true;
    }
    // Integers are widened to double; NaN and the infinities are refused as a wrong type before
    // the range is looked at.
    case FieldKind::Real: {
      double d;
      if (std::holds_alternative<int32_t>(v))
        d = std::get<int32_t>(v);
      else if (std::holds_alternative<double>(v) && std::isfinite(std::get<double>(v)))
        d = std::get<double>(v);
      else
        return wrongType();
      if (!realInRange(f.rule, d)) {
        why = "the value is outside " + rangeText(f.rule);
        return false;
      }
      *static_cast<double*>(f.ptr) = d;
      return true;
    }
    case FieldKind::Text:
      if (!std::holds_alternative<std::string>(v)) return wrongType();
      // For a text maxLen counts bytes, not characters; for the lists it counts elements.
      if (std::get<std::string>(v).size() > f.rule.maxLen) {
        why = "the text is " + std::to_string(std::get<std::string>(v).size()) + " bytes long, longer than " +
              std::to_string(f.rule.maxLen);
        return false;
      }
      *static_cast<std::string*>(f.ptr) = std::get<std::string>(v);
      return true;
    case FieldKind::Ids:
    case FieldKind::Slots: {
      if (!std::holds_alternative<List>(v)) return wrongType();
      // Filled apart from the field, so a list refused halfway does not leave the variable partly
      // changed.
      std::vector<int> nums;
      if (!listNumbers(f, std::get<List>(v), f.kind == FieldKind::Slots, nums, why)) return false;
      *static_cast<std::vector<int>*>(f.ptr) = std::move(nums);
      return true;
    }
    case FieldKind::Any: {
      if (!std::holds_alternative<List>(v)) return wrongType();
      List items;
      if (!listItems(f, std::get<List>(v), items, why)) return false;
      *static_cast<List*>(f.ptr) = std::move(items);
      return true;
    }
  }
  return wrongType();
}

// Only a list meant for a list field is mended, and such a list is never refused. Everything else
// takes the strict path, so an integer out of range still fails. An empty `mended` after success
// means that the value was taken unaltered.
bool fieldFromValueMending(const FieldDesc& f, const Value& v, std::string& why, std::string& mended) {
  mended.clear();
  if ((f.kind == FieldKind::Ids || f.kind == FieldKind::Slots) && std::holds_alternative<List>(v)) {
    std::vector<int> nums;
    if (!listNumbers(f, std::get<List>(v), f.kind == FieldKind::Slots, nums, why, &mended)) return false;
    *static_cast<std::vector<int>*>(f.ptr) = std::move(nums);
    return true;
  }
  if (f.kind == FieldKind::Any && std::holds_alternative<List>(v)) {
    List items;
    if (!listItems(f, std::get<List>(v), items, why, &mended)) return false;
    *static_cast<List*>(f.ptr) = std::move(items);
    return true;
  }
  return fieldFromValue(f, v, why);
}

nlohmann::json valueToJson(const Value& v) {
  using nlohmann::json;
  if (std::holds_alternative<bool>(v)) return std::get<bool>(v);
  if (std::holds_alternative<int32_t>(v)) return std::get<int32_t>(v);
  if (std::holds_alternative<double>(v)) return std::get<double>(v);
  if (std::holds_alternative<std::string>(v)) return std::get<std::string>(v);
  // A list is the one alternative left at this point. Its placeholders are written as "", which
  // fieldFromJson reads back as placeholders.
  json a = json::array();
  for (const ListItem& it : std::get<List>(v)) {
    if (std::holds_alternative<std::monostate>(it))
      a.push_back("");
    else if (std::holds_alternative<int32_t>(it))
      a.push_back(std::get<int32_t>(it));
    else
      a.push_back(std::get<std::string>(it));
  }
  return a;
}

nlohmann::json fieldToJson(const FieldDesc& f) { return valueToJson(fieldToValue(f)); }

// Unsigned numbers are tested first because the library counts them as integers too, and is_number
// comes after both because it holds for every number. What is left for it are floats, which
// fieldFromValue may still accept for an integer field.
bool fieldFromJson(const FieldDesc& f, const nlohmann::json& j, std::string& why) {
  Value v;
  if (j.is_boolean()) {
    v = j.get<bool>();
  } else if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(INT32_MAX)) {
    // Read as a signed number it would wrap (18446744073709551615 is -1).
    why = "the number is outside the 32-bit range";
    return false;
  } else if (j.is_number_integer()) {
    int64_t n = j.get<int64_t>();
    // Mostly a guard for negative numbers such as -2147483649, since large unsigned ones have been
    // turned away above.
    if (n < INT32_MIN || n > INT32_MAX) {
      why = "the number is outside the 32-bit range";
      return false;
    }
    v = static_cast<int32_t>(n);
  } else if (j.is_number()) {
    v = j.get<double>();
  } else if (j.is_string()) {
    v = j.get<std::string>();
  } else if (j.is_array()) {
    List l;
    // Unlike a single value, a list element must be written as an integer: 2.0 is refused here.
    // One bad element refuses the whole list, as nothing is mended on this path.
    for (const auto& e : j) {
      if (e.is_string() && e.get<std::string>().empty()) {
        l.emplace_back(std::monostate{});
      } else if (e.is_string()) {
        l.emplace_back(e.get<std::string>());
      } else if (e.is_number_integer() && !(e.is_number_unsigned() && e.get<uint64_t>() > uint64_t(INT32_MAX)) &&
                 e.get<int64_t>() >= INT32_MIN && e.get<int64_t>() <= INT32_MAX) {
        l.emplace_back(static_cast<int32_t>(e.get<int64_t>()));
      } else {
        why = "list elements must be integers or texts";
        return false;
      }
    }
    v = std::move(l);
  } else {
    // Null and objects end up here.
    why = std::string("expected ") + kindName(f.kind);
    return false;
  }
  return fieldFromValue(f, v, why);
}

}  // namespace game
