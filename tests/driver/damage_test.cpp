// Saves and side files that were damaged or hand-edited, played as a player would: start the
// game on them, look at the menu, continue, and check what the game made of each value and what
// it said about it.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/driver_client.h"

namespace {

using nlohmann::json;
using testsupport::DriverClient;
using testsupport::TempDir;
namespace fs = std::filesystem;

// Past the splash to the menu, its ad closed.
void toMenu(DriverClient& d) {
  ASSERT_EQ(d.cmd("settle")["ok"], true);
  ASSERT_EQ(d.value("screen", "label"), "playpage");
  const std::string ad = "^overlay/SimInterstitial/closeBtn";
  if (d.cmd("clip " + ad)["ok"] == true) ASSERT_EQ(d.value("tap " + ad, "hit"), ad);
  ASSERT_EQ(d.cmd("settle")["ok"], true);
}

// Continue, as a player taps it, and the game settled in the saved scene.
void continueGame(DriverClient& d) {
  ASSERT_EQ(d.value("clip loadbtn", "armed"), json::array({"click"})) << "Continue is offered";
  ASSERT_EQ(d.value("tap loadbtn", "hit"), "loadbtn");
  ASSERT_EQ(d.cmd("settle")["ok"], true);
}

// A "lastFrame" that is no scene's frame: Continue is still offered and leads to the frame the
// value means when it is a number in any dress, else to the Hall; the log says which.
TEST(DamagedSave, ALastFrameThatIsNoSceneIsRepairedAndSaid) {
  struct Case {
    const char* value;
    int frame;
  };
  for (const Case& c : {Case{"\"6\"", 6}, Case{"6.0", 6}, Case{"\"7\"", 7}, Case{"-1", 4}, Case{"-3", 4},
                        Case{"0", 4}, Case{"2", 4}, Case{"11", 4}, Case{"7.5", 4}, Case{"11.0", 4}, Case{"[]", 4},
                        Case{"\"x\"", 4}, Case{"99", 4}, Case{"\" 6\"", 4}, Case{"true", 4}}) {
    SCOPED_TRACE(c.value);
    TempDir dir;
    dir.write("quovelt.json", std::string(R"({"lastFrame": )") + c.value + R"(, "score": 7})");
    DriverClient d(dir.path());
    toMenu(d);
    EXPECT_EQ(d.value("clip loadbtn", "frame"), 2) << "Continue in its active look";
    continueGame(d);
    EXPECT_EQ(d.value("screen", "frame"), c.frame);
    EXPECT_EQ(d.value("get Ads.score", "value"), 7) << "the rest of the save is kept";
    if (std::string(c.value) != "6.0")
      EXPECT_NE(d.log().find("\"lastFrame\" (" + json::parse(c.value).dump()), std::string::npos) << d.log();
  }
}

// A save that holds no scene at all cannot be continued: the menu offers none, and starting a
// new game keeps the old file aside instead of deleting it.
TEST(DamagedSave, ASaveWithNoSceneIsKeptAsideWhenANewGameStarts) {
  TempDir dir;
  const std::string text = R"({"score": 7, "timerunss": 300})";
  dir.write("quovelt.json", text);
  DriverClient d(dir.path());
  toMenu(d);
  EXPECT_TRUE(d.value("clip loadbtn", "armed").empty());
  ASSERT_EQ(d.value("tap play_btn", "hit"), "play_btn");
  ASSERT_EQ(d.cmd("settle")["ok"], true);
  std::vector<fs::path> aside;
  for (const auto& e : fs::directory_iterator(dir.path()))
    if (e.path().filename().string().rfind("quovelt.json.bad-", 0) == 0) aside.push_back(e.path());
  ASSERT_EQ(aside.size(), 1u) << d.log();
  EXPECT_EQ(testsupport::readFile(aside[0].string()), text);
  EXPECT_NE(d.log().find(aside[0].string()), std::string::npos) << d.log();
}

// One value of a kind no save holds costs only its own key: the rest of the save continues, a
// list keeps its good items (a whole real as that number), and each mend is said.
TEST(DamagedSave, OneBadValueCostsOnlyItsKey) {
  struct Case {
    const char* key;
    const char* stored;
    const char* read;  // what `get` gives after Continue
    bool said;         // a mend the log tells of (a whole real read as its number is none)
  };
  const Case cases[] = {
      {"MyVar.MArr1", "[null, 1, 2, 2.0, 3]", R"(["",1,2,2,3])", false},
      {"MyVar.MArr1", "[null, 1, true, 3]", R"(["",1,3])", true},
      {"MyVar.MArr1", "[null, 1, {}, [2], 3.5, 3]", R"(["",1,3])", true},
      {"MyVar.array", "[14.0, 3]", "[14,3]", false},
      {"MyVar.bgf", "null", "1", true},
      {"MyVar.bgf", "{}", "1", true},
      {"MyVar.bgf", "{\"a\": [1]}", "1", true},
      {"Ads.clueArr", "[null, 2, false]", R"(["",2])", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
    TempDir dir;
    std::string name = std::string(c.key).substr(std::string(c.key).find('.') + 1);
    dir.write("quovelt.json", std::string(R"({"lastFrame": 5, "score": 7, ")") + name + "\": " + c.stored + "}");
    DriverClient d(dir.path());
    toMenu(d);
    continueGame(d);
    EXPECT_EQ(d.value("screen", "frame"), 5);
    EXPECT_EQ(d.value("get Ads.score", "value"), 7);
    EXPECT_EQ(d.value(std::string("get ") + c.key, "value"), json::parse(c.read));
    if (c.said) EXPECT_NE(d.log().find("\"" + name + "\""), std::string::npos) << d.log();
    EXPECT_EQ(d.log().find("kept aside"), std::string::npos) << d.log();
  }
}

// Values that fit their kind but not the game: a break countdown past the break's 480 s, and
// scratch lists far longer than the game holds (which would be written again at every save).
TEST(DamagedSave, ValuesPastWhatTheGameHoldsAreBoundedAndSaid) {
  TempDir dir;
  std::string longList = "[null";
  for (int i = 0; i < 100000; ++i) longList += "," + std::to_string(i);
  longList += "]";
  std::string longText(100000, 'x');
  dir.write("quovelt.json", R"({"lastFrame": 5, "score": 7, "timeCnt": 2147483647, "arr": )" + longList +
                                R"(, "clueArr": [")" + longText + R"("], "pFrame": ")" + longText + R"("})");
  DriverClient d(dir.path());
  toMenu(d);
  continueGame(d);
  double timeCnt = d.value("get Ads.timeCnt", "value").get<double>();
  EXPECT_GE(timeCnt, 0);
  EXPECT_LE(timeCnt, testsupport::kBreakSeconds);
  EXPECT_LE(d.value("get Ads.arr", "value").size(), size_t(testsupport::kItemCount + 1));
  EXPECT_LE(d.value("get Ads.clueArr", "value").dump().size(), 200u);
  EXPECT_LE(d.value("get Ads.pFrame", "value").get<std::string>().size(), 200u);
  for (const char* key : {"\"timeCnt\"", "\"arr\"", "\"clueArr\"", "\"pFrame\""})
    EXPECT_NE(d.log().find(key), std::string::npos) << key << " in " << d.log().substr(0, 2000);
  ASSERT_EQ(d.cmd("event deactivate")["ok"], true);
  EXPECT_LT(fs::file_size(dir.file("quovelt.json")), 20000u) << "the save is written back small";
}

// The rating prompt's own file is checked as a save is: a value of the wrong kind is said.
TEST(DamagedSave, RatingPromptValuesOfTheWrongKindAreSaid) {
  TempDir dir;
  dir.write("rating-prompt.json", R"({"stopped": "x", "launches": 1.5, "firstLaunch": 1e300, "laterAt": "y"})");
  DriverClient d(dir.path());
  ASSERT_EQ(d.cmd("settle")["ok"], true);
  for (const char* key : {"\"stopped\"", "\"launches\"", "\"firstLaunch\"", "\"laterAt\""})
    EXPECT_NE(d.log().find(std::string("rating prompt: the stored ") + key), std::string::npos) << key << " in "
                                                                                                 << d.log();
}

// What a message quotes from a file reaches the terminal with no control character in it, and
// a long value is cut short.
TEST(DamagedSave, MessagesQuotingAFileCarryNoControlCharactersAndStayShort) {
  const std::string hostile = R"(\u001b]0;PWNED\u0007\u001b[2Jx\u009b)";
  std::string longList = "[";
  for (int i = 0; i < 100000; ++i) longList += (i ? "," : "") + std::to_string(i);
  longList += "]";
  TempDir dir;
  dir.write("quovelt.json", R"({"lastFrame": 5, ")" + hostile + R"(": null, "stickCount": )" + longList + "}");
  dir.write("settings.json", R"({")" + hostile + R"(": 1})");
  std::string logs;
  {
    DriverClient d(dir.path());
    toMenu(d);
    continueGame(d);
    logs = d.log();
  }
  auto r = testsupport::runEscape({"--headless", "--settings", dir.file("settings.json")}, "screen\n");
  EXPECT_NE(r.exitCode, 0);
  logs += r.err;
  EXPECT_NE(logs.find("PWNED"), std::string::npos) << "the key is named, escaped: " << logs.substr(0, 2000);
  EXPECT_NE(logs.find("\"stickCount\""), std::string::npos) << logs.substr(0, 2000);
  for (const std::string& line : testsupport::lines(logs)) {
    for (char ch : line) {
      unsigned char u = static_cast<unsigned char>(ch);
      ASSERT_FALSE(u < 0x20 || u == 0x7f) << "control character " << int(u) << " in: " << line.substr(0, 300);
    }
    ASSERT_EQ(line.find("\xC2\x9B"), std::string::npos) << line.substr(0, 300);
    EXPECT_LT(line.size(), 1000u) << line.substr(0, 300);
  }
}

// A save folder that cannot be written (a read-only disk; a folder of another user) still
// starts the game, continues the save found there, and says on the screen that saving failed.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::string& path) : path_(path) {
    // As root a mode bit stops nothing: a read-only bind mount in a mount namespace of this
    // test's own (the driver it starts inherits it) is a read-only disk.
    if (geteuid() == 0) {
      mounted_ = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                 ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                 ::mount(nullptr, path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    } else {
      moded_ = ::chmod(path.c_str(), 0555) == 0;
    }
  }
  ~ReadOnlyFolder() {
    if (mounted_) ::umount(path_.c_str());
    if (moded_) ::chmod(path_.c_str(), 0700);
  }
  bool made() const { return mounted_ || moded_; }

 private:
  std::string path_;
  bool mounted_ = false, moded_ = false;
};

TEST(ReadOnlySave, TheGameStartsContinuesAndSaysSavingFailed) {
  for (bool lockFileThere : {false, true}) {
    SCOPED_TRACE(lockFileThere ? "a lock file left by an earlier run" : "no lock file");
    TempDir dir;
    dir.write("quovelt.json", R"({"lastFrame": 6, "score": 7})");
    if (lockFileThere) dir.write(".running.lock", "");
    ReadOnlyFolder ro(dir.path());
    ASSERT_TRUE(ro.made());
    ASSERT_FALSE(std::ofstream(dir.file("probe")).is_open()) << "the folder is read-only";
    DriverClient d(dir.path());
    toMenu(d);
    continueGame(d);
    EXPECT_EQ(d.value("screen", "frame"), 6);
    EXPECT_EQ(d.value("get Ads.score", "value"), 7);
    ASSERT_EQ(d.cmd("event deactivate")["ok"], true);
    EXPECT_NE(d.value("text ^overlay/PlatformNotice/message", "text").dump().find("could not be saved"),
              std::string::npos)
        << d.log();
    // A second copy on the same folder is still refused.
    auto second = testsupport::runEscape({"--headless", "--store", dir.path()}, "screen\n");
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.err.find("in use"), std::string::npos) << second.err;
  }
}

}  // namespace
