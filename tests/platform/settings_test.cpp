// Settings: built-in values that a game can run on, and files whose mistakes are named exactly.
#include <gtest/gtest.h>

#include <regex>

#include "platform/desktop.h"
#include "platform/platform.h"
#include "support/driver_client.h"

using namespace platform;

// Checks the built-in values twice: first against patterns written out here, then by turning them
// into JSON and passing them through parseSettings. The second pass catches a built-in value that
// the parser would refuse if a file gave it.
TEST(Settings, BuiltInValuesHaveTheFormsTheGameNeeds) {
  Settings s = defaultSettings();
  // regex_match has to match the whole text, so a stray space or extra digit at either end fails
  // too.
  std::regex adUnit("ca-app-pub-[0-9]{16}/[0-9]{10}");
  EXPECT_TRUE(std::regex_match(s.bannerUnitId, adUnit)) << s.bannerUnitId;
  EXPECT_TRUE(std::regex_match(s.interstitialUnitId, adUnit)) << s.interstitialUnitId;
  // Both ids have the same form, so the pattern alone would not notice one of them used in both
  // places.
  EXPECT_NE(s.bannerUnitId, s.interstitialUnitId);
  std::regex alnum("[A-Za-z0-9]{1,20}");
  EXPECT_TRUE(std::regex_match(s.videoAppId, alnum));
  EXPECT_TRUE(std::regex_match(s.videoZoneId, alnum));
  EXPECT_TRUE(std::regex_match(s.ratingAppId, std::regex("[0-9]+")));
  for (const std::string* url : {&s.privacyUrl, &s.makerStoreUrl, &s.otherGameUrl, &s.ratingUrl})
    EXPECT_TRUE(isWebAddress(*url)) << *url;
  // The walkthrough is the hints page shipped beside the game: a name no settings file can give.
  EXPECT_EQ(s.walkthroughUrl, kShippedHintsPage);
  // This is why walkthroughUrl is left out of the JSON below: the parser takes only http or https
  // addresses for that key, so including it would make the whole parse fail.
  EXPECT_FALSE(isWebAddress(s.walkthroughUrl));
  // The other built-in values pass the same checks as a file's.
  nlohmann::json j = {{"bannerUnitId", s.bannerUnitId},     {"interstitialUnitId", s.interstitialUnitId},
                      {"videoAppId", s.videoAppId},         {"videoZoneId", s.videoZoneId},
                      {"ratingAppId", s.ratingAppId},
                      {"privacyUrl", s.privacyUrl},         {"makerStoreUrl", s.makerStoreUrl},
                      {"otherGameUrl", s.otherGameUrl},     {"ratingUrl", s.ratingUrl},
                      {"adsMode", s.adsMode},
                      {"videoMode", s.videoMode},           {"ratingMode", s.ratingMode},
                      {"simDelayMs", s.simDelayMs}, {"hotspotOutlines", s.hotspotOutlines}};
  Settings out;
  std::string err;
  EXPECT_TRUE(parseSettings("settings.json", j.dump(), out, err)) << err;
}

// parseSettings writes over the Settings it is given, so the caller fills in the defaults first
// and keys absent from the file keep them.
TEST(Settings, AFileOverridesOnlyTheKeysItNames) {
  Settings s = defaultSettings();
  std::string err;
  // Three acceptable keys do not rescue the file: the one unknown key, "_comment", makes the whole
  // parse return false.
  ASSERT_TRUE(parseSettings("s.json",
                            R"({"walkthroughUrl": "https://example.org/walk", "adsMode": "nofill",
                                "simDelayMs": 0, "_comment": "ignored? no"})",
                            s, err) == false);
  EXPECT_NE(err.find("\"_comment\""), std::string::npos) << "unknown keys are refused: " << err;
  // Starts again from the defaults, so that the values checked below can come only from the second
  // parse.
  s = defaultSettings();
  ASSERT_TRUE(parseSettings("s.json",
                            R"({"walkthroughUrl": "https://example.org/walk", "adsMode": "nofill",
                                "simDelayMs": 0, "ratingAppId": "987", "hotspotOutlines": true})",
                            s, err))
      << err;
  EXPECT_TRUE(s.hotspotOutlines);
  EXPECT_FALSE(defaultSettings().hotspotOutlines) << "the outlines are off unless asked for";
  EXPECT_EQ(s.walkthroughUrl, "https://example.org/walk");
  EXPECT_EQ(s.adsMode, "nofill");
  // Zero is the lowest delay accepted, and it must be kept as a given value, not treated as
  // absent. The negativeDelay case below shows -1 refused.
  EXPECT_EQ(s.simDelayMs, 0);
  EXPECT_EQ(s.ratingAppId, "987");
  // These two keys are not in the file, so they must still equal the defaults.
  EXPECT_EQ(s.bannerUnitId, defaultSettings().bannerUnitId);
  EXPECT_EQ(s.videoMode, defaultSettings().videoMode);
}

// One refused file. The rows below fill the fields by position, so changing the field order means
// changing each row.
struct BadSettings {
  const char* name;
  const char* text;
  // Written here without quotes, which the test adds: simDelayMs is searched for as key
  // "simDelayMs". It may be empty but not null, since the test reads its first character.
  const char* key;      // must appear in the message (quoted), "" when the file as a whole is bad
  const char* problem;  // part of the message
};

// Test listings (and ctest's names) show a case by its name, not as the bytes of the struct.
void PrintTo(const BadSettings& c, std::ostream* os) { *os << c.name; }

TEST(Settings, BadSettingsCasesPrintAsTheirNames) {
  EXPECT_EQ(::testing::PrintToString(BadSettings{"syntax", "{", "", "JSON"}), "syntax");
}

class SettingsErrors : public ::testing::TestWithParam<BadSettings> {};

// The content comes from c.text, and the path serves as the name expected at the front of the
// message.
TEST_P(SettingsErrors, NameTheFileTheKeyAndTheProblemAndChangeNothing) {
  const BadSettings& c = GetParam();
  Settings s = defaultSettings();
  std::string err;
  EXPECT_FALSE(parseSettings("/etc/escape/settings.json", c.text, s, err));
  // rfind with position 0 can match only at the very start, so this is a "begins with" test.
  EXPECT_EQ(err.rfind("/etc/escape/settings.json: ", 0), 0u) << err;
  if (*c.key) EXPECT_NE(err.find(std::string("key \"") + c.key + "\""), std::string::npos) << err;
  EXPECT_NE(err.find(c.problem), std::string::npos) << err;
  // Matters where a good key sits beside a bad one: numberForText gives a valid walkthroughUrl
  // with a numeric ratingAppId, and that address must not be kept.
  EXPECT_EQ(s.walkthroughUrl, defaultSettings().walkthroughUrl) << "a refused file changes nothing";
  EXPECT_EQ(s.adsMode, defaultSettings().adsMode);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsErrors,
    ::testing::Values(
        BadSettings{"syntax", R"({"adsMode": "fill",,})", "", "not valid JSON near byte"},
        BadSettings{"empty", "", "", "empty"},
        BadSettings{"notObject", R"(["adsMode"])", "", "expected an object"},
        BadSettings{"unknownKey", R"({"adsMode": "fill", "bannerId": "x"})", "bannerId", "unknown key"},
        BadSettings{"numberForText", R"({"walkthroughUrl": "https://a.b/", "ratingAppId": 123})", "ratingAppId",
                    "expected a text, found an integer"},
        BadSettings{"textForNumber", R"({"simDelayMs": "500"})", "simDelayMs", "expected a number, found a text"},
        BadSettings{"negativeDelay", R"({"simDelayMs": -1})", "simDelayMs", "from 0 to 600000"},
        BadSettings{"outlinesAsText", R"({"hotspotOutlines": "true"})", "hotspotOutlines",
                    "expected true or false, found a text"},
        BadSettings{"badMode", R"({"adsMode": "sometimes"})", "adsMode", "one of \"fill\""},
        BadSettings{"ratingFill", R"({"ratingMode": "fill"})", "ratingMode", "one of \"supported\""},
        BadSettings{"notWeb", R"({"privacyUrl": "file:///etc/passwd"})", "privacyUrl", "an http or https address"},
        // Only the built-in walkthrough may be the shipped page; a file can name neither it nor
        // any local page.
        BadSettings{"walkthroughLocal", R"({"walkthroughUrl": "file:///etc/passwd"})", "walkthroughUrl",
                    "an http or https address"},
        BadSettings{"walkthroughShippedName", R"({"walkthroughUrl": "hints.html"})", "walkthroughUrl",
                    "an http or https address"},
        BadSettings{"ratingPageNotWeb", R"({"ratingUrl": "market://details?id=1"})", "ratingUrl",
                    "an http or https address"},
        BadSettings{"adUnitShort", R"({"bannerUnitId": "ca-app-pub-123/456"})", "bannerUnitId", "16 digits"},
        BadSettings{"zoneWithSpace", R"({"videoZoneId": "zone 1"})", "videoZoneId", "letters and digits"},
        BadSettings{"ratingIdLetters", R"({"ratingAppId": "id123"})", "ratingAppId", "digits"},
        BadSettings{"listForText", R"({"walkthroughUrl": ["https://a.b/"]})", "walkthroughUrl", "found a list"}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes one Settings through a missing file, a good file and a bad one, so a failed load must not
// prevent a later one from working.
TEST(Settings, LoadingAMissingFileNamesIt) {
  testsupport::TempDir dir;
  Settings s = defaultSettings();
  std::string err;
  EXPECT_FALSE(loadSettingsFile(dir.file("nope.json"), s, err));
  EXPECT_NE(err.find(dir.file("nope.json")), std::string::npos) << err;
  std::string path = dir.write("s.json", R"({"videoMode": "unsupported"})");
  EXPECT_TRUE(loadSettingsFile(path, s, err)) << err;
  EXPECT_EQ(s.videoMode, "unsupported");
  path = dir.write("bad.json", R"({"videoMode": true})");
  EXPECT_FALSE(loadSettingsFile(path, s, err));
  // Compares the whole message, which fixes its layout: the path as passed in, the quoted key,
  // then the problem. A JSON true is called "a flag" here.
  EXPECT_EQ(err, path + ": key \"videoMode\": expected a text, found a flag");
}
