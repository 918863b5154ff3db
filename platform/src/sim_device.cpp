/*
 * Keeps a store's contents in memory, with switches that make reads or writes fail. The state
 * lives in a shared MemoryDisk, so a second device given the same disk sees what the first one
 * wrote, much like a restart.
 */
#include "platform/sim.h"

namespace platform {

MemoryDevice::MemoryDevice(std::shared_ptr<MemoryDisk> disk) : disk_(std::move(disk)) {
  if (!disk_) disk_ = std::make_shared<MemoryDisk>();
}

std::optional<std::string> MemoryDevice::read(std::string& error) {
  if (disk_->failReads) {
    error = "the memory device is set to fail reads";
    return std::nullopt;
  }
  return disk_->copy;
}

bool MemoryDevice::write(const std::string& data, std::string& error) {
  if (disk_->failWrites) {
    error = "the memory device is set to fail writes";
    return false;
  }
  disk_->copy = data;
  ++disk_->writes;
  return true;
}

bool MemoryDevice::remove(std::string& error) {
  // Removal obeys the same switch as writing.
  if (disk_->failWrites) {
    error = "the memory device is set to fail writes";
    return false;
  }
  disk_->copy.reset();
  return true;
}

// Moves the copy to the quarantined list, so the next read finds nothing.
void MemoryDevice::quarantine(const std::string&) {
  if (disk_->copy) disk_->quarantined.push_back(*disk_->copy);
  disk_->copy.reset();
}

std::string MemoryDevice::quarantinedAs() const {
  if (disk_->quarantined.empty()) return {};
  return "memory copy " + std::to_string(disk_->quarantined.size());
}

}  // namespace platform
