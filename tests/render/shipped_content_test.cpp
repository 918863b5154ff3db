// The content that ships: every file under assets/content/ reads, the whole library passes the
// check against the game's clip classes, every picture it names exists, and the bundled font
// has a glyph for every character it sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "rt/clip.h"
#include "rt/content.h"
#include "shell/Game.h"
#include "stb_truetype.h"

namespace fs = std::filesystem;

namespace {

// Loads every JSON file under the content directory into one library and checks it as data,
// without a stage or renderer. The suite's set-up does the loading once, and both tests then only
// read the shared library. Parse errors are collected during loading and reported by the first
// test, which also runs the library check. The second walks the symbols, looks for each picture on
// disk and decodes each text into code points to look up in the two font files.
std::string readAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

std::vector<uint32_t> codepoints(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow. For é, bytes C3 A9: C3 >> 5 is 6, so one follows;
    // C3 & 1F = 3, then (3 << 6) | 29 gives E9, all in hex but the shifts.
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : 3;
    uint32_t cp = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n + 1;
  }
  return out;
}

class ShippedContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fs::path root = fs::path(ESCAPE_ASSETS) / "content";
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified, so sorting gives the same load order and the same error
    // order everywhere.
    std::sort(files.begin(), files.end());
    lib_ = new rt::Library;
    for (const fs::path& f : files) {
      std::string shown = f.lexically_relative(ESCAPE_ASSETS).generic_string();
      rt::ContentError err;
      // Errors are kept rather than raised, so one bad file does not stop the others from being
      // read.
      if (!rt::parseContent(shown, readAll(f), *lib_, err)) parseErrors_.push_back(err.message());
      ++fileCount_;
    }
  }
  static void TearDownTestSuite() {
    delete lib_;
    lib_ = nullptr;
  }
  static rt::Library* lib_;
  static std::vector<std::string> parseErrors_;
  static int fileCount_;
};
rt::Library* ShippedContent::lib_ = nullptr;
std::vector<std::string> ShippedContent::parseErrors_;
int ShippedContent::fileCount_ = 0;

TEST_F(ShippedContent, EveryFileReadsAndTheLibraryPassesTheCheck) {
  // Without this, a directory with no content would pass.
  EXPECT_GT(fileCount_, 0);
  for (const auto& m : parseErrors_) ADD_FAILURE() << m;
  rt::ClassRegistry classes;
  game::registerClasses(classes);
  EXPECT_FALSE(classes.factories().empty());
  for (const auto& p : rt::validate(*lib_, classes)) ADD_FAILURE() << p.message();
}

TEST_F(ShippedContent, EveryPictureExistsAndEveryCharacterHasAGlyph) {
  std::string regular = readAll(fs::path(ESCAPE_ASSETS) / "fonts/DejaVuSans.ttf");
  std::string bold = readAll(fs::path(ESCAPE_ASSETS) / "fonts/DejaVuSans-Bold.ttf");
  ASSERT_FALSE(regular.empty());
  ASSERT_FALSE(bold.empty());
  stbtt_fontinfo fonts[2];
  // stb_truetype keeps a pointer into the font data, so both strings have to live as long as fonts
  // is used.
  ASSERT_TRUE(stbtt_InitFont(&fonts[0], reinterpret_cast<const unsigned char*>(regular.data()), 0));
  ASSERT_TRUE(stbtt_InitFont(&fonts[1], reinterpret_cast<const unsigned char*>(bold.data()), 0));
  auto checkText = [&](const rt::Symbol& s, const std::string& text, bool isBold) {
    for (uint32_t cp : codepoints(text)) {
      if (cp == '\n' || cp == '\r' || cp == '\t') continue;
      // Glyph index 0 stands for a character the font does not have.
      EXPECT_NE(stbtt_FindGlyphIndex(&fonts[isBold ? 1 : 0], int(cp)), 0)
          << s.file << ": symbol " << s.name << ": character U+" << std::hex << cp << " is not in the font";
    }
  };
  for (const auto& [name, s] : lib_->symbols()) {
    for (const auto& art : s.art) {
      for (const auto& shape : art.shapes) {
        if (shape.kind == rt::Shape::Kind::Image)
          EXPECT_TRUE(fs::is_regular_file(fs::path(ESCAPE_ASSETS) / shape.image))
              << s.file << ": symbol " << name << ": picture " << shape.image << " does not exist";
        if (shape.kind == rt::Shape::Kind::Text) checkText(s, shape.text, shape.bold);
      }
    }
    if (s.text) checkText(s, s.text->initial, s.text->bold);
  }
}

}  // namespace
