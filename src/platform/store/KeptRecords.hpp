#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log/Logger.hpp"

namespace platform {

// Records kept in a file of their own, as a store keeps what it took: read at construction, and the whole
// file replaced atomically (owner-only) at every change. When the file cannot be written (a full disk, a
// read-only home) the records are held in memory and every later change tries to write them again; with no
// file at all they live in memory only. A file that does not parse is set aside, never written over.
class KeptRecords {
  public:
    explicit KeptRecords(std::filesystem::path file = {});

    const std::vector<nlohmann::json>& records() const { return records_; }
    // A text field of a record; empty when the record has none of that name.
    static std::string textAt(const nlohmann::json& record, const char* key);
    // Whether the records as they stand are written to the file.
    bool onDisk() const { return onDisk_; }

    void add(nlohmann::json record);
    // Removes the records that match; true when one did.
    bool removeIf(const std::function<bool(const nlohmann::json&)>& matches);

  private:
    void save();

    std::filesystem::path file_;
    std::vector<nlohmann::json> records_;
    bool onDisk_ = true;
    Logger log_{"KeptRecords"};
};

}  // namespace platform
