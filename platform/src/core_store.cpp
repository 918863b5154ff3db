// The named key-value store: data in memory, written whole to its device on flush.
//
// Encoding on the device: one JSON object, one member per key, one member per line so that a
// save can be read by eye. Flags are true/false, integers plain numbers, reals always carry a
// decimal point or an exponent (so 2.0 reads back as a real, not an integer), texts strings,
// and lists arrays of integers, strings and null (the empty placeholder).
#include <cmath>
#include <limits>

#include "json_util.h"
#include "platform/platform.h"

namespace platform {

using nlohmann::json;

namespace {

// A text as a JSON string. Plain printable ASCII is written as it is; anything else goes
// through the JSON library, which escapes it and replaces invalid UTF-8.
std::string textJson(const std::string& t) {
  for (unsigned char c : t)
    if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') return jsonutil::dump(json(t));
  std::string out;
  out.reserve(t.size() + 2);
  out += '"';
  out += t;
  out += '"';
  return out;
}

std::string realText(double d) {
  // A real that is not a number has no JSON form; it is kept as 0.0.
  if (!std::isfinite(d)) d = 0.0;
  std::string t = json(d).dump();
  if (t.find_first_of(".eE") == std::string::npos) t += ".0";
  return t;
}

std::string valueText(const Value& v) {
  switch (v.index()) {
    case 0: return std::get<bool>(v) ? "true" : "false";
    case 1: return std::to_string(std::get<int32_t>(v));
    case 2: return realText(std::get<double>(v));
    case 3: return textJson(std::get<std::string>(v));
    default: {
      std::string out = "[";
      bool first = true;
      for (const ListItem& item : std::get<List>(v)) {
        if (!first) out += ",";
        first = false;
        if (auto* i = std::get_if<int32_t>(&item)) out += std::to_string(*i);
        else if (auto* t = std::get_if<std::string>(&item)) out += textJson(*t);
        else out += "null";
      }
      return out + "]";
    }
  }
}

bool isInt32(const json& j) {
  if (j.is_number_unsigned()) return j.get<json::number_unsigned_t>() <= uint64_t(INT32_MAX);
  if (j.is_number_integer()) {
    auto n = j.get<json::number_integer_t>();
    return n >= INT32_MIN && n <= INT32_MAX;
  }
  return false;
}

// A real that is a whole number within 32 bits, as that integer.
bool wholeInt32(const json& j, int32_t& out) {
  if (!j.is_number_float()) return false;
  double d = j.get<double>();
  if (!std::isfinite(d) || d != std::floor(d) || d < INT32_MIN || d > INT32_MAX) return false;
  out = static_cast<int32_t>(d);
  return true;
}

// The value of one member; false (with `why`) when it is no kind the store holds. A list keeps
// what it can: a real that is a whole number is read as that integer, and any other item that
// is no integer, text or null is dropped (said in `mended`).
bool valueOf(const json& j, Value& out, std::string& why, std::string& mended) {
  switch (j.type()) {
    case json::value_t::boolean: out = j.get<bool>(); return true;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      // An integer beyond 32 bits was not written by this store; it is read as a real.
      if (isInt32(j)) out = static_cast<int32_t>(j.get<int64_t>());
      else out = j.get<double>();
      return true;
    case json::value_t::number_float: out = j.get<double>(); return true;
    case json::value_t::string: out = j.get<std::string>(); return true;
    case json::value_t::array: {
      List list;
      list.reserve(j.size());
      size_t index = 0;
      for (const json& e : j) {
        int32_t whole = 0;
        if (e.is_null()) list.emplace_back(std::monostate{});
        else if (isInt32(e)) list.emplace_back(static_cast<int32_t>(e.get<int64_t>()));
        else if (wholeInt32(e, whole)) list.emplace_back(whole);
        else if (e.is_string()) list.emplace_back(e.get<std::string>());
        else
          mended += std::string(mended.empty() ? "" : ", ") + "element " + std::to_string(index) + " (" +
                    jsonutil::aKind(e) + ")";
        ++index;
      }
      if (!mended.empty()) mended = "a list item is no integer, text or null: " + mended + " dropped";
      out = std::move(list);
      return true;
    }
    default:
      why = "the value is " + jsonutil::aKind(j) +
            " (only flags, integers, reals, texts and lists can be stored)";
      return false;
  }
}

}  // namespace

KeyValueStore::KeyValueStore(std::string name, std::unique_ptr<StoreDevice> device, Log* log, Notify notify)
    : name_(std::move(name)), device_(std::move(device)), log_(log), notify_(std::move(notify)) {
  if (!device_) return;
  std::string readError;
  std::optional<std::string> text = device_->read(readError);
  const std::string leftAs = "; it is left as it is, and this run starts without it and does not save over it";
  std::string message;
  if (!readError.empty()) {
    // Not its content: a save that cannot be read now may be read later, so it is not touched.
    leftAlone_ = true;
    message = "the saved copy cannot be read (" + readError + ")" + leftAs;
  } else if (text) {
    std::string why;
    std::vector<std::string> notes;
    bool decoded = decode(*text, data_, why, &notes);
    if (log_)
      for (const std::string& n : notes) log_->error("store \"" + name_ + "\": " + n);
    if (!decoded) {
      data_.clear();
      std::string problem = "is not a valid save (" + why + ")";
      device_->quarantine(problem);
      std::string failed = device_->quarantineError();
      std::string where = device_->quarantinedAs();
      if (failed.empty()) {
        message = "the saved copy " + problem + "; it has been kept aside" +
                  (where.empty() ? std::string() : " as " + where) + " and the store starts empty";
      } else {
        leftAlone_ = true;
        message = "the saved copy " + problem + " and could not be kept aside (" + failed + ")" + leftAs;
      }
    }
  }
  if (!message.empty() && log_) log_->error("store \"" + name_ + "\": " + message);
  if (leftAlone_ && notify_) notify_("The saved game cannot be read.\nIt is left as it is, and this game will not be saved.");
}

const Value* KeyValueStore::get(const std::string& key) const {
  auto it = data_.find(key);
  return it == data_.end() ? nullptr : &it->second;
}

bool KeyValueStore::getBool(const std::string& key) const {
  const Value* v = get(key);
  const bool* b = v ? std::get_if<bool>(v) : nullptr;
  return b ? *b : false;
}

int32_t KeyValueStore::getInt(const std::string& key) const {
  const Value* v = get(key);
  const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
  return i ? *i : 0;
}

double KeyValueStore::getReal(const std::string& key) const {
  const Value* v = get(key);
  const double* d = v ? std::get_if<double>(v) : nullptr;
  return d ? *d : 0.0;
}

std::string KeyValueStore::getText(const std::string& key) const {
  const Value* v = get(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string();
}

List KeyValueStore::getList(const std::string& key) const {
  const Value* v = get(key);
  const List* l = v ? std::get_if<List>(v) : nullptr;
  return l ? *l : List();
}

size_t KeyValueStore::size() const { return data_.empty() ? 0 : encode(data_).size(); }

bool KeyValueStore::flush() {
  if (!device_) return true;
  if (leftAlone_) return false;  // said once, when the store was opened
  std::string error;
  if (device_->write(encode(data_), error)) return true;
  if (log_)
    log_->error("store \"" + name_ + "\": the save could not be written (" + error +
                "); the copy written before stays as it was");
  if (notify_) notify_("The game could not be saved.\nAny save made before is kept.");
  return false;
}

void KeyValueStore::clear() {
  data_.clear();
  if (!device_ || leftAlone_) return;
  std::string error;
  if (!device_->remove(error) && log_)
    log_->error("store \"" + name_ + "\": the saved copy could not be removed (" + error + ")");
}

bool KeyValueStore::keepAside(const std::string& reason) {
  if (!device_ || leftAlone_) return false;
  std::string error;
  std::optional<std::string> text = device_->read(error);
  if (!text || !error.empty()) return false;
  device_->quarantine(reason);
  std::string failed = device_->quarantineError();
  std::string where = device_->quarantinedAs();
  if (log_)
    log_->error("store \"" + name_ + "\": the saved copy " + reason +
                (failed.empty() ? "; it has been kept aside" + (where.empty() ? std::string() : " as " + where)
                                : "; it could not be kept aside (" + failed + ")"));
  return failed.empty();
}

std::optional<std::map<std::string, Value>> KeyValueStore::deviceData() const {
  if (!device_) return std::nullopt;
  std::string error;
  std::optional<std::string> text = device_->read(error);
  if (!text || !error.empty()) return std::nullopt;
  std::map<std::string, Value> out;
  std::string why;
  if (!decode(*text, out, why)) return std::nullopt;
  return out;
}

std::string KeyValueStore::encode(const std::map<std::string, Value>& data) {
  if (data.empty()) return "{}\n";
  std::string out = "{\n";
  bool first = true;
  for (const auto& [key, value] : data) {
    if (!first) out += ",\n";
    first = false;
    out += " ";
    out += textJson(key);
    out += ": ";
    out += valueText(value);
  }
  out += "\n}\n";
  return out;
}

bool KeyValueStore::decode(const std::string& text, std::map<std::string, Value>& out, std::string& error,
                           std::vector<std::string>* notes) {
  out.clear();
  std::string problem;
  json j = jsonutil::parse(text, problem);
  if (j.is_discarded()) {
    error = problem;
    return false;
  }
  if (!j.is_object()) {
    error = "the save is " + jsonutil::aKind(j) + ", not an object";
    return false;
  }
  // Each member on its own: one value of a kind no store holds costs that key, not the save.
  for (auto it = j.begin(); it != j.end(); ++it) {
    Value v;
    std::string why, mended;
    std::string key = "key \"" + quoteForLog(it.key(), 80) + "\": ";
    if (!valueOf(it.value(), v, why, mended)) {
      if (notes) notes->push_back(key + why + "; the key is dropped");
      continue;
    }
    if (!mended.empty() && notes) notes->push_back(key + mended + "; the rest is kept");
    out.emplace(it.key(), std::move(v));
  }
  return true;
}

}  // namespace platform
