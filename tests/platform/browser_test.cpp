// Opening web addresses: only http and https ones, handed to the opener as one argument with
// no shell in between.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "platform/desktop.h"
#include "platform/sim.h"
#include "support/driver_client.h"

using namespace platform;
using testsupport::TempDir;

namespace {

struct AddressCase {
  const char* url;
  bool web;
};

// Two tests read this table: one checks every verdict, the other passes the rows marked false to
// DesktopBrowser, so a new refused row is covered by both. Among those, 80a is no port number,
// "@/" leaves no host after the user part, and a leading dash could pass for an option.
const AddressCase kAddresses[] = {
    {"https://example.com/escape/walkthrough", true},
    {"http://example.com", true},
    {"HTTPS://EXAMPLE.COM/Path?q=1#frag", true},
    {"https://user@example.com:8443/x", true},
    {"https://[2001:db8::1]:8080/", true},
    {"https://example.com/?q=$(touch${IFS}x);`id`|'\"*", true},  // odd but harmless as one argument
    {"", false},
    {"example.com", false},
    {"ftp://example.com/file", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"mailto:someone@example.com", false},
    {"-https://example.com", false},
    {"http://", false},
    {"https:///path-without-host", false},
    {"https://exa mple.com/", false},
    {"https://example.com/\nsecond line", false},
    {"https://example.com/\ttab", false},
    {"https://-option.example.com/", false},
    {"https://example.com:80a/", false},
    {"https://[zz::1]/", false},
    {"https://@/", false},
};

// printf repeats its format for each argument, so a run with one address leaves "1" and then the
// address, each on a line. The rename from argv.txt.part makes argv.txt appear only once it is
// complete.
std::string fakeOpener(const TempDir& dir) {
  // Records how many arguments it got and each one on its own line.
  std::string script = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + dir.file("argv.txt") + ".part'\nmv '" +
                       dir.file("argv.txt") + ".part' '" + dir.file("argv.txt") + "'\n";
  std::string path = dir.write("fake-opener", script);
  ::chmod(path.c_str(), 0755);
  return path;
}

// A relative name is looked up in the working directory of the test process; any stat failure
// counts as absent.
bool exists(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

}  // namespace

TEST(Browser, OnlyHttpAndHttpsAddressesWithAHostAreWebAddresses) {
  for (const AddressCase& c : kAddresses) EXPECT_EQ(isWebAddress(c.url), c.web) << c.url;
}

TEST(Browser, TheRecordingBrowserKeepsOpenedAddressesAndRefusesOthers) {
  RecordingBrowser b;
  EXPECT_TRUE(b.open("https://example.com/a"));
  EXPECT_FALSE(b.open("file:///etc/passwd"));
  EXPECT_TRUE(b.open("http://example.com/b"));
  EXPECT_EQ(b.urls(), (std::vector<std::string>{"https://example.com/a", "http://example.com/b"}));
  EXPECT_EQ(b.refused(), std::vector<std::string>{"file:///etc/passwd"});
}

TEST(Browser, TheOpenerGetsTheAddressAsItsOneArgument) {
  // A shell would expand ${IFS} to whitespace, so both touch commands could run although the
  // address holds no literal space. The two forms name different files, which tells them apart.
  const std::string url = "https://example.com/walk?q=$(touch${IFS}PWNED);a=`touch${IFS}PWNED2`&b='x'\"y\"|z*";
  EXPECT_EQ(DesktopBrowser::argv("xdg-open", url), (std::vector<std::string>{"xdg-open", url}));
  TempDir dir;
  std::string opener = fakeOpener(dir);
  MemoryLog log;
  DesktopBrowser b(opener, &log);
  ASSERT_TRUE(b.open(url)) << ::testing::PrintToString(log.lines);
  // The opener is a process of its own, so its record is read only after waitAll has seen it end.
  ASSERT_TRUE(b.waitAll(5000));
  EXPECT_EQ(testsupport::readFile(dir.file("argv.txt")), "1\n" + url + "\n");
  // Nothing in the address ran as a command.
  EXPECT_FALSE(exists("PWNED"));
  EXPECT_FALSE(exists("PWNED2"));
  EXPECT_FALSE(exists(dir.file("PWNED")));
}

TEST(Browser, ANonWebAddressNeverReachesTheOpener) {
  TempDir dir;
  std::string opener = fakeOpener(dir);
  MemoryLog log;
  DesktopBrowser b(opener, &log);
  int refused = 0;
  for (const AddressCase& c : kAddresses) {
    if (c.web) continue;
    EXPECT_FALSE(b.open(c.url)) << c.url;
    ++refused;
  }
  // An opener started by mistake may not have written argv.txt yet; without this wait the next
  // check could pass too early.
  EXPECT_TRUE(b.waitAll(2000));
  EXPECT_FALSE(exists(dir.file("argv.txt"))) << "the opener was started";
  // One error for each refused row: 16 rows are marked false, so 16 errors.
  EXPECT_EQ(log.errors(), refused);
}

// The hints page that ships with the game is the one local page a browser opens: the exact
// address the frontend allowed, nothing beside it.
TEST(Browser, TheShippedPageIsTheOneLocalAddressOpened) {
  const std::string page = "file:///opt/escape/share/assets/hints.html";
  RecordingBrowser b;
  EXPECT_FALSE(b.open(page)) << "not before it is allowed";
  b.allowShippedPage(page);
  EXPECT_TRUE(b.open(page));
  // The .bak address begins with the whole allowed one, so comparing prefixes would let it in. The
  // last one starts in the allowed folder, but its four ".." steps climb from
  // /opt/escape/share/assets to the root and end at /etc/passwd.
  for (const char* other : {"file:///opt/escape/share/assets/hints.html.bak", "file:///etc/passwd",
                            "hints.html", "file:///opt/escape/share/assets/../../../../etc/passwd"})
    EXPECT_FALSE(b.open(other)) << other;
  EXPECT_EQ(b.urls(), std::vector<std::string>{page});

  TempDir dir;
  std::string opener = fakeOpener(dir);
  MemoryLog log;
  DesktopBrowser d(opener, &log);
  d.allowShippedPage(page);
  EXPECT_FALSE(d.open("file:///etc/passwd"));
  ASSERT_TRUE(d.open(page)) << ::testing::PrintToString(log.lines);
  ASSERT_TRUE(d.waitAll(5000));
  EXPECT_EQ(testsupport::readFile(dir.file("argv.txt")), "1\n" + page + "\n");
}

TEST(Browser, AMissingOpenerIsReportedNotFatal) {
  MemoryLog log;
  DesktopBrowser b("/nonexistent/opener-program", &log);
  // The failed start shows in the return value of open itself, so no waitAll is needed before
  // counting errors.
  EXPECT_FALSE(b.open("https://example.com/"));
  EXPECT_EQ(log.errors(), 1);
}
