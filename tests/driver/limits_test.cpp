// Input from outside that is far larger, stranger or more hostile than the game's own: driver
// lines and scripts, screenshot targets, content files and pictures, recordings sent by others,
// and a game whose ads keep failing. Each is refused or bounded with a clear word, and nothing
// hangs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "render/renderer.h"
#include "support/driver_client.h"

namespace {

using nlohmann::json;
using testsupport::DriverClient;
using testsupport::TempDir;
namespace fs = std::filesystem;

std::vector<json> replies(const std::string& out) {
  std::vector<json> r;
  std::istringstream ss(out);
  for (std::string l; std::getline(ss, l);) r.push_back(json::parse(l, nullptr, false));
  return r;
}

// A driver line longer than any command, and a script that never ends a line or cannot be read
// to its end: each is said, and the run ends with a failure instead of eating memory or
// passing for a clean end.
TEST(DriverInput, OverlongLinesAndUnreadableScriptsStopTheRunWithAWord) {
  auto r = testsupport::runEscape({"--headless"}, "wait 5\nset MyVar.ZoomCount \"" + std::string(100000, 'x') + "\"\nwait 5\n");
  EXPECT_NE(r.exitCode, 0);
  auto out = replies(r.out);
  ASSERT_EQ(out.size(), 2u) << r.out.substr(0, 300);
  EXPECT_EQ(out[0]["t"], 5.0);
  EXPECT_EQ(out[1]["ok"], false);
  EXPECT_NE(out[1].value("error", "").find("longer than 64 KiB"), std::string::npos) << out[1];

  TempDir dir;
  struct Case {
    std::string script, says;
  };
  for (const Case& c : {Case{"/dev/zero", "longer than 64 KiB"}, Case{dir.path(), "cannot be read"}}) {
    SCOPED_TRACE(c.script);
    auto s = testsupport::runEscape({"--headless", "--script", c.script}, "", 120);
    EXPECT_NE(s.exitCode, 0);
    EXPECT_NE(s.err.find(c.says), std::string::npos) << s.err;
  }
  // A line just under the bound is taken as any other.
  auto fits = testsupport::runEscape({"--headless"}, "set MyVar.ZoomCount \"" + std::string(60000, 'x') + "\"\n");
  EXPECT_EQ(fits.exitCode, 0) << fits.err;
  ASSERT_EQ(replies(fits.out).size(), 1u);
}

// A screenshot is written only to a regular file: a FIFO, a device or a folder named as the
// file is refused at once, and the run goes on.
TEST(DriverInput, ScreenshotsGoOnlyToRegularFiles) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
  DriverClient d(dir.path());
  d.timeoutSeconds = 20;  // a hang shows as "driver gone", not as a test that never ends
  for (const std::string& target : {dir.file("fifo"), std::string("/dev/null"), dir.path()}) {
    SCOPED_TRACE(target);
    json r = d.cmd("screenshot " + target);
    EXPECT_EQ(r["ok"], false) << r;
  }
  json ok = d.cmd("screenshot " + dir.file("shot.png"));
  EXPECT_EQ(ok["ok"], true) << ok;
  EXPECT_GT(fs::file_size(dir.file("shot.png")), 0u);
}

void writePng(const fs::path& file, int w, int h) {
  render::Canvas c(w, h);
  std::vector<uint8_t> png = render::encodePng(c);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

// A copy of the game's assets with one picture of ours in the shell's art.
fs::path assetsWithPicture(const TempDir& dir, const std::string& src) {
  fs::path assets = fs::path(dir.path()) / "assets";
  fs::copy(ESCAPE_ASSETS, assets, fs::copy_options::recursive);
  fs::path shell = assets / "content" / "shell.json";
  json content = json::parse(testsupport::readFile(shell.string()));
  for (json& symbol : content["symbols"])
    if (symbol["name"] == "Ads")
      symbol["art"].push_back(
          json::parse(R"({"shapes": [{"type": "image", "box": [0, 0, 40, 40], "src": ")" + src + R"("}]})"));
  std::ofstream(shell) << content.dump(1);
  fs::create_directories(assets / "pictures");
  writePng(assets / src, 16, 16);
  return assets;
}

// Only the header of a PNG: signature and IHDR of the given size, no pixels.
std::string pngHeader(uint32_t w, uint32_t h) {
  std::string s = "\x89PNG\r\n\x1a\n";
  s += std::string("\0\0\0\x0dIHDR", 8);
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xff);
  s += std::string("\x08\x06\0\0\0", 5);
  s += std::string(4, '\0');  // CRC (not checked by the decoder)
  return s;
}

// The same bound on a picture's size at every decode: a picture swapped for a larger one after
// start-up is not drawn (and said), and one too large at start-up is named as too large, read
// from its header, not as one that does not decode.
TEST(Pictures, ThePictureSizeBoundHoldsAtEveryDecode) {
  TempDir dir;
  fs::path assets = assetsWithPicture(dir, "pictures/p.png");
  {
    DriverClient d("", {"--assets", assets.string()});
    ASSERT_EQ(d.cmd("screen")["ok"], true) << d.log();
    writePng(assets / "pictures" / "p.png", render::kMaxPictureSide + 1, 1);
    // The shell's art shows by the second frame drawn.
    ASSERT_EQ(d.cmd("screenshot " + dir.file("shot.png"))["ok"], true);
    ASSERT_EQ(d.cmd("wait 100")["ok"], true);
    ASSERT_EQ(d.cmd("screenshot " + dir.file("shot.png"))["ok"], true);
    d.close();
    EXPECT_NE(d.log().find("pictures/p.png: the picture cannot be read"), std::string::npos) << d.log();
  }
  for (uint32_t side : {5000u, 20000u, 100000u}) {
    SCOPED_TRACE(side);
    std::ofstream(assets / "pictures" / "p.png", std::ios::binary) << pngHeader(side, side);
    auto r = testsupport::runEscape({"--headless", "--assets", assets.string()}, "screen\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find(std::to_string(side) + " x " + std::to_string(side) + " pixels, larger than 4096"),
              std::string::npos)
        << r.err;
  }
}

// A content file far larger than any of the game's is refused by its size before it is read:
// a sparse file of a gigabyte costs nothing and says what it is.
TEST(Content, AContentFileLargerThanTheBoundIsRefusedBeforeItIsRead) {
  TempDir dir;
  fs::path assets = fs::path(dir.path()) / "assets";
  fs::copy(ESCAPE_ASSETS, assets, fs::copy_options::recursive);
  fs::path huge = assets / "content" / "huge.json";
  { std::ofstream(huge) << "{"; }
  fs::resize_file(huge, uintmax_t(1) << 30);
  auto r = testsupport::runEscape({"--headless", "--assets", assets.string()}, "screen\n");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.err.find("content/huge.json: is larger than 16 MiB"), std::string::npos) << r.err;
}

// With ads failing at once, the game asks again and again, spaced out: that is its own
// background work, and `settle` returns once the player's screen is still.
TEST(DriverInput, SettleDoesNotWaitForTheGamesBackgroundWork) {
  TempDir dir;
  dir.write("settings.json", R"({"adsMode": "nofill", "simDelayMs": 0})");
  DriverClient d(dir.path(), {"--settings", dir.file("settings.json")});
  ASSERT_EQ(d.cmd("settle")["ok"], true);
  ASSERT_EQ(d.value("screen", "label"), "playpage");
  ASSERT_EQ(d.value("tap play_btn", "hit"), "play_btn");
  ASSERT_EQ(d.cmd("settle")["ok"], true);
  ASSERT_EQ(d.value("tap next_btn", "hit"), "next_btn");
  for (int i = 0; i < 3; ++i) {
    json r = d.cmd("settle");
    ASSERT_EQ(r["ok"], true) << r;
    EXPECT_EQ(d.value("screen", "frame"), 4);
    ASSERT_EQ(d.cmd("wait 5000")["ok"], true);
  }
  // The asking goes on meanwhile.
  std::string calls = d.value("ext ads calls", "calls").dump();
  EXPECT_GE(std::count(calls.begin(), calls.end(), ','), 3) << calls;
}

// A recording sent by someone else writes nothing outside the replay's folder: links in its
// saves folder are not followed or copied, a save is not written through a link, and a
// screenshot line naming any other path is refused with a line.
TEST(Replay, ARecordingWritesOnlyInsideTheReplaysFolder) {
  TempDir dir;
  fs::path victim = dir.file("victim.txt"), victim2 = dir.file("victim2.txt");
  { std::ofstream(victim) << "keep"; }
  { std::ofstream(victim2) << "keep"; }
  fs::path rec = dir.file("session.txt");
  fs::create_directories(rec.string() + ".store");
  fs::create_symlink(victim, rec.string() + ".store/rating-prompt.json");
  fs::path out = dir.file("replay");
  fs::create_directories(out);
  fs::create_symlink(victim2, out / "quovelt.json");  // planted where a #store line writes
  {
    std::ofstream f(rec);
    f << "#store quovelt {\"lastFrame\": 4}\n"
      << "wait 10\n"
      << "screenshot " << victim.string() << "\n"
      << "screenshot ../victim2.txt\n"
      << "  screenshot\tsub/../../x.png\n"
      << "screenshot inside.png\n"
      << "store\n";
  }
  std::string script = fs::path(ESCAPE_ASSETS).parent_path().string() + "/tools/replay_recording.sh";
  std::string cmd = "ESCAPE='" ESCAPE_BIN "' bash '" + script + "' '" + rec.string() + "' '" + out.string() + "' > '" +
                    dir.file("replies") + "' 2> '" + dir.file("log") + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << testsupport::readFile(dir.file("log"));
  EXPECT_EQ(testsupport::readFile(victim.string()), "keep");
  EXPECT_EQ(testsupport::readFile(victim2.string()), "keep");
  EXPECT_FALSE(fs::exists(dir.file("x.png")));
  EXPECT_FALSE(fs::is_symlink(out / "quovelt.json"));
  EXPECT_FALSE(fs::is_symlink(out / "rating-prompt.json"));
  EXPECT_TRUE(fs::is_regular_file(out / "inside.png"));
  std::string log = testsupport::readFile(dir.file("log"));
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n') - 1, 4) << "the link and three screenshot lines: " << log;
  EXPECT_NE(log.find("outside the replay's folder"), std::string::npos) << log;
  auto r = replies(testsupport::readFile(dir.file("replies")));
  ASSERT_FALSE(r.empty());
  for (const json& j : r) EXPECT_EQ(j["ok"], true) << j;
  EXPECT_EQ(r.back()["device"]["lastFrame"], 4) << r.back();
}

}  // namespace
