#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/store/Files.hpp"

namespace platform {

/// A named key/value box of options (booleans, numbers, texts, nested tables), made by OptionStore::load.
/// Changes stay in memory until save(), which writes the whole box at once.
class OptionBox {
  public:
    const std::string& name() const { return name_; }

    bool contains(const std::string& key) const { return values_.contains(key); }
    /// The value under `key`, or null when absent. The mutable form allows changing a table in place.
    const nlohmann::json* find(const std::string& key) const;
    nlohmann::json* find(const std::string& key);
    void set(const std::string& key, nlohmann::json value) { values_[key] = std::move(value); }
    void erase(const std::string& key) { values_.erase(key); }
    /// Every key and value, as a JSON object.
    const nlohmann::json& values() const { return values_; }

    /// True when the file on disk could not be read as a box. The box then starts empty and the file is left
    /// as it is until save() replaces it (the damaged file is kept beside it with the suffix ".damaged").
    bool loadedFromDamagedFile() const { return damaged_; }

    /// Writes the whole box atomically, owner-only. False (with a log line) when it could not be written.
    bool save();

  private:
    friend class OptionStore;
    OptionBox(Files files, std::string name, std::string fileName, nlohmann::json values, bool damaged);

    Files files_;
    std::string name_;
    std::string fileName_;  // inside the documents directory; empty when the name is not a valid box name
    nlohmann::json values_;
    bool damaged_;
};

}  // namespace platform
