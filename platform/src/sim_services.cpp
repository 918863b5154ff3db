/*
 * Bundles the simulated services and hands them to the game as one Platform. SimServices builds
 * the settings, the log and the store maker first and opens the rating prompt's store with them.
 * platform() then fills in pointers to its members, and setStage() passes the stage on to the
 * extensions and the notice.
 */
#include "platform/sim.h"

namespace platform {

SimExtensions::SimExtensions(const Settings& s, std::unique_ptr<StoreDevice> ratingState, Log* log)
    : ads(s), video(s), rating(s, std::move(ratingState), log), notice(log) {
  ads.setLog(log);
  video.setLog(log);
}

void SimExtensions::setStage(rt::Stage* stage) {
  ads.setStage(stage);
  video.setStage(stage);
  rating.setStage(stage);
  notice.setStage(stage);
}

SimExtensionBase* SimExtensions::byName(const std::string& name) {
  if (name == "ads") return &ads;
  if (name == "video") return &video;
  if (name == "rating") return &rating;
  return nullptr;
}

void SimExtensions::plugInto(Platform& p) {
  rating.setBrowser(p.browser);  // the rating page opens in the platform's browser
  p.ads = &ads;
  p.video = &video;
  p.rating = &rating;
  p.notify = notice.notifier();
}

SimServices::SimServices(const Settings& s, Log* next, DeviceMaker devices)
    : settings(s),
      log(next),
      openStore(devices ? std::move(devices)
                        : DeviceMaker([this](const std::string& name) -> std::unique_ptr<StoreDevice> {
                            // Devices opened under one name share one disk, which `disks` keeps
                            // between openings.
                            auto& disk = disks[name];
                            if (!disk) disk = std::make_shared<MemoryDisk>();
                            return std::make_unique<MemoryDevice>(disk);
                          })),
      extensions(settings, openStore(kRatingStateStore), &log) {}

void SimServices::setStage(rt::Stage* stage) { extensions.setStage(stage); }

Platform SimServices::platform() {
  // The result points into this object, which therefore has to outlive it.
  Platform p;
  p.log = &log;
  p.audio = &audio;
  p.app = &app;
  p.network = &network;
  p.browser = &browser;
  extensions.plugInto(p);
  p.settings = &settings;
  p.openStore = openStore;
  return p;
}

}  // namespace platform
