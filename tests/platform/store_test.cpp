// The key-value store: every kind of value survives a save and a relaunch, a bad device copy
// never crashes and offers nothing, and an interrupted save leaves the previous save whole.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <fstream>
#include <future>
#include <thread>

#include "platform/desktop.h"
#include "platform/sim.h"
#include "support/driver_client.h"

using namespace platform;
using testsupport::TempDir;

namespace {

// Exercises KeyValueStore over real files and over a memory disk, from single values to saves cut
// off part-way. Setting a value changes memory only, flush hands the encoded text to the device,
// and a second store on the same folder or disk plays the relaunch that reads it back. A copy that
// cannot be read or decoded is kept aside and logged, and the store starts empty. For interrupted
// saves, FailingFileOps sits under FileDevice and fails one numbered file operation, after which a
// relaunch must find either the old save or the new one.
std::map<std::string, Value> everyKind() {
  // The int32_t casts and std::string wrappers pick the variant's kind explicitly. The values sit
  // at the edges: both int32 limits, reals with extreme exponents, 1/3 whose written form must
  // read back to the very same double, an empty text, an empty list and a list with holes.
  return {
      {"flagOn", true},
      {"flagOff", false},
      {"zero", int32_t(0)},
      {"score", int32_t(1234567)},
      {"negative", int32_t(-42)},
      {"intMax", int32_t(INT32_MAX)},
      {"intMin", int32_t(INT32_MIN)},
      {"timeCnt", 480.0},  // a whole-number real must stay a real
      {"half", 0.5},
      {"tiny", 1e-300},
      {"huge", -3.5e300},
      {"third", 1.0 / 3.0},
      {"min", std::string("07")},
      {"empty", std::string()},
      {"quotes", std::string("a \"quoted\"\\ line\nand a tab\t and \xC3\xA9")},
      {"array", List{int32_t(14), int32_t(3), int32_t(61)}},
      {"MArr1", List{std::string(), int32_t(1), int32_t(2), int32_t(6)}},
      {"holes", List{std::monostate{}, int32_t(5), std::monostate{}, std::string("x")}},
      {"none", List{}},
      {"key with \"odd\" chars \xE2\x9C\x93", int32_t(1)},
  };
}

std::string readAll(const std::string& path) { return testsupport::readFile(path); }

// Any failure of stat counts as absent, and a folder counts as present.
bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// readdir promises no order, hence the sort. Hidden files are kept, so a leftover temporary file
// shows up. A folder that cannot be opened gives the same empty result as an empty one.
std::vector<std::string> filesIn(const std::string& dir) {
  std::vector<std::string> out;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") out.push_back(e->d_name);
    ::closedir(d);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

TEST(Store, EveryKindOfValueSurvivesAFlushAndARelaunchOnAFile) {
  TempDir dir;
  MemoryLog log;
  {
    // This store lives in its own block, so it is gone before the next one opens the folder and
    // everything read there has come from disk.
    KeyValueStore s("quovelt", std::make_unique<FileDevice>(dir.path(), "quovelt"), &log);
    EXPECT_EQ(s.size(), 0u);
    for (auto& [k, v] : everyKind()) s.set(k, v);
    ASSERT_TRUE(s.flush());
    // size() is the length in bytes of the saved text, not the number of keys; an empty store
    // reports 0.
    EXPECT_EQ(s.size(), readAll(dir.file("quovelt.json")).size());
  }
  KeyValueStore again("quovelt", std::make_unique<FileDevice>(dir.path(), "quovelt"), &log);
  // Comparing the maps compares kind as well as content: an int32 480 in place of the real 480.0
  // would fail here.
  EXPECT_EQ(again.data(), everyKind());
  EXPECT_EQ(log.errors(), 0);
  // The typed reads see each value as what it was written as.
  EXPECT_TRUE(again.getBool("flagOn"));
  EXPECT_EQ(again.getInt("intMin"), INT32_MIN);
  EXPECT_EQ(again.getReal("timeCnt"), 480.0);
  EXPECT_TRUE(std::holds_alternative<double>(*again.get("timeCnt")));
  EXPECT_EQ(again.getText("quotes"), std::get<std::string>(everyKind()["quotes"]));
  EXPECT_EQ(again.getList("holes").size(), 4u);
}

TEST(Store, EncodingIsAReadableObjectAndRealsKeepTheirKind) {
  std::map<std::string, Value> d = {{"timeCnt", 480.0}, {"score", int32_t(7)}, {"big", 1e21}};
  std::string text = KeyValueStore::encode(d);
  // The ".0" is what tells a real from an integer in the text; a bare 480 would come back as an
  // int32.
  EXPECT_NE(text.find("\"timeCnt\": 480.0"), std::string::npos) << text;
  EXPECT_NE(text.find("\"score\": 7,\n"), std::string::npos) << text;
  // An opening brace, three members and a closing brace, each ending its line, make five. The map
  // sorts its keys as big, score, timeCnt, which is why "score" above is followed by a comma.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << "one member per line:\n" << text;
  std::map<std::string, Value> back;
  std::string err;
  ASSERT_TRUE(KeyValueStore::decode(text, back, err)) << err;
  EXPECT_EQ(back, d);
  // A real that is not a number has no JSON form; it is written as 0.0, never as null (which
  // would make the whole save unreadable).
  std::map<std::string, Value> odd = {{"nan", std::nan("")}, {"inf", HUGE_VAL}};
  ASSERT_TRUE(KeyValueStore::decode(KeyValueStore::encode(odd), back, err)) << err;
  EXPECT_EQ(back.at("nan"), Value(0.0));
  EXPECT_EQ(back.at("inf"), Value(0.0));
}

TEST(Store, TextsThatAreNotValidUtf8AreSavedWithoutBreakingTheSave) {
  auto disk = std::make_shared<MemoryDisk>();
  MemoryLog log;
  KeyValueStore s("quovelt", std::make_unique<MemoryDevice>(disk), &log);
  // The bytes FF and FE never occur in valid UTF-8. Only the two letters before them are checked
  // after the relaunch, so what becomes of the bad bytes is left open.
  s.set("bad", std::string("ab\xFF\xFE"));
  s.set("good", int32_t(3));
  ASSERT_TRUE(s.flush());
  KeyValueStore again("quovelt", std::make_unique<MemoryDevice>(disk), &log);
  EXPECT_EQ(again.getInt("good"), 3);
  EXPECT_EQ(again.getText("bad").substr(0, 2), "ab");
  EXPECT_EQ(log.errors(), 0);
}

TEST(Store, TypedReadsOfMissingOrOtherKindsGiveTheEmptyValue) {
  KeyValueStore s("quovelt", std::make_unique<MemoryDevice>(), nullptr);
  s.set("text", std::string("5"));
  s.set("int", int32_t(5));
  s.set("real", 5.0);
  s.set("flag", true);
  s.set("list", List{int32_t(5)});
  // Each loop names every key but the one of the matching kind. Nothing is converted: the text "5"
  // and the real 5.0 both read as integer 0, and the integer 5 reads as real 0.0.
  for (const char* k : {"text", "real", "flag", "list", "missing"}) EXPECT_EQ(s.getInt(k), 0) << k;
  for (const char* k : {"text", "int", "flag", "list", "missing"}) EXPECT_EQ(s.getReal(k), 0.0) << k;
  for (const char* k : {"text", "int", "real", "list", "missing"}) EXPECT_FALSE(s.getBool(k)) << k;
  for (const char* k : {"int", "real", "flag", "list", "missing"}) EXPECT_EQ(s.getText(k), "") << k;
  for (const char* k : {"text", "int", "real", "flag", "missing"}) EXPECT_TRUE(s.getList(k).empty()) << k;
}

TEST(Store, ClearRemovesMemoryAndTheDeviceCopy) {
  TempDir dir;
  KeyValueStore s("quovelt", std::make_unique<FileDevice>(dir.path(), "quovelt"), nullptr);
  s.set("lastFrame", int32_t(6));
  ASSERT_TRUE(s.flush());
  ASSERT_TRUE(fileExists(dir.file("quovelt.json")));
  ASSERT_TRUE(s.deviceData().has_value());
  // No flush follows, so clear itself must delete the file. If it emptied only memory, the old
  // save would return at the next launch.
  s.clear();
  EXPECT_EQ(s.size(), 0u);
  EXPECT_FALSE(s.has("lastFrame"));
  EXPECT_FALSE(fileExists(dir.file("quovelt.json")));
  EXPECT_FALSE(s.deviceData().has_value());
  KeyValueStore again("quovelt", std::make_unique<FileDevice>(dir.path(), "quovelt"), nullptr);
  EXPECT_EQ(again.size(), 0u);
}

TEST(Store, WritesWithoutFlushStayInMemory) {
  // The disk is shared while each store owns its own device, so a second store sees what the first
  // has flushed even though the first is still alive.
  auto disk = std::make_shared<MemoryDisk>();
  KeyValueStore s("quovelt", std::make_unique<MemoryDevice>(disk), nullptr);
  s.set("lastFrame", int32_t(4));
  ASSERT_TRUE(s.flush());
  s.set("lastFrame", int32_t(9));
  // deviceData() shows the device copy, still 4 from the flush, while memory already holds 9.
  EXPECT_EQ(std::get<int32_t>(s.deviceData()->at("lastFrame")), 4);
  KeyValueStore relaunch("quovelt", std::make_unique<MemoryDevice>(disk), nullptr);
  EXPECT_EQ(relaunch.getInt("lastFrame"), 4);
}

// A device copy that is not a save: the store starts empty (so the menu offers nothing to
// continue), keeps the copy aside, logs one line, and the next save works.
struct BadCopy {
  const char* what;
  std::string text;
};

// Test listings (and ctest's names) show a case by what it is, not as the bytes of the struct.
void PrintTo(const BadCopy& c, std::ostream* os) { *os << c.what; }

TEST(Store, BadCopyCasesPrintAsWhatTheyAre) {
  EXPECT_EQ(::testing::PrintToString(BadCopy{"not an object", "[1]"}), "not an object");
}

class BadDeviceCopy : public ::testing::TestWithParam<BadCopy> {};

TEST_P(BadDeviceCopy, LoadsEmptyKeepsTheCopyAsideAndLogsOnce) {
  TempDir dir;
  std::string original = GetParam().text;
  {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the store opens it. Binary mode keeps the bytes exactly as given.
    std::ofstream(dir.file("quovelt.json"), std::ios::binary) << original;
  }
  MemoryLog log;
  // The store takes ownership below; this raw pointer is kept only to ask where the copy went, and
  // is valid as long as s lives.
  FileDevice* dev = new FileDevice(dir.path(), "quovelt");
  KeyValueStore s("quovelt", std::unique_ptr<StoreDevice>(dev), &log);
  EXPECT_EQ(s.size(), 0u);
  EXPECT_EQ(s.getInt("lastFrame"), 0);
  EXPECT_EQ(log.errors(), 1) << ::testing::PrintToString(log.lines);
  EXPECT_EQ(log.lines.size(), 1u);
  ASSERT_FALSE(dev->quarantinedAs().empty());
  EXPECT_NE(log.lines[0].find(dev->quarantinedAs()), std::string::npos) << log.lines[0];
  EXPECT_EQ(readAll(dev->quarantinedAs()), original) << "the copy kept aside is the bad file, whole";
  // The bad file was moved away, not copied, which leaves the normal name free for the next save.
  EXPECT_FALSE(fileExists(dir.file("quovelt.json")));
  // The game saves again over nothing; the kept copy stays.
  s.set("lastFrame", int32_t(5));
  ASSERT_TRUE(s.flush());
  KeyValueStore again("quovelt", std::make_unique<FileDevice>(dir.path(), "quovelt"), &log);
  EXPECT_EQ(again.getInt("lastFrame"), 5);
  EXPECT_EQ(readAll(dev->quarantinedAs()), original);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, BadDeviceCopy,
    ::testing::Values(BadCopy{"empty", ""}, BadCopy{"blank", "  \n"},
                      BadCopy{"truncated", "{\n \"lastFrame\": 6,\n \"array\": [1, 2"},
                      BadCopy{"garbage", std::string("\x00\x01\xFFnot json", 11)},
                      BadCopy{"not an object", "[1, 2, 3]"},
                      BadCopy{"a number", "42"},
                      BadCopy{"invalid utf-8", "{\"min\": \"\xC3\x28\"}"}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// In a save that is a JSON object, a value of no kind a store holds costs only its own key (or,
// in a list, only that item), said in one line each; the file stays where it is and the rest
// loads.
TEST(Store, AValueOfNoStoredKindCostsOnlyItsKey) {
  struct Case {
    const char* what;
    const char* member;   // the damaged member, beside "score": 12
    const char* key;      // its key
    std::vector<int32_t> kept;  // the list the store holds under it then (none: dropped)
    bool dropped;
  };
  const Case cases[] = {
      {"nested object", R"("lastFrame": {"frame": 6})", "lastFrame", {}, true},
      {"null value", R"("lastFrame": null)", "lastFrame", {}, true},
      {"list of lists", R"("array": [[1], 2])", "array", {2}, false},
      {"list of flags", R"("array": [true, 3])", "array", {3}, false},
      {"list with reals", R"("array": [1.5, 2.0, 3])", "array", {2, 3}, false},
      {"list with an object and a huge number", R"("array": [{}, 4294967296, 5])", "array", {5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string text = std::string("{\"score\": 12, ") + c.member + "}";
    { std::ofstream(dir.file("quovelt.json")) << text; }
    MemoryLog log;
    KeyValueStore s("quovelt", std::make_unique<FileDevice>(dir.path(), "quovelt"), &log);
    EXPECT_EQ(s.getInt("score"), 12);
    EXPECT_EQ(log.errors(), 1) << ::testing::PrintToString(log.lines);
    EXPECT_EQ(log.count(std::string("key \"") + c.key + "\""), 1) << ::testing::PrintToString(log.lines);
    EXPECT_EQ(s.has(c.key), !c.dropped);
    if (!c.dropped) {
      List expected(c.kept.begin(), c.kept.end());
      EXPECT_EQ(s.getList(c.key), expected);
    }
    EXPECT_EQ(readAll(dir.file("quovelt.json")), text) << "the file is not kept aside";
  }
}

TEST(Store, AFileWithWrongTypesLoadsButOffersNothing) {
  // A well-formed save whose values have the wrong kinds: each reads as its kind's empty value,
  // so "lastFrame" is 0 and the menu offers no Continue.
  TempDir dir;
  {
    std::ofstream(dir.file("quovelt.json"))
        << R"({"lastFrame": "six", "once": 1, "array": "14,3", "timeCnt": "480", "score": 12.5, "MArr1": 7})";
  }
  MemoryLog log;
  KeyValueStore s("quovelt", std::make_unique<FileDevice>(dir.path(), "quovelt"), &log);
  // Nothing is logged, since each value is of a kind a save may hold. Only the typed reads know
  // which kind the game wants, so the mismatch shows up there: 12.5 is a fine real, but getInt
  // gives 0 and does not round it.
  EXPECT_EQ(log.errors(), 0);
  EXPECT_EQ(s.getInt("lastFrame"), 0);
  EXPECT_FALSE(s.getBool("once"));
  EXPECT_TRUE(s.getList("array").empty());
  EXPECT_EQ(s.getReal("timeCnt"), 0.0);
  EXPECT_EQ(s.getInt("score"), 0);
  EXPECT_TRUE(s.getList("MArr1").empty());
}

TEST(Store, AFailedFlushIsLoggedAndKeepsTheOldCopy) {
  auto disk = std::make_shared<MemoryDisk>();
  MemoryLog log;
  KeyValueStore s("quovelt", std::make_unique<MemoryDevice>(disk), &log);
  s.set("lastFrame", int32_t(4));
  ASSERT_TRUE(s.flush());
  // Set only after the first flush, so the disk already holds 4 when writes begin to fail.
  disk->failWrites = true;
  s.set("lastFrame", int32_t(8));
  EXPECT_FALSE(s.flush());
  EXPECT_EQ(log.errors(), 1);
  EXPECT_EQ(s.getInt("lastFrame"), 8) << "memory keeps the newer data";
  EXPECT_EQ(std::get<int32_t>(s.deviceData()->at("lastFrame")), 4);
}

// ---------------------------------------------------------------- interrupted saves
namespace {

// 51 keys against 81 in newSave. The two share only lastFrame, with different values, so any
// mixture of them equals neither.
std::map<std::string, Value> oldSave() {
  std::map<std::string, Value> d;
  for (int i = 0; i < 50; ++i) d["old" + std::to_string(i)] = int32_t(i);
  d["lastFrame"] = int32_t(5);
  return d;
}
std::map<std::string, Value> newSave() {
  std::map<std::string, Value> d;
  for (int i = 0; i < 80; ++i) d["new" + std::to_string(i)] = List{std::string(), int32_t(i)};
  d["lastFrame"] = int32_t(9);
  return d;
}

// Saves the old data, then the new data with operation `n` failing; returns what a relaunch
// reads and whether the save reported success.
struct Outcome {
  bool flushed;
  std::map<std::string, Value> relaunch;
  // Operations counted during the second save. A value below the requested number means the
  // failure was never reached.
  int ops;
  // True if the relaunch logged any error.
  bool quarantined;
};
Outcome saveWithFailure(const std::string& dir, int n, bool crash) {
  {
    KeyValueStore s("quovelt", std::make_unique<FileDevice>(dir, "quovelt"), nullptr);
    s.data() = oldSave();
    // Saved with the ordinary file operations, so a complete old save is in place before anything
    // is made to fail.
    EXPECT_TRUE(s.flush());
  }
  // Declared outside the block below because the device is given only its address, and the count
  // is read after the store is gone.
  FailingFileOps ops(n, crash, ENOSPC);
  Outcome out;
  {
    KeyValueStore s("quovelt", std::make_unique<FileDevice>(dir, "quovelt", &ops), nullptr);
    // Replaces the whole map that was loaded from the old save, so no old key can find its way
    // into the new one.
    s.data() = newSave();
    out.flushed = s.flush();
  }
  out.ops = ops.count();
  MemoryLog log;
  // Ordinary file operations again, as after a restart: the failure belongs to the interrupted run
  // alone.
  KeyValueStore relaunch("quovelt", std::make_unique<FileDevice>(dir, "quovelt"), &log);
  out.relaunch = relaunch.data();
  out.quarantined = log.errors() > 0;
  return out;
}

}  // namespace

TEST(StoreFile, ASaveGoesThroughTempFileSyncRenameAndFolderSync) {
  TempDir dir;
  FailingFileOps ops;  // fails nothing, records
  FileDevice* dev = new FileDevice(dir.path(), "quovelt", &ops);
  KeyValueStore s("quovelt", std::unique_ptr<StoreDevice>(dev), nullptr);
  s.set("lastFrame", int32_t(4));
  ASSERT_TRUE(s.flush());
  ASSERT_EQ(ops.ops().size(), 8u) << ::testing::PrintToString(ops.ops());
  // The temporary file is one of this write's own, made in the same folder.
  const std::string tmp = ops.ops()[0].substr(5);
  EXPECT_EQ(tmp.rfind(dir.file(".quovelt.json.tmp-"), 0), 0u) << tmp;
  std::vector<std::string> expected = {"open " + tmp, "write", "fsync", "close",
                                       "rename " + tmp + " " + dir.file("quovelt.json"),
                                       "open " + dir.path(), "fsync", "close"};
  EXPECT_EQ(ops.ops(), expected);
  EXPECT_EQ(dev->lockPath(), dir.file(".quovelt.json.lock"));
  EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{".quovelt.json.lock", "quovelt.json"}));
  // A second save makes another temporary file.
  s.set("lastFrame", int32_t(5));
  ASSERT_TRUE(s.flush());
  EXPECT_NE(ops.ops()[8], ops.ops()[0]);
}

TEST(StoreFile, ASaveInterruptedAtAnyOperationLeavesAWholeSave) {
  // Fail operation N for N = 1, 2, ... until a save goes through untouched. Before the rename
  // the old save must be what a relaunch reads; after it, the new one; never a mixture, never a
  // quarantine. Both as a failing call (the program goes on) and as a crash (nothing after it).
  for (bool crash : {false, true}) {
    int total = 0;
    for (int n = 1;; ++n) {
      TempDir dir;
      Outcome o = saveWithFailure(dir.path(), n, crash);
      SCOPED_TRACE("failing operation " + std::to_string(n) + (crash ? " (crash)" : ""));
      EXPECT_FALSE(o.quarantined);
      bool isOld = o.relaunch == oldSave(), isNew = o.relaunch == newSave();
      EXPECT_TRUE(isOld || isNew) << "a relaunch reads " << o.relaunch.size() << " keys";
      if (o.ops < n) {  // nothing failed: the whole save went through
        EXPECT_TRUE(o.flushed);
        EXPECT_TRUE(isNew);
        total = n - 1;
        break;
      }
      // A save reported as done must be what a relaunch reads (a failure after the rename may
      // still leave the new save in place, which is whole too).
      if (o.flushed) EXPECT_TRUE(isNew);
      if (n <= 5) {
        EXPECT_FALSE(o.flushed) << "a failure before the new copy is in place is reported";
        EXPECT_TRUE(isOld) << "before the rename the previous save stands";
      }
      // The temporary file of a save that failed cleanly is gone; a crash's is removed by the
      // next save (below).
      auto temps = [&] {
        int n = 0;
        for (const std::string& f : filesIn(dir.path())) n += f.rfind(".quovelt.json.tmp-", 0) == 0;
        return n;
      };
      if (!crash) EXPECT_EQ(temps(), 0);
      // A later save over whatever was left works.
      KeyValueStore s("quovelt", std::make_unique<FileDevice>(dir.path(), "quovelt"), nullptr);
      s.data() = newSave();
      EXPECT_TRUE(s.flush());
      KeyValueStore check("quovelt", std::make_unique<FileDevice>(dir.path(), "quovelt"), nullptr);
      EXPECT_EQ(check.data(), newSave());
      EXPECT_EQ(temps(), 0);
      ASSERT_LT(n, 50) << "the save never went through";
    }
    EXPECT_EQ(total, 8) << "open, write, fsync, close, rename, open folder, fsync, close";
  }
}

TEST(StoreFile, TheDataFolderFollowsXdgAndIsMadeOnTheFirstSave) {
  TempDir dir;
  // The environment belongs to the whole process, so it is put back at the end for later tests.
  // The values are copied into strings because setenv may invalidate what getenv returned.
  std::string oldXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
  std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
  setenv("XDG_DATA_HOME", dir.file("xdg").c_str(), 1);
  EXPECT_EQ(defaultDataFolder(), dir.file("xdg") + "/escape");
  // The XDG rules accept only absolute paths, so a relative value is ignored and the folder falls
  // back to HOME, the same as when the variable is unset.
  setenv("XDG_DATA_HOME", "relative/not/used", 1);
  setenv("HOME", dir.path().c_str(), 1);
  EXPECT_EQ(defaultDataFolder(), dir.path() + "/.local/share/escape");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(defaultDataFolder(), dir.path() + "/.local/share/escape");
  // fileStores gives back a function that makes a device for a store name. The test makes none of
  // the folders itself, so the flush has to create the whole chain down to "escape".
  auto open = fileStores(defaultDataFolder());
  KeyValueStore s("quovelt", open("quovelt"), nullptr);
  s.set("lastFrame", int32_t(4));
  EXPECT_TRUE(s.flush());
  EXPECT_TRUE(fileExists(dir.path() + "/.local/share/escape/quovelt.json"));
  if (oldXdg.empty()) unsetenv("XDG_DATA_HOME");
  else setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
  setenv("HOME", oldHome.c_str(), 1);
}

TEST(StoreFile, AFolderThatCannotBeMadeFailsTheSaveWithoutACrash) {
  TempDir dir;
  // A plain file stands where a folder is needed, so creating the folder fails for every user.
  // Taking away permissions would not stop root.
  std::ofstream(dir.file("plain")) << "a file, not a folder";
  MemoryLog log;
  KeyValueStore s("quovelt", std::make_unique<FileDevice>(dir.file("plain") + "/escape", "quovelt"), &log);
  EXPECT_EQ(s.size(), 0u);
  s.set("lastFrame", int32_t(4));
  EXPECT_FALSE(s.flush());
  // The single error is the failed flush. Finding no folder at load time is treated like a first
  // start and logs nothing.
  EXPECT_EQ(log.errors(), 1);
}

// ---------------------------------------------------------------- saves that are not content
namespace {

bool isFifo(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace

// A FIFO (or any file that is not a regular file) in the save's place: opening the store does
// not wait for a writer that never comes, reads nothing, and leaves the thing where it is.
TEST(StoreFile, ASaveThatIsNotARegularFileIsLeftAsItIsWithoutBlocking) {
  TempDir dir;
  const std::string fifo = dir.file("quovelt.json");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  MemoryLog log;
  auto opening = std::async(std::launch::async, [&] {
    return std::make_unique<KeyValueStore>("quovelt", std::make_unique<FileDevice>(dir.path(), "quovelt"), &log);
  });
  bool blocked = opening.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
  if (blocked) ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));  // lets the stuck open go on
  std::unique_ptr<KeyValueStore> s = opening.get();
  ASSERT_FALSE(blocked) << "opening the store waited on the FIFO";
  EXPECT_EQ(s->size(), 0u);
  ASSERT_EQ(log.lines.size(), 1u) << ::testing::PrintToString(log.lines);
  EXPECT_NE(log.lines[0].find("not a regular file"), std::string::npos) << log.lines[0];
  EXPECT_TRUE(isFifo(fifo));
  EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"quovelt.json"}) << "nothing kept aside";
}

// The store's messages say what happened. A copy that cannot be read for a reason other than
// what it holds (its permissions, an I/O error, not a file) is left as it is: the run starts
// empty, so no Continue, and neither saves over it nor clears it. A bad copy that cannot be
// kept aside is not said to have been.
TEST(Store, ACopyThatCannotBeReadIsLeftAsItIsAndNotSavedOver) {
  auto disk = std::make_shared<MemoryDisk>();
  disk->copy = "{\"lastFrame\": 4}";
  disk->failReads = true;
  MemoryLog log;
  KeyValueStore s("quovelt", std::make_unique<MemoryDevice>(disk), &log);
  EXPECT_EQ(s.size(), 0u);
  ASSERT_EQ(log.lines.size(), 1u) << ::testing::PrintToString(log.lines);
  EXPECT_NE(log.lines[0].find("left as it is"), std::string::npos) << log.lines[0];
  EXPECT_EQ(log.lines[0].find("kept aside"), std::string::npos) << log.lines[0];
  EXPECT_TRUE(disk->quarantined.empty());
  disk->failReads = false;
  s.set("lastFrame", int32_t(9));
  EXPECT_FALSE(s.flush());
  s.clear();
  EXPECT_EQ(disk->copy, "{\"lastFrame\": 4}") << "neither saved over nor cleared";
  EXPECT_EQ(disk->writes, 0);
  EXPECT_EQ(log.lines.size(), 1u) << "said once: " << ::testing::PrintToString(log.lines);
}

TEST(StoreFile, ABadCopyThatCannotBeKeptAsideIsNotSaidToBeAndIsNotSavedOver) {
  TempDir dir;
  std::ofstream(dir.file("quovelt.json")) << "{\"lastFrame\": 6, ";
  FailingFileOps ops(1, false, EROFS);  // the rename that keeps it aside fails
  MemoryLog log;
  KeyValueStore s("quovelt", std::make_unique<FileDevice>(dir.path(), "quovelt", &ops), &log);
  EXPECT_EQ(s.size(), 0u);
  ASSERT_EQ(log.lines.size(), 1u) << ::testing::PrintToString(log.lines);
  EXPECT_NE(log.lines[0].find("could not be kept aside"), std::string::npos) << log.lines[0];
  EXPECT_EQ(log.lines[0].find("has been kept aside"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find("left as it is"), std::string::npos) << log.lines[0];
  s.set("lastFrame", int32_t(9));
  EXPECT_FALSE(s.flush());
  EXPECT_EQ(readAll(dir.file("quovelt.json")), "{\"lastFrame\": 6, ");
}

// Two copies of the game saving into one folder at the same moment: each save is whole, never
// two run together, and no temporary file is left.
TEST(StoreFile, TwoWritersOnOneFolderNeverTearASave) {
  TempDir dir;
  std::map<std::string, Value> a, b;
  for (int i = 0; i < 3000; ++i) {
    a["a" + std::to_string(i)] = std::string(40, 'a');
    b["b" + std::to_string(i)] = List{int32_t(i), std::string(30, 'b')};
  }
  const std::string textA = KeyValueStore::encode(a), textB = KeyValueStore::encode(b);
  int torn = 0;
  for (int round = 0; round < 60; ++round) {
    std::atomic<int> ready{0};
    auto writer = [&](const std::string& text) {
      FileDevice dev(dir.path(), "quovelt");
      ++ready;
      while (ready < 2) {
      }
      std::string err;
      for (int i = 0; i < 3; ++i) EXPECT_TRUE(dev.write(text, err)) << err;
    };
    std::thread t1(writer, textA), t2(writer, textB);
    t1.join();
    t2.join();
    std::string now = readAll(dir.file("quovelt.json"));
    if (now != textA && now != textB) ++torn;
  }
  EXPECT_EQ(torn, 0) << "saves came out as two run together";
  for (const std::string& f : filesIn(dir.path()))
    EXPECT_EQ(f.find(".tmp"), std::string::npos) << f << " left behind";
}
