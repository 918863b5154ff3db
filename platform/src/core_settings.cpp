// The settings the build leaves open, with built-in values so that the game runs without a file.
// A settings file is a JSON object whose keys are the field names of Settings; any key it leaves
// out keeps its built-in value.
#include <cctype>
#include <cmath>
#include <functional>
#include <vector>

#include "json_util.h"
#include "platform/platform.h"

namespace platform {

using nlohmann::json;

// hotspotOutlines is not set here, so it keeps what the Settings type itself gives it. These
// values do not pass through the checks of textKeys(), so one edited here must be kept to its form
// by hand.
Settings defaultSettings() {
  Settings s;
  // The ad network's published test units: they never serve paid ads.
  s.bannerUnitId = "ca-app-pub-3940256099942544/6300978111";
  s.interstitialUnitId = "ca-app-pub-3940256099942544/1033173712";
  s.videoAppId = "app7e5c4a1b";
  s.videoZoneId = "vz3f9d2c8e";
  // The hints page beside the game; the frontend turns it into the address it opens.
  s.walkthroughUrl = kShippedHintsPage;
  s.ratingAppId = "1234567890";
  s.privacyUrl = "https://example.com/escape/privacy";
  s.makerStoreUrl = "https://example.com/store/developer";
  s.otherGameUrl = "https://example.com/store/other-game";
  s.ratingUrl = "https://example.com/store/escape/rate";
  s.adsMode = "fill";
  s.videoMode = "fill";
  s.ratingMode = "supported";
  s.simDelayMs = 500;
  return s;
}

namespace {

// The range is checked before any character is read, so a short text gives false. With n = 0 the
// answer is true, which is why isNumeric tests for an empty text itself.
bool allDigits(const std::string& s, size_t from, size_t n) {
  if (from + n > s.size()) return false;
  // The cast matters: isdigit is undefined for a negative char, which bytes above 127 can be.
  for (size_t i = from; i < from + n; ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

// "ca-app-pub-" + 16 digits + "/" + 10 digits
bool isAdUnit(const std::string& s) {
  const std::string prefix = "ca-app-pub-";
  // The length test comes first and keeps the later indexes in range: 11 + 16 + 1 + 10 = 38
  // characters, with the slash at index 27 and the last digits at 28 to 37.
  return s.size() == prefix.size() + 16 + 1 + 10 && s.compare(0, prefix.size(), prefix) == 0 &&
         allDigits(s, prefix.size(), 16) && s[prefix.size() + 16] == '/' &&
         allDigits(s, prefix.size() + 17, 10);
}

bool isAlnum(const std::string& s) {
  if (s.empty() || s.size() > 64) return false;
  for (unsigned char c : s)
    if (!std::isalnum(c)) return false;
  return true;
}

// The digits stay a text and are not converted, so 20 of them cannot overflow and leading zeros
// survive.
bool isNumeric(const std::string& s) { return !s.empty() && s.size() <= 20 && allDigits(s, 0, s.size()); }

struct TextKey {
  const char* key;
  // A pointer to member, so that one piece of code in parseSettings can fill whichever field the
  // row names.
  std::string Settings::*field;
  std::function<bool(const std::string&)> valid;
  const char* form;  // what a valid value looks like
};

// Built on the first call and then shared. parseSettings keeps a pointer to a row, so this must go
// on returning a reference to a lasting table, not a copy.
const std::vector<TextKey>& textKeys() {
  static const std::vector<TextKey> keys = {
      {"bannerUnitId", &Settings::bannerUnitId, isAdUnit,
       "an ad-unit identifier \"ca-app-pub-\" + 16 digits + \"/\" + 10 digits"},
      {"interstitialUnitId", &Settings::interstitialUnitId, isAdUnit,
       "an ad-unit identifier \"ca-app-pub-\" + 16 digits + \"/\" + 10 digits"},
      {"videoAppId", &Settings::videoAppId, isAlnum, "a short text of letters and digits"},
      {"videoZoneId", &Settings::videoZoneId, isAlnum, "a short text of letters and digits"},
      {"walkthroughUrl", &Settings::walkthroughUrl, isWebAddress, "an http or https address"},
      {"ratingAppId", &Settings::ratingAppId, isNumeric, "a text of digits"},
      {"privacyUrl", &Settings::privacyUrl, isWebAddress, "an http or https address"},
      {"makerStoreUrl", &Settings::makerStoreUrl, isWebAddress, "an http or https address"},
      {"otherGameUrl", &Settings::otherGameUrl, isWebAddress, "an http or https address"},
      {"ratingUrl", &Settings::ratingUrl, isWebAddress, "an http or https address"},
      {"adsMode", &Settings::adsMode,
       [](const std::string& v) {
         return v == "fill" || v == "nofill" || v == "supported" || v == "unsupported";
       },
       "one of \"fill\", \"nofill\", \"supported\", \"unsupported\""},
      {"videoMode", &Settings::videoMode,
       [](const std::string& v) {
         return v == "fill" || v == "nofill" || v == "supported" || v == "unsupported";
       },
       "one of \"fill\", \"nofill\", \"supported\", \"unsupported\""},
      {"ratingMode", &Settings::ratingMode,
       [](const std::string& v) { return v == "supported" || v == "unsupported"; },
       "one of \"supported\", \"unsupported\""},
  };
  return keys;
}

// A value as it shows in a message: its JSON text, cut short when it is long.
std::string shown(const json& v) {
  constexpr size_t kMax = 80;
  std::string t = jsonutil::dump(v);
  if (t.size() <= kMax) return t;
  return t.substr(0, kMax) + "... (" + std::to_string(t.size()) + " characters)";
}

std::string knownKeys() {
  std::string out;
  for (const TextKey& k : textKeys()) out += std::string(out.empty() ? "" : ", ") + k.key;
  // These two keys are not texts and have no row in the table, so their names are added by hand
  // and must follow the branches in parseSettings.
  return out + ", simDelayMs, hotspotOutlines";
}

}  // namespace

// All or nothing: on any failure `error` is set and `out` is left as it was. On success `error` is
// not touched.
bool parseSettings(const std::string& file, const std::string& text, Settings& out,
                   std::string& error) {
  std::string problem;
  json j = jsonutil::parse(text, problem);
  if (j.is_discarded()) {
    error = file + ": " + problem;
    return false;
  }
  if (!j.is_object()) {
    error = file + ": expected an object of settings, found " + jsonutil::aKind(j);
    return false;
  }
  // Work goes on in a copy that starts from the caller's values, which is how a key left out keeps
  // its value.
  Settings s = out;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const json& v = it.value();
    // Always returns false, so a failing check can set the message and leave parseSettings in one
    // statement.
    auto keyError = [&](const std::string& p) {
      std::string name = key.size() <= 80 ? key : key.substr(0, 80) + "...";
      error = file + ": key \"" + name + "\": " + p;
      return false;
    };
    if (key == "simDelayMs") {
      if (!v.is_number()) return keyError("expected a number, found " + jsonutil::aKind(v));
      double d = v.get<double>();
      // Both ends are allowed: 0 and 600000 pass, 600001 does not. The isfinite test is needed
      // because a NaN would slip through both comparisons.
      if (!std::isfinite(d) || d < 0 || d > 600000)
        return keyError("expected a delay from 0 to 600000 ms, found " + shown(v));
      s.simDelayMs = d;
      continue;
    }
    if (key == "hotspotOutlines") {
      if (!v.is_boolean()) return keyError("expected true or false, found " + jsonutil::aKind(v));
      s.hotspotOutlines = v.get<bool>();
      continue;
    }
    const TextKey* found = nullptr;
    for (const TextKey& k : textKeys())
      if (key == k.key) found = &k;
    // An unknown key fails the whole file, so a misspelt name is reported rather than silently
    // leaving the built-in value in force.
    if (!found) return keyError("unknown key (known keys: " + knownKeys() + ")");
    // The type must be checked before get<std::string>(), which throws on any other kind of value.
    if (!v.is_string()) return keyError("expected a text, found " + jsonutil::aKind(v));
    std::string value = v.get<std::string>();
    if (!found->valid(value)) return keyError("expected " + std::string(found->form) + ", found " + shown(v));
    s.*(found->field) = value;
  }
  // Reached only when every member has passed; an empty object gets here too and changes nothing.
  out = s;
  return true;
}

}  // namespace platform
