#include "platform/sim.h"

namespace platform {

SimServices::SimServices(const Settings& s, Log* next, DeviceMaker devices)
    : settings(s),
      log(next),
      openStore(devices ? std::move(devices)
                        : DeviceMaker([this](const std::string& name) -> std::unique_ptr<StoreDevice> {
                            auto& disk = disks[name];
                            if (!disk) disk = std::make_shared<MemoryDisk>();
                            return std::make_unique<MemoryDevice>(disk);
                          })),
      ads(settings),
      video(settings),
      rating(settings, openStore(kRatingStateStore), &log) {
  ads.setLog(&log);
  video.setLog(&log);
}

void SimServices::setStage(rt::Stage* stage) {
  ads.setStage(stage);
  video.setStage(stage);
  rating.setStage(stage);
}

Platform SimServices::platform() {
  Platform p;
  p.log = &log;
  p.audio = &audio;
  p.app = &app;
  p.network = &network;
  p.browser = &browser;
  p.ads = &ads;
  p.video = &video;
  p.rating = &rating;
  p.settings = &settings;
  p.openStore = openStore;
  return p;
}

SimExtensionBase* SimServices::extension(const std::string& name) {
  if (name == "ads") return &ads;
  if (name == "video") return &video;
  if (name == "rating") return &rating;
  return nullptr;
}

}  // namespace platform
