// Network interfaces and app lifecycle: what the game reads to decide online/offline, and the
// app events the window turns its SDL events into.
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <SDL.h>

#include "platform/desktop.h"
#include "platform/sim.h"

using namespace platform;

namespace {

// Tests how raw interface lists and SDL events turn into the state and signals that a game reads.
// The network tests feed hand-built ifaddrs lists to DesktopNetwork::fromIfaddrs, or a replaceable
// reader to a DesktopNetwork, and count how often changed fires. The app tests connect a text log
// to an App's signals, push made-up SDL events through handleSdlEvent and compare the log, so the
// order of the signals is checked along with their number. The simulated network and app are
// driven through their own setters and checked in the same way.
struct FakeIf {
  const char* name;
  unsigned flags;
};

// A linked list as getifaddrs returns it (one entry per address, so names repeat).
std::vector<ifaddrs> makeList(const std::vector<FakeIf>& ifs) {
  // Sized in full before any link is taken: ifa_next points into this vector's own buffer, so
  // growing it later would leave the links dangling.
  std::vector<ifaddrs> list(ifs.size());
  for (size_t i = 0; i < ifs.size(); ++i) {
    list[i] = ifaddrs{};
    list[i].ifa_name = const_cast<char*>(ifs[i].name);
    list[i].ifa_flags = ifs[i].flags;
    list[i].ifa_next = i + 1 < ifs.size() ? &list[i + 1] : nullptr;
  }
  // The links survive the return because a move or elision hands over the same buffer. A copy of
  // the list would still point into the original's elements.
  return list;
}

// Puts names, states, order and merging of repeats into one string, so a single comparison checks
// them all.
std::string describe(const std::vector<NetInterface>& v) {
  std::string out;
  for (const NetInterface& i : v) out += i.name + (i.active ? "+ " : "- ");
  return out;
}

}  // namespace

TEST(Network, ActiveMeansUpAndRunningAndLoopbackIsLeftOut) {
  const unsigned up = IFF_UP, run = IFF_RUNNING;
  auto list = makeList({{"lo", up | run | IFF_LOOPBACK},
                        {"eth0", up | run},
                        {"wlan0", up},        // up, no carrier
                        {"eth1", run},        // running but switched off
                        {"wlan0", up | run},  // a second address of wlan0 that is running
                        {"lo", up | run | IFF_LOOPBACK},
                        {"tun0", 0}});
  // The two wlan0 entries come out as one, at the place of the first, and active because the
  // second has both flags. eth1 has only IFF_RUNNING and tun0 has no flag, so both are listed as
  // inactive.
  EXPECT_EQ(describe(DesktopNetwork::fromIfaddrs(list.data())), "eth0+ wlan0+ eth1- tun0- ");
  EXPECT_TRUE(DesktopNetwork::fromIfaddrs(nullptr).empty());
  auto onlyLoop = makeList({{"lo", up | run | IFF_LOOPBACK}});
  EXPECT_TRUE(DesktopNetwork::fromIfaddrs(onlyLoop.data()).empty());
}

TEST(Network, TheSystemListHasNoLoopback) {
  // Reads the real machine, so little can be asserted. A host with nothing but loopback gives an
  // empty list and passes the loop.
  auto list = DesktopNetwork::readSystem();
  ASSERT_TRUE(list.has_value());
  for (const NetInterface& i : *list) EXPECT_NE(i.name, "lo");
}

TEST(Network, PollFiresChangedOnlyWhenTheSetChanges) {
  std::optional<std::vector<NetInterface>> now = std::vector<NetInterface>{{"eth0", true}};
  // The reader captures now by reference, so each poll sees whatever the test last put there; an
  // empty optional plays a failed read.
  DesktopNetwork net([&] { return now; });
  int fired = 0;
  net.changed.connect([&] { ++fired; });
  net.poll();
  EXPECT_EQ(fired, 0) << "the first poll only takes note";
  net.poll();
  EXPECT_EQ(fired, 0);
  // The name stays the same and only the flag differs, so the comparison must cover state as well
  // as names.
  now->at(0).active = false;  // cable out
  net.poll();
  EXPECT_EQ(fired, 1);
  net.poll();
  EXPECT_EQ(fired, 1);
  now->push_back({"wlan0", false});  // a new interface
  net.poll();
  EXPECT_EQ(fired, 2);
  now.reset();  // the list cannot be read
  net.poll();
  EXPECT_EQ(fired, 3);
  EXPECT_FALSE(net.interfaces().has_value());
}

TEST(Network, TheSimulatedNetworkIsOnlineByDefaultAndFiresOnEveryChange) {
  SimNetwork net;
  int fired = 0;
  net.changed.connect([&] { ++fired; });
  ASSERT_TRUE(net.interfaces().has_value());
  EXPECT_TRUE(net.online());
  net.setOnline(false);
  EXPECT_FALSE(net.online());
  EXPECT_FALSE(net.interfaces()->empty()) << "offline is a list with nothing active, not an empty list";
  net.setOnline(true);
  EXPECT_TRUE(net.interfaces()->at(0).active);
  net.setInterfaces(std::nullopt);
  EXPECT_FALSE(net.interfaces().has_value());
  // One signal for each of the three setter calls, with no poll needed and no silent first change
  // as in the polled network.
  EXPECT_EQ(fired, 3);
}

// ---------------------------------------------------------------- app
TEST(App, ArchitectureNamesArmMachinesArm) {
  EXPECT_EQ(DesktopApp::architectureOf("aarch64"), "ARM");
  EXPECT_EQ(DesktopApp::architectureOf("armv7l"), "ARM");
  EXPECT_EQ(DesktopApp::architectureOf("x86_64"), "x86_64");
  EXPECT_EQ(DesktopApp::architectureOf(""), "unknown");
  EXPECT_FALSE(DesktopApp().architecture().empty());
}

namespace {
struct Events {
  std::string log;
  void watch(App& app) {
    app.activate.connect([this] { log += "activate "; });
    app.deactivate.connect([this] { log += "deactivate "; });
    // Other keys are logged by number, so a test can build the expected text from the SDL keycode.
    app.keyDown.connect([this](int k) { log += k == App::kBackKey ? "back " : "key" + std::to_string(k) + " "; });
  }
};
SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}
}  // namespace

TEST(App, WindowEventsBecomeActivateAndDeactivateOncePerChange) {
  DesktopApp app;
  Events ev;
  ev.watch(app);
  app.handleSdlEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  app.handleSdlEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));  // already inactive
  app.handleSdlEvent(windowEvent(SDL_WINDOWEVENT_RESTORED));
  app.handleSdlEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(ev.log, "deactivate activate ");
  EXPECT_FALSE(app.quitRequested());
}

TEST(App, ClosingTheWindowDeactivatesThenQuits) {
  DesktopApp app;
  Events ev;
  ev.watch(app);
  bool quitSeenAtDeactivate = true;
  // Samples the flag while deactivate is being emitted. It starts as true so that the check below
  // also fails if this handler never runs.
  app.deactivate.connect([&] { quitSeenAtDeactivate = app.quitRequested(); });
  app.handleSdlEvent(windowEvent(SDL_WINDOWEVENT_CLOSE));
  EXPECT_EQ(ev.log, "deactivate ");
  EXPECT_FALSE(quitSeenAtDeactivate) << "the game saves on deactivate, before the app quits";
  EXPECT_TRUE(app.quitRequested());
}

// (Which key of the window is the back key is the window's input rule: tests/driver.)
TEST(App, TheBackKeyIsHeardThenLeavesTheApp) {
  DesktopApp app;
  Events ev;
  ev.watch(app);
  app.pressBack();
  EXPECT_EQ(ev.log, "back deactivate ");
  EXPECT_TRUE(app.quitRequested());
  SimApp sim;
  Events sev;
  sev.watch(sim);
  EXPECT_EQ(sim.architecture(), "ARM");
  sim.pressBack();
  EXPECT_EQ(sev.log, "back deactivate ");
  EXPECT_TRUE(sim.quitRequested());
}

// The game's exit asks the app to quit: it leaves as closing the window does, deactivate first
// (the game saves then) and once, however often it is asked.
TEST(App, QuitLeavesTheAppOnceBeforeTheRunEnds) {
  DesktopApp app;
  Events ev;
  ev.watch(app);
  bool quitSeenAtDeactivate = true;
  app.deactivate.connect([&] { quitSeenAtDeactivate = app.quitRequested(); });
  app.quit();
  app.quit();
  EXPECT_EQ(ev.log, "deactivate ");
  EXPECT_FALSE(quitSeenAtDeactivate);
  EXPECT_TRUE(app.quitRequested());

  SimApp sim;
  Events sev;
  sev.watch(sim);
  bool simQuitSeen = true;
  sim.deactivate.connect([&] { simQuitSeen = sim.quitRequested(); });
  sim.quit();
  sim.quit();
  sim.pressBack();  // the run is over: the key still arrives, nothing is left twice
  EXPECT_EQ(sev.log, "deactivate back ");
  EXPECT_FALSE(simQuitSeen);
  EXPECT_TRUE(sim.quitRequested());
}

TEST(App, KeepAwakeIsRemembered) {
  // The dummy driver lets video start without a display. The hint must come before the init call,
  // which is when SDL picks its driver.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  DesktopApp app;
  app.setKeepAwake(true);
  EXPECT_TRUE(app.keepAwake());
  // Keeping awake means the screen saver is off, so SDL's flag is the inverse of ours. Checking
  // both ties the remembered value to its real effect.
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  app.setKeepAwake(false);
  EXPECT_FALSE(app.keepAwake());
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
